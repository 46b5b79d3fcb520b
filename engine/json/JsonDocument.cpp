#include "engine/json/JsonDocument.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/json/QuickParse.h"

namespace engine {

namespace {

// A file's size up to which it is read in one piece.
constexpr std::uintmax_t kMaxHint = 64U * 1024U * 1024U;

}  // namespace

JsonDocument::JsonDocument(std::string label, Raise raise)
    : JsonReader(std::move(label), raise), root_(std::make_unique<Json>()) {}

JsonDocument::JsonDocument(JsonDocument&&) noexcept = default;
JsonDocument& JsonDocument::operator=(JsonDocument&&) noexcept = default;
JsonDocument::~JsonDocument() = default;

Json JsonDocument::TakeMember(std::string_view key) {
  if (!root_->is_object()) return nullptr;
  auto& members = root_->get_ref<Json::object_t&>();
  for (auto it = members.begin(); it != members.end(); ++it) {
    if (it->first != key) continue;
    Json taken = std::move(it->second);
    members.erase(it);
    return taken;
  }
  return nullptr;
}

std::string JsonDocument::FileLabel(const std::string& path, std::string label) {
  return label.empty() ? path : std::move(label);
}

std::string JsonDocument::ReadText(const std::string& path, const std::string& label, Raise raise) {
  const bool named = !label.empty() && label != path;
  std::ifstream in(path, std::ios::binary);
  if (!in)
    JsonReader(FileLabel(path, label), raise).FailDocument(named ? "cannot open " + path : "cannot open");
  // Read straight into one string, in one piece when the file's size is known (a size is only a hint: the
  // file may change, or have none).
  std::error_code ec;
  const std::uintmax_t size = std::filesystem::file_size(path, ec);
  constexpr std::size_t kChunk = 64 * 1024;
  std::size_t chunk = !ec && size < kMaxHint ? static_cast<std::size_t>(size) + 1 : kChunk;
  std::string text;
  std::size_t got = 0;
  while (in) {
    text.resize(got + chunk);
    in.read(text.data() + got, static_cast<std::streamsize>(chunk));
    got += static_cast<std::size_t>(in.gcount());
    chunk = kChunk;
  }
  text.resize(got);
  return text;
}

JsonDocument JsonDocument::FromFile(const std::string& path, std::string label, Raise raise,
                                    const KeyWatch& watch) {
  std::string text = ReadText(path, label, raise);
  JsonDocument doc(FileLabel(path, std::move(label)), raise);
  doc.ParseInto(text, watch);
  return doc;
}

JsonDocument JsonDocument::FromText(std::string_view text, std::string label, Raise raise,
                                    const KeyWatch& watch) {
  JsonDocument doc(std::move(label), raise);
  doc.ParseInto(text, watch);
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
