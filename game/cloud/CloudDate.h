#pragma once
// The cloud file's date as the player reads it: the date and time in the usual form of the player's
// language (the medium date and time of the language's locale), in local time unless a time zone is
// named. Thai counts the years of the Buddhist era, as Thai calendars do. The writing itself comes with
// the online module (engine::OnlineLibrary::dates()).
#include <chrono>
#include <string>

#include "engine/online/DateFormat.h"

namespace brew {

// The locale of a language code of the game ("TH", "EN", "ES", "FR"; English for any other).
[[nodiscard]] const char* CloudDateLocale(const std::string& lang);

// `zone`: an IANA time zone id ("Europe/Paris"); "" for the system's.
[[nodiscard]] std::string CloudDateText(const engine::DateFormat& dates,
                                        std::chrono::system_clock::time_point when, const std::string& lang,
                                        const std::string& zone = "");

}  // namespace brew
