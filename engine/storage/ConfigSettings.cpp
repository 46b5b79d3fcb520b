/*
 * Answers a setting from the environment first and turns to the JSON file only when the variable
 * is unset or empty. The parsed object is cached in the instance, so later look-ups touch no disk.
 * After a missing or broken file the cache stays empty and only the environment can give values.
 */
#include "engine/storage/ConfigSettings.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/storage/AtomicFile.h"

namespace engine {

ConfigSettings::ConfigSettings(std::string dataFolder, Warnings warnings)
    : dataFolder_(std::move(dataFolder)), warnings_(warnings) {}

std::string ConfigSettings::path() const { return (std::filesystem::path(dataFolder_) / kFileName).string(); }

const nlohmann::json* ConfigSettings::File(std::string_view consequence) {
  if (!read_) {
    // Set before the read, so a failed attempt is not repeated: its warning comes once, with the
    // consequence of whichever setting asked first, and later calls quietly get nullptr.
    read_ = true;
    const auto warn = [&](const std::string& why) {
      if (warnings_ == Warnings::On) Log::Warning(path() + " " + why + "; " + std::string(consequence));
    };
    std::optional<std::string> text;
    try {
      text = AtomicFile::Read(path());
    } catch (const std::runtime_error& e) {
      warn(std::string("cannot be read (") + e.what() + ")");
      return nullptr;
    }
    if (!text) return nullptr;
    auto j = nlohmann::json::parse(*text, nullptr, /*allow_exceptions=*/false);
    if (j.is_discarded() || !j.is_object()) {
      warn("is not a JSON object");
      return nullptr;
    }
    file_ = std::move(j);
  }
  return file_ ? &*file_ : nullptr;
}

std::optional<std::string> ConfigSettings::Text(const char* env, const char* key,
                                                std::string_view consequence) {
  if (const char* v = std::getenv(env); v != nullptr && *v != '\0') return std::string(v);
  const nlohmann::json* j = File(consequence);
  if (j == nullptr) return std::nullopt;
  const auto it = j->find(key);
  if (it == j->end()) return std::nullopt;
  // Unlike a broken file, a value such as 5 or "" is reported on each call while warnings are on.
  if (!it->is_string() || it->get_ref<const std::string&>().empty()) {
    if (warnings_ == Warnings::On)
      Log::Warning(path() + " has a \"" + key + "\" that is not a non-empty text; " +
                   std::string(consequence));
    return std::nullopt;
  }
  return it->get<std::string>();
}

}  // namespace engine
