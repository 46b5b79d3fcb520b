#include "game/cloud/CloudDate.h"

#include <unicode/datefmt.h>
#include <unicode/locid.h>
#include <unicode/timezone.h>
#include <unicode/unistr.h>

#include <memory>

namespace brew {

const char* CloudDateLocale(const std::string& lang) {
  if (lang == "TH") return "th_TH";
  if (lang == "ES") return "es_ES";
  if (lang == "FR") return "fr_FR";
  return "en_US";
}

std::string CloudDateText(std::chrono::system_clock::time_point when, const std::string& lang,
                          const std::string& zone) {
  const icu::Locale locale(CloudDateLocale(lang));
  std::unique_ptr<icu::DateFormat> format(
      icu::DateFormat::createDateTimeInstance(icu::DateFormat::kMedium, icu::DateFormat::kMedium, locale));
  if (!format) return {};
  if (!zone.empty()) format->adoptTimeZone(icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(zone)));
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(when.time_since_epoch()).count();
  icu::UnicodeString text;
  format->format(static_cast<UDate>(ms), text);
  std::string out;
  text.toUTF8String(out);
  return out;
}

}  // namespace brew
