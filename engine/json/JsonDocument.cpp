#include "engine/json/JsonDocument.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <utility>

namespace engine {

JsonDocument::JsonDocument(std::string label, Raise raise)
    : JsonReader(std::move(label), raise), root_(std::make_unique<Json>()) {}

JsonDocument::JsonDocument(JsonDocument&&) noexcept = default;
JsonDocument& JsonDocument::operator=(JsonDocument&&) noexcept = default;
JsonDocument::~JsonDocument() = default;

JsonDocument JsonDocument::FromFile(const std::string& path, std::string label, Raise raise) {
  const bool named = !label.empty() && label != path;
  JsonDocument doc(named ? std::move(label) : path, raise);
  std::ifstream in(path, std::ios::binary);
  if (!in) doc.FailDocument(named ? "cannot open " + path : std::string("cannot open"));
  std::ostringstream text;
  text << in.rdbuf();
  doc.ParseInto(text.str());
  return doc;
}

JsonDocument JsonDocument::FromText(std::string_view text, std::string label, Raise raise) {
  JsonDocument doc(std::move(label), raise);
  doc.ParseInto(text);
  return doc;
}

void JsonDocument::ParseInto(std::string_view text) {
  try {
    *root_ = Json::parse(text);
  } catch (const Json::parse_error& e) {
    FailDocument(std::string("not valid JSON: ") + e.what());
  }
}

}  // namespace engine
