/*
 * Writes a moment as medium date and time text through ICU, in the calendar and wording of the
 * given locale, and returns it as UTF-8.
 */
#include "engine/online/IcuDateFormat.h"

#include <unicode/datefmt.h>
#include <unicode/locid.h>
#include <unicode/timezone.h>
#include <unicode/unistr.h>

#include <memory>

namespace engine {

std::string IcuDateFormat::MediumDateTime(std::chrono::system_clock::time_point when,
                                          const std::string& locale, const std::string& zone) const {
  const icu::Locale place(locale.c_str());
  std::unique_ptr<icu::DateFormat> format(
      icu::DateFormat::createDateTimeInstance(icu::DateFormat::kMedium, icu::DateFormat::kMedium, place));
  if (!format) return {};
  // The format takes ownership of the zone. An empty name leaves ICU's default time zone in place.
  if (!zone.empty()) format->adoptTimeZone(icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(zone)));
  // UDate counts milliseconds since the Unix epoch, so finer fractions are dropped.
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(when.time_since_epoch()).count();
  icu::UnicodeString text;
  format->format(static_cast<UDate>(ms), text);
  std::string out;
  text.toUTF8String(out);
  return out;
}

}  // namespace engine
