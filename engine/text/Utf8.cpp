/*
 * Decodes UTF-8 one code point at a time and groups code points into displayed letters. Both the
 * counting and the grouping walk the text through Next, which moves forward by at least one byte
 * on every call, so their loops end even on malformed input.
 */
#include "engine/text/Utf8.h"

namespace engine::utf8 {

namespace {
constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kZeroWidthJoiner = 0x200D;

bool IsContinuation(unsigned char b) { return (b & 0xC0U) == 0x80U; }
}  // namespace

// Needs pos < text.size(), since the first byte is read unchecked; both loops below test this
// before calling.
char32_t Next(std::string_view text, std::size_t& pos) {
  const auto b0 = static_cast<unsigned char>(text[pos]);
  int len = 0;
  char32_t cp = 0;
  if (b0 < 0x80U) {
    ++pos;
    return b0;
  }
  if ((b0 & 0xE0U) == 0xC0U) {
    len = 2;
    cp = b0 & 0x1FU;
  } else if ((b0 & 0xF0U) == 0xE0U) {
    len = 3;
    cp = b0 & 0x0FU;
  } else if ((b0 & 0xF8U) == 0xF0U) {
    len = 4;
    cp = b0 & 0x07U;
  } else {
    ++pos;
    return kReplacement;
  }
  if (pos + static_cast<std::size_t>(len) > text.size()) {
    ++pos;
    return kReplacement;
  }
  for (int i = 1; i < len; ++i) {
    const auto b = static_cast<unsigned char>(text[pos + static_cast<std::size_t>(i)]);
    if (!IsContinuation(b)) {
      ++pos;
      return kReplacement;
    }
    // Each continuation byte adds six bits: E0 B8 81 goes 0, 0x38, 0xE01.
    cp = (cp << 6U) | (b & 0x3FU);
  }
  // Overlong forms, surrogates and values past U+10FFFF are malformed.
  const bool overlong = (len == 2 && cp < 0x80) || (len == 3 && cp < 0x800) || (len == 4 && cp < 0x10000);
  // C0 80 decodes to 0 in two bytes, so it is overlong: C0 gives one replacement and 80, read
  // next, gives another.
  if (overlong || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) {
    ++pos;
    return kReplacement;
  }
  pos += static_cast<std::size_t>(len);
  return cp;
}

std::size_t CountCodePoints(std::string_view text) {
  std::size_t n = 0;
  for (std::size_t pos = 0; pos < text.size(); ++n) Next(text, pos);
  return n;
}

bool IsCombiningMark(char32_t c) {
  // Thai: MAI HAN-AKAT, the vowels above and below, PHINTHU, and the tone and other marks.
  if (c == 0x0E31 || (c >= 0x0E34 && c <= 0x0E3A) || (c >= 0x0E47 && c <= 0x0E4E)) return true;
  if (c >= 0x0300 && c <= 0x036F) return true;    // combining diacritical marks
  if (c >= 0x1AB0 && c <= 0x1AFF) return true;    // ... extended
  if (c >= 0x1DC0 && c <= 0x1DFF) return true;    // ... supplement
  if (c >= 0x20D0 && c <= 0x20FF) return true;    // ... for symbols
  if (c >= 0xFE00 && c <= 0xFE0F) return true;    // variation selectors
  if (c >= 0xFE20 && c <= 0xFE2F) return true;    // combining half marks
  if (c >= 0x1F3FB && c <= 0x1F3FF) return true;  // emoji skin tones
  if (c >= 0xE0100 && c <= 0xE01EF) return true;  // variation selectors supplement
  return false;
}

std::vector<std::size_t> LetterEnds(std::string_view text) {
  std::vector<std::size_t> ends;
  std::size_t pos = 0;
  while (pos < text.size()) {
    // Taken whatever it is, so a mark at the very start of the text becomes a letter of its own.
    Next(text, pos);  // the base
    bool joined = false;
    while (pos < text.size()) {
      std::size_t peek = pos;
      const char32_t c = Next(text, peek);
      // A joiner pulls in just one following code point: for A, joiner, B, C the flag is cleared
      // after B, so the letters end after B and after C.
      if (joined || IsCombiningMark(c) || c == kZeroWidthJoiner) {
        joined = c == kZeroWidthJoiner;
        pos = peek;
      } else {
        break;
      }
    }
    ends.push_back(pos);
  }
  return ends;
}

}  // namespace engine::utf8
