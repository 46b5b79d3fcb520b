#include "game/state/SystemLanguage.h"

#include <cctype>
#include <cstdlib>

namespace brew {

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

std::string LangForSystemLanguage(std::string_view systemLanguage) {
  if (systemLanguage == "th") return "TH";
  if (systemLanguage == "es") return "ES";
  if (systemLanguage == "fr") return "FR";
  return "EN";
}

}  // namespace brew
