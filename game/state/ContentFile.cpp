#include "game/state/ContentFile.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "game/state/JsonPath.h"

namespace brew {

ContentFile::ContentFile(const std::string& folder, const std::string& file) : label_("content/" + file) {
  const std::filesystem::path p = std::filesystem::path(folder) / file;
  std::ifstream in(p, std::ios::binary);
  if (!in) throw ContentError(label_ + ": cannot open " + p.string());
  std::ostringstream s;
  s << in.rdbuf();
  try {
    root = Json::parse(s.str());
  } catch (const Json::parse_error& e) {
    throw ContentError(label_ + ": not valid JSON: " + e.what());
  }
}

void ContentFile::Fail(const std::string& path, const std::string& reason) const {
  throw ContentError(label_ + ": " + (path.empty() ? std::string("/") : path) + ": " + reason);
}

std::string ContentFile::Child(const std::string& path, std::string_view key) { return JsonChild(path, key); }

const ContentFile::Json& ContentFile::Object(const Json& j, const std::string& path) const {
  if (!j.is_object()) Fail(path, std::string("expected an object, found ") + j.type_name());
  return j;
}

const ContentFile::Json& ContentFile::Array(const Json& j, const std::string& path) const {
  if (!j.is_array()) Fail(path, std::string("expected an array, found ") + j.type_name());
  return j;
}

std::string ContentFile::String(const Json& j, const std::string& path) const {
  if (!j.is_string()) Fail(path, std::string("expected a string, found ") + j.type_name());
  return j.get<std::string>();
}

float ContentFile::Number(const Json& j, const std::string& path) const {
  if (!j.is_number()) Fail(path, std::string("expected a number, found ") + j.type_name());
  const double v = j.get<double>();
  if (!std::isfinite(v) || std::fabs(v) > 1e6) Fail(path, "number out of range");
  return static_cast<float>(v);
}

int ContentFile::Int(const Json& j, const std::string& path) const {
  if (!j.is_number_integer()) Fail(path, std::string("expected an integer, found ") + j.type_name());
  if (j.is_number_unsigned()) {
    if (j.get<std::uint64_t>() > static_cast<std::uint64_t>(INT_MAX)) Fail(path, "integer out of range");
    return static_cast<int>(j.get<std::uint64_t>());
  }
  const auto v = j.get<std::int64_t>();
  if (v < INT_MIN || v > INT_MAX) Fail(path, "integer out of range");
  return static_cast<int>(v);
}

bool ContentFile::Bool(const Json& j, const std::string& path) const {
  if (!j.is_boolean()) Fail(path, std::string("expected true or false, found ") + j.type_name());
  return j.get<bool>();
}

engine::Vector2 ContentFile::Vec2(const Json& j, const std::string& path) const {
  if (!j.is_array() || j.size() != 2) Fail(path, "expected an array of two numbers");
  return {Number(j[0], Child(path, "0")), Number(j[1], Child(path, "1"))};
}

engine::Color ContentFile::Colour(const Json& j, const std::string& path) const {
  if (!j.is_array() || j.size() != 4) Fail(path, "expected a colour [r, g, b, a]");
  float c[4];
  for (std::size_t i = 0; i < 4; ++i) {
    const std::string p = Child(path, std::to_string(i));
    c[i] = Number(j[i], p);
    if (c[i] < 0 || c[i] > 1) Fail(p, "a colour channel goes from 0 to 1");
  }
  return {c[0], c[1], c[2], c[3]};
}

void ContentFile::Keys(const Json& j, const std::string& path,
                       std::initializer_list<std::string_view> allowed) const {
  for (const auto& [k, v] : Object(j, path).items())
    if (std::find(allowed.begin(), allowed.end(), k) == allowed.end()) Fail(Child(path, k), "unknown key");
}

}  // namespace brew
