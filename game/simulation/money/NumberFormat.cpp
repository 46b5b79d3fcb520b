#include "game/simulation/money/NumberFormat.h"

#include <string>

namespace brew {

std::string FormatN0(long long value) {
  // Works on the magnitude as unsigned, so that the smallest value has one too.
  const bool negative = value < 0;
  unsigned long long magnitude =
      negative ? 0ULL - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
  // Written from the right in place: at most 20 digits, 6 separators and the sign.
  char text[32];
  std::size_t at = sizeof text;
  int grouped = 0;
  do {
    if (grouped == 3) {
      text[--at] = ',';
      grouped = 0;
    }
    text[--at] = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
    ++grouped;
  } while (magnitude != 0);
  if (negative) text[--at] = '-';
  return {text + at, sizeof text - at};
}

}  // namespace brew
