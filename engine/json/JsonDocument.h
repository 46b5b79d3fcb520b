#pragma once
// JsonDocument: a parsed JSON file or text together with the reader that names it in its faults.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/json/JsonReader.h"

namespace engine {

class JsonDocument : public JsonReader {
 public:
  // Told every member key as the text is parsed, with its depth (1 for the root object's keys).
  using KeyWatch = std::function<void(int depth, const std::string& key)>;

  // Reads and parses the file at path; a file that cannot be read fails "LABEL: cannot open PATH",
  // text that is not JSON "LABEL: not valid JSON: ...". The label defaults to the path.
  // A watch, when given, sees the keys of the same single parse.
  static JsonDocument FromFile(const std::string& path, std::string label = "", Raise raise = nullptr,
                               const KeyWatch& watch = nullptr);
  static JsonDocument FromText(std::string_view text, std::string label, Raise raise = nullptr,
                               const KeyWatch& watch = nullptr);
  // The label a file's faults are named by: the label given, or the path when none is.
  static std::string FileLabel(const std::string& path, std::string label);
  // The text of the file at path, with the faults of FromFile for a file that cannot be read.
  static std::string ReadText(const std::string& path, const std::string& label = "", Raise raise = nullptr);

  JsonDocument(JsonDocument&&) noexcept;
  JsonDocument& operator=(JsonDocument&&) noexcept;
  ~JsonDocument();

  [[nodiscard]] const Json& root() const { return *root_; }
  // Takes the member key out of the root object, to be freed elsewhere once nothing reads it any more;
  // null when the root has no such member.
  Json TakeMember(std::string_view key);

 private:
  JsonDocument(std::string label, Raise raise);
  void ParseInto(std::string_view text, const KeyWatch& watch = nullptr);

  std::unique_ptr<Json> root_;
};

}  // namespace engine
