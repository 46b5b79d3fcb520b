#pragma once
// A number in its default decimal text: the shortest digits that read back as the same float, with
// no exponent for everyday magnitudes ("0.5625", "-25", "1920").
#include <charconv>
#include <string>

namespace engine {

inline std::string NumberText(float value) {
  char buf[64];
  const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
  return ec == std::errc{} ? std::string(buf, end) : std::string("NaN");
}

}  // namespace engine
