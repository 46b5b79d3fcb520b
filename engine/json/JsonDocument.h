#pragma once
// JsonDocument: a parsed JSON file or text together with the reader that names it in its faults.
#include <memory>
#include <string>
#include <string_view>

#include "engine/json/JsonReader.h"

namespace engine {

class JsonDocument : public JsonReader {
 public:
  // Reads and parses the file at path; a file that cannot be read fails "LABEL: cannot open PATH",
  // text that is not JSON "LABEL: not valid JSON: ...". The label defaults to the path.
  static JsonDocument FromFile(const std::string& path, std::string label = "", Raise raise = nullptr);
  static JsonDocument FromText(std::string_view text, std::string label, Raise raise = nullptr);

  JsonDocument(JsonDocument&&) noexcept;
  JsonDocument& operator=(JsonDocument&&) noexcept;
  ~JsonDocument();

  [[nodiscard]] const Json& root() const { return *root_; }

 private:
  JsonDocument(std::string label, Raise raise);
  void ParseInto(std::string_view text);

  std::unique_ptr<Json> root_;
};

}  // namespace engine
