#include "game/state/ThaiText.h"

#include <vector>

namespace brew {

namespace {

// The code points of UTF-8 text; a malformed byte stands for itself.
std::vector<char32_t> CodePoints(std::string_view s) {
  std::vector<char32_t> out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size();) {
    const auto b = static_cast<unsigned char>(s[i]);
    const int extra = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : 0;
    char32_t c = extra == 0 ? b : b & (0x3F >> extra);
    std::size_t j = 1;
    for (; j <= static_cast<std::size_t>(extra) && i + j < s.size(); ++j) {
      const auto n = static_cast<unsigned char>(s[i + j]);
      if ((n & 0xC0) != 0x80) break;
      c = (c << 6) | (n & 0x3F);
    }
    if (j != static_cast<std::size_t>(extra) + 1) {
      out.push_back(b);
      ++i;
    } else {
      out.push_back(c);
      i += j;
    }
  }
  return out;
}

bool IsToneMark(char32_t c) { return c >= 0x0E48 && c <= 0x0E4B; }
bool IsConsonant(char32_t c) { return c >= 0x0E01 && c <= 0x0E2E; }
// The vowels and the sign drawn above or below a consonant, on which a tone mark may sit.
bool CarriesToneMark(char32_t c) { return c == 0x0E31 || (c >= 0x0E34 && c <= 0x0E39) || c == 0x0E47; }

}  // namespace

std::string ThaiTextFault(std::string_view text) {
  const std::vector<char32_t> cps = CodePoints(text);
  const auto quoted = [text] { return "\"" + std::string(text) + "\""; };
  bool thai = false;
  for (std::size_t i = 0; i < cps.size(); ++i) {
    if (cps[i] >= 0x0E00 && cps[i] <= 0x0E7F) thai = true;
    if (!IsToneMark(cps[i])) continue;
    if (i == 0 || !(IsConsonant(cps[i - 1]) || CarriesToneMark(cps[i - 1])))
      return "a tone mark in an odd place in " + quoted();
    if (i + 1 < cps.size() && IsToneMark(cps[i + 1])) return "two tone marks in a row in " + quoted();
  }
  if (!cps.empty() && !thai) return "a Thai text without Thai letters: " + quoted();
  return "";
}

}  // namespace brew
