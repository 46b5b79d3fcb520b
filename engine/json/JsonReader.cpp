#include "engine/json/JsonReader.h"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <utility>

namespace engine {

namespace {

std::string Found(const char* expected, const Json& j) {
  return std::string("expected ") + expected + ", found " + j.type_name();
}

// A bound as a reader writes it: "0", "0.05", "20000".
std::string Bound(float v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", static_cast<double>(v));
  return buf;
}

}  // namespace

JsonReader::JsonReader(std::string label, Raise raise) : label_(std::move(label)), raise_(raise) {}

void JsonReader::FailDocument(const std::string& reason) const {
  const std::string message = label_.empty() ? reason : label_ + ": " + reason;
  if (raise_ != nullptr) raise_(message);
  throw JsonError(message);
}

void JsonReader::Fail(const std::string& at, const std::string& reason) const {
  FailDocument((at.empty() ? std::string("/") : at) + ": " + reason);
}

std::string JsonReader::Child(const std::string& at, std::string_view key) {
  std::string out;
  out.reserve(at.size() + 1 + key.size());
  out.append(at).push_back('/');
  // Runs without "~" or "/" go in whole; those two are escaped.
  for (std::size_t from = 0;;) {
    const std::size_t special = key.find_first_of("~/", from);
    out.append(key.substr(from, special - from));
    if (special == std::string_view::npos) return out;
    out.append(key[special] == '~' ? "~0" : "~1");
    from = special + 1;
  }
}

std::string JsonReader::Child(const std::string& at, std::size_t index) {
  char digits[24];
  const auto [end, ec] = std::to_chars(digits, digits + sizeof digits, index);
  std::string out;
  out.reserve(at.size() + 1 + static_cast<std::size_t>(end - digits));
  out.append(at).push_back('/');
  out.append(digits, end);
  return out;
}

const Json& JsonReader::Object(const Json& j, const std::string& at) const {
  if (!j.is_object()) Fail(at, Found("an object", j));
  return j;
}

const Json& JsonReader::Array(const Json& j, const std::string& at) const {
  if (!j.is_array()) Fail(at, Found("an array", j));
  return j;
}

std::string JsonReader::String(const Json& j, const std::string& at) const {
  if (!j.is_string()) Fail(at, Found("a string", j));
  return j.get<std::string>();
}

bool JsonReader::Bool(const Json& j, const std::string& at) const {
  if (!j.is_boolean()) Fail(at, Found("true or false", j));
  return j.get<bool>();
}

int JsonReader::Int(const Json& j, const std::string& at) const {
  if (!j.is_number_integer()) Fail(at, Found("an integer", j));
  if (j.is_number_unsigned()) {
    const auto v = j.get<std::uint64_t>();
    if (v > static_cast<std::uint64_t>(INT_MAX)) Fail(at, "integer out of range");
    return static_cast<int>(v);
  }
  const auto v = j.get<std::int64_t>();
  if (v < INT_MIN || v > INT_MAX) Fail(at, "integer out of range");
  return static_cast<int>(v);
}

float JsonReader::Float(const Json& j, const std::string& at) const {
  if (!j.is_number()) Fail(at, Found("a number", j));
  const double v = j.get<double>();
  if (!std::isfinite(v) || std::fabs(v) > FLT_MAX) Fail(at, "number out of range");
  return static_cast<float>(v);
}

float JsonReader::Number(const Json& j, const std::string& at, float lo, float hi) const {
  if (!j.is_number()) Fail(at, Found("a number", j));
  const double v = j.get<double>();
  if (!(v >= lo && v <= hi)) Fail(at, "expected a number from " + Bound(lo) + " to " + Bound(hi));
  return static_cast<float>(v);
}

const Json* JsonReader::Find(const Json& j, const std::string& at, std::string_view key) const {
  const Json& object = Object(j, at);
  const auto it = object.find(key);
  return it == object.end() ? nullptr : &*it;
}

const Json& JsonReader::Member(const Json& j, const std::string& at, std::string_view key) const {
  const Json* member = Find(j, at, key);
  if (member == nullptr) Fail(Child(at, key), "missing required key");
  return *member;
}

void JsonReader::Keys(const Json& j, const std::string& at,
                      std::initializer_list<std::string_view> allowed) const {
  for (const auto& [key, value] : Object(j, at).items())
    if (std::find(allowed.begin(), allowed.end(), key) == allowed.end()) Fail(Child(at, key), "unknown key");
}

}  // namespace engine
