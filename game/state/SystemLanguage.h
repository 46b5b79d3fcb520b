#pragma once
// The device's language and the game's language code for it.
#include <string>
#include <string_view>

namespace brew {

// The system language as a lowercase ISO 639-1 code: "th", "es" or "fr", else "en" (engine/platform
// reads the locale environment: LC_ALL, LC_MESSAGES, LANG).
std::string SystemLanguageCode();

// The game's code for a system language: Thai "TH", Spanish "ES", French "FR", any other "EN".
std::string LangForSystemLanguage(std::string_view systemLanguage);

// Whether code is one of the game's four language codes "TH", "EN", "ES" and "FR".
bool IsLanguageCode(std::string_view code);

}  // namespace brew
