#pragma once
// ContentDocument: a parsed authored JSON file (the game's content), with the reader that names it in its
// faults. Its values (JsonValue) live in one store that the document owns together with the file's text:
// strings are views into the text, objects and arrays spans of slots in the order of the text, so that
// parsing makes no heap block per value and freeing the document frees a few blocks. The faults are those
// of JsonDocument, word for word; the values read as JsonDocument's would.
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/JsonDocument.h"
#include "engine/json/JsonReader.h"
#include "engine/json/JsonValue.h"

namespace engine {

// Where a document's values, the texts they view and the strings they own are kept: blocks that stay
// where they are until the store goes.
class JsonStore {
 public:
  JsonStore() = default;
  JsonStore(const JsonStore&) = delete;
  JsonStore& operator=(const JsonStore&) = delete;

  // Room for n objects of T (trivially destructible), left unmade.
  template <class T>
  T* Allocate(std::size_t n) {
    return static_cast<T*>(Room(n * sizeof(T), alignof(T)));
  }
  // A copy of text in the store.
  std::string_view Keep(std::string_view text);
  // The file's text, kept whole; a first block is made for about as many values as it can hold.
  std::string_view KeepText(std::string text);

 private:
  void* Room(std::size_t bytes, std::size_t align);

  std::vector<std::unique_ptr<std::byte[]>> blocks_;
  std::byte* next_ = nullptr;
  std::size_t left_ = 0;
  std::string text_;
};

class ContentDocument : public JsonReader {
 public:
  using KeyWatch = JsonDocument::KeyWatch;

  // As JsonDocument::FromFile and FromText, with the same faults.
  static ContentDocument FromFile(const std::string& path, std::string label = "", Raise raise = nullptr,
                                  const KeyWatch& watch = nullptr);
  static ContentDocument FromText(std::string text, std::string label, Raise raise = nullptr,
                                  const KeyWatch& watch = nullptr);

  ContentDocument(ContentDocument&&) noexcept;
  ContentDocument& operator=(ContentDocument&&) noexcept;
  ~ContentDocument();

  [[nodiscard]] const JsonValue& root() const { return *root_; }

 private:
  ContentDocument(std::string label, Raise raise);
  void ParseInto(std::string text, const KeyWatch& watch);

  std::unique_ptr<JsonStore> store_;
  // In the store (or the null value while there is none).
  const JsonValue* root_;
};

}  // namespace engine
