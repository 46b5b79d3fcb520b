/*
 * Turns a game language code into a locale name and has the given DateFormat write the date in it.
 */
#include "game/cloud/CloudDate.h"

namespace brew {

const char* CloudDateLocale(const std::string& lang) {
  if (lang == "TH") return "th_TH";
  if (lang == "ES") return "es_ES";
  if (lang == "FR") return "fr_FR";
  // Codes are compared exactly, so "EN" and a lower-case "th" both end here.
  return "en_US";
}

std::string CloudDateText(const engine::DateFormat& dates, std::chrono::system_clock::time_point when,
                          const std::string& lang, const std::string& zone) {
  return dates.MediumDateTime(when, CloudDateLocale(lang), zone);
}

}  // namespace brew
