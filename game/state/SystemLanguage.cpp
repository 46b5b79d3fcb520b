#include "game/state/SystemLanguage.h"

#include <cctype>
#include <cstdlib>

#ifdef BREWHOLLOW_HAVE_PLATFORM
#include "engine/platform/SystemLanguage.h"
#endif

namespace brew {

#ifdef BREWHOLLOW_HAVE_PLATFORM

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

#else

std::string SystemLanguageCode() {
  for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* v = std::getenv(var);
    if (v == nullptr || *v == '\0') continue;
    std::string code;
    for (const char* c = v; *c != '\0' && std::isalpha(static_cast<unsigned char>(*c)); ++c)
      code += static_cast<char>(std::tolower(static_cast<unsigned char>(*c)));
    if (code == "c" || code == "posix") return "";
    return code;
  }
  return "";
}

#endif

std::string LangForSystemLanguage(std::string_view systemLanguage) {
  if (systemLanguage == "th") return "TH";
  if (systemLanguage == "es") return "ES";
  if (systemLanguage == "fr") return "FR";
  return "EN";
}

}  // namespace brew
