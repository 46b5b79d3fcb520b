#pragma once
// DateFormat: a moment written as the readers of a locale write a date and time. The online module
// provides it (IcuDateFormat) along with the online services.
#include <chrono>
#include <string>

namespace engine {

class DateFormat {
 public:
  DateFormat() = default;
  DateFormat(const DateFormat&) = delete;
  DateFormat& operator=(const DateFormat&) = delete;
  virtual ~DateFormat() = default;

  // The medium date and time of `locale` (an ICU locale id such as "th_TH"), in local time unless
  // `zone` names an IANA time zone ("Europe/Paris"). "" when the moment cannot be written.
  [[nodiscard]] virtual std::string MediumDateTime(std::chrono::system_clock::time_point when,
                                                   const std::string& locale,
                                                   const std::string& zone) const = 0;
};

}  // namespace engine
