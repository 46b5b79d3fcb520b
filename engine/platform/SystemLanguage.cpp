/*
 * Finds the first locale variable that has a value, then matches its leading letters against
 * two-letter codes, with English as the answer when nothing fits.
 */
#include "engine/platform/SystemLanguage.h"

#include <cctype>
#include <cstdlib>

namespace engine {

namespace {
// Only the locale's letters are lowered, so code must be given in lower case: "FR_ca" matches
// "fr".
bool StartsWith(std::string_view locale, std::string_view code) {
  if (locale.size() < code.size()) return false;
  for (std::size_t i = 0; i < code.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(locale[i])) != code[i]) return false;
  return true;
}
}  // namespace

SystemLanguage LanguageFromLocale(std::string_view locale) {
  if (StartsWith(locale, "th")) return SystemLanguage::Thai;
  if (StartsWith(locale, "es")) return SystemLanguage::Spanish;
  if (StartsWith(locale, "fr")) return SystemLanguage::French;
  return SystemLanguage::English;
}

SystemLanguage DetectSystemLanguage(const EnvironmentReader& getenv) {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    // Calling an empty std::function would throw, so an empty reader counts as every variable
    // being unset.
    const char* value = getenv ? getenv(name) : nullptr;
    // The first value decides even if its language is not known here: LC_ALL "de_DE" gives English
    // though LANG is "fr_FR".
    if (value != nullptr && *value != '\0') return LanguageFromLocale(value);
  }
  return SystemLanguage::English;
}

SystemLanguage DetectSystemLanguage() {
  return DetectSystemLanguage([](const char* name) -> const char* { return std::getenv(name); });
}

std::string_view ToString(SystemLanguage language) {
  switch (language) {
    case SystemLanguage::Thai:
      return "Thai";
    case SystemLanguage::Spanish:
      return "Spanish";
    case SystemLanguage::French:
      return "French";
    case SystemLanguage::English:
      break;
  }
  return "English";
}

}  // namespace engine
