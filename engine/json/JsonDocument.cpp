#include "engine/json/JsonDocument.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/json/QuickParse.h"

namespace engine {

JsonDocument::JsonDocument(std::string label, Raise raise)
    : JsonReader(std::move(label), raise), root_(std::make_unique<Json>()) {}

JsonDocument::JsonDocument(JsonDocument&&) noexcept = default;
JsonDocument& JsonDocument::operator=(JsonDocument&&) noexcept = default;
JsonDocument::~JsonDocument() = default;

JsonDocument JsonDocument::FromFile(const std::string& path, std::string label, Raise raise,
                                    const KeyWatch& watch) {
  const bool named = !label.empty() && label != path;
  JsonDocument doc(named ? std::move(label) : path, raise);
  std::ifstream in(path, std::ios::binary);
  if (!in) doc.FailDocument(named ? "cannot open " + path : std::string("cannot open"));
  // Read in chunks straight into one string (a file's size is only a hint: it may change or be none).
  std::string text;
  constexpr std::size_t kChunk = 64 * 1024;
  std::size_t got = 0;
  while (in) {
    text.resize(got + kChunk);
    in.read(text.data() + got, static_cast<std::streamsize>(kChunk));
    got += static_cast<std::size_t>(in.gcount());
  }
  text.resize(got);
  doc.ParseInto(text, watch);
  return doc;
}

JsonDocument JsonDocument::FromText(std::string_view text, std::string label, Raise raise) {
  JsonDocument doc(std::move(label), raise);
  doc.ParseInto(text);
  return doc;
}

void JsonDocument::ParseInto(std::string_view text, const KeyWatch& watch) {
  // The quick reader takes the common text; what it gives up on the library reads, or names the fault.
  QuickParse::Keys keys;
  if (auto quick = QuickParse::Parse(text, watch ? &keys : nullptr)) {
    *root_ = std::move(*quick);
    for (const auto& [depth, key] : keys) watch(depth, key);
    return;
  }
  try {
    if (watch) {
      *root_ = Json::parse(text, [&](int depth, Json::parse_event_t event, Json& parsed) {
        if (event == Json::parse_event_t::key) watch(depth, parsed.get_ref<const std::string&>());
        return true;  // keeps every value: the document is the same as without a watch
      });
      return;
    }
    *root_ = Json::parse(text);
  } catch (const Json::exception& e) {  // a syntax fault, or a number out of range
    FailDocument(std::string("not valid JSON: ") + e.what());
  }
}

}  // namespace engine
