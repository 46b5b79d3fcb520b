#include "game/state/ThaiText.h"

#include <cstddef>
#include <utility>

namespace brew {

namespace {

// The code point that starts at s[i] and its length in bytes; a malformed byte stands for itself.
std::pair<char32_t, std::size_t> CodePointAt(std::string_view s, std::size_t i) {
  const auto b = static_cast<unsigned char>(s[i]);
  if (b < 0x80) return {b, 1};
  // The Thai block (U+0E00 to U+0E7F, bytes E0 B8 80 to E0 B9 BF), most of what is read, in one step.
  if (b == 0xE0 && i + 2 < s.size()) {
    const auto second = static_cast<unsigned char>(s[i + 1]);
    const auto third = static_cast<unsigned char>(s[i + 2]);
    if ((second == 0xB8 || second == 0xB9) && (third & 0xC0) == 0x80)
      return {0x0E00 + (static_cast<char32_t>(second & 1) << 6) + (third & 0x3F), 3};
  }
  const int extra = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : 0;
  if (extra == 0) return {b, 1};
  char32_t c = b & (0x3F >> extra);
  std::size_t j = 1;
  for (; j <= static_cast<std::size_t>(extra) && i + j < s.size(); ++j) {
    const auto n = static_cast<unsigned char>(s[i + j]);
    if ((n & 0xC0) != 0x80) break;
    c = (c << 6) | (n & 0x3F);
  }
  if (j != static_cast<std::size_t>(extra) + 1) return {b, 1};
  return {c, j};
}

bool IsToneMark(char32_t c) { return c >= 0x0E48 && c <= 0x0E4B; }
bool IsConsonant(char32_t c) { return c >= 0x0E01 && c <= 0x0E2E; }
// The vowels and the sign drawn above or below a consonant, on which a tone mark may sit.
bool CarriesToneMark(char32_t c) { return c == 0x0E31 || (c >= 0x0E34 && c <= 0x0E39) || c == 0x0E47; }

}  // namespace

std::string ThaiTextFault(std::string_view text) {
  const auto quoted = [text] { return "\"" + std::string(text) + "\""; };
  bool thai = false;
  char32_t previous = 0;  // none yet: neither a consonant nor a vowel that carries a tone mark
  const std::size_t size = text.size();
  for (std::size_t i = 0; i < size;) {
    const auto b = static_cast<unsigned char>(text[i]);
    char32_t c = b;
    // A letter of the Thai block, most of what is read, is taken here; ASCII stands for itself.
    if (b == 0xE0 && i + 2 < size && (static_cast<unsigned char>(text[i + 1]) & 0xFE) == 0xB8 &&
        (static_cast<unsigned char>(text[i + 2]) & 0xC0) == 0x80) {
      c = 0x0E00 + (static_cast<char32_t>(text[i + 1] & 1) << 6) + (text[i + 2] & 0x3F);
      i += 3;
      thai = true;
    } else if (b < 0x80) {
      ++i;
    } else {
      const auto [code, length] = CodePointAt(text, i);
      c = code;
      i += length;
      if (c >= 0x0E00 && c <= 0x0E7F) thai = true;
    }
    if (IsToneMark(c)) {
      if (!(IsConsonant(previous) || CarriesToneMark(previous)))
        return "a tone mark in an odd place in " + quoted();
      if (i < size && IsToneMark(CodePointAt(text, i).first)) return "two tone marks in a row in " + quoted();
    }
    previous = c;
  }
  if (!text.empty() && !thai) return "a Thai text without Thai letters: " + quoted();
  return "";
}

}  // namespace brew
