#pragma once
// ConfigSettings: text settings of the data folder's "config.json", each of which an environment
// variable can give instead (for machines without a keyboard, and tests).
//
// The file is read once, when the first setting needs it, and only regular files are read. A file that
// is missing gives no values; one that cannot be read or is not a JSON object gives no values with a
// warning naming the file. Values are never logged.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class ConfigSettings {
 public:
  static constexpr const char* kFileName = "config.json";

  // Unwarned: the same values without the warnings (a read ahead of the one that reports them).
  enum class Warnings { On, Off };
  explicit ConfigSettings(std::string dataFolder, Warnings warnings = Warnings::On);

  // $env when it is set and not empty, else the key's value in the file; nullopt when neither gives
  // one. A file that is broken, or a key that holds anything but a non-empty text, is warned about as
  // "<file> <what is wrong>; <consequence>" and gives nullopt.
  std::optional<std::string> Text(const char* env, const char* key, std::string_view consequence);

  [[nodiscard]] std::string path() const;

 private:
  const nlohmann::json* File(std::string_view consequence);

  std::string dataFolder_;
  Warnings warnings_;
  bool read_ = false;
  std::optional<nlohmann::json> file_;
};

}  // namespace engine
