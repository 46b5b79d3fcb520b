#pragma once
// SystemLanguage: the language the player's system runs in, read from the locale environment
// (LC_ALL, then LC_MESSAGES, then LANG; the first one set and not empty decides).
#include <functional>
#include <string_view>

namespace engine {

enum class SystemLanguage { English, Thai, Spanish, French };

// "th..." is Thai, "es..." Spanish, "fr..." French (any letter case); anything else, "C" and ""
// included, is English.
[[nodiscard]] SystemLanguage LanguageFromLocale(std::string_view locale);

// Reads the environment through getenv (tests pass their own).
using EnvironmentReader = std::function<const char*(const char* name)>;
[[nodiscard]] SystemLanguage DetectSystemLanguage(const EnvironmentReader& getenv);
[[nodiscard]] SystemLanguage DetectSystemLanguage();

[[nodiscard]] std::string_view ToString(SystemLanguage language);  // "English", "Thai", ...

}  // namespace engine
