/*
 * Maps the detected system language to a lowercase code, and such a code to the game's uppercase
 * one, with English as the fallback in both steps.
 */
#include "game/state/SystemLanguage.h"

#include "engine/platform/SystemLanguage.h"

namespace brew {

std::string SystemLanguageCode() {
  switch (engine::DetectSystemLanguage()) {
    case engine::SystemLanguage::Thai:
      return "th";
    case engine::SystemLanguage::Spanish:
      return "es";
    case engine::SystemLanguage::French:
      return "fr";
    case engine::SystemLanguage::English:
      break;
  }
  return "en";
}

std::string LangForSystemLanguage(std::string_view systemLanguage) {
  // Exact, lowercase matches: "th" gives "TH", but "TH" or "th_TH" gives "EN".
  if (systemLanguage == "th") return "TH";
  if (systemLanguage == "es") return "ES";
  if (systemLanguage == "fr") return "FR";
  return "EN";
}

bool IsLanguageCode(std::string_view code) {
  return code == "TH" || code == "EN" || code == "ES" || code == "FR";
}

}  // namespace brew
