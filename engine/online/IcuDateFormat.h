#pragma once
// IcuDateFormat: the DateFormat of ICU's date formatting, whose locales bring their own calendars
// (Thai counts the years of the Buddhist era). Part of the online module.
#include "engine/online/DateFormat.h"

namespace engine {

class IcuDateFormat final : public DateFormat {
 public:
  [[nodiscard]] std::string MediumDateTime(std::chrono::system_clock::time_point when,
                                           const std::string& locale, const std::string& zone) const override;
};

}  // namespace engine
