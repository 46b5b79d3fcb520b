#pragma once
// UTF-8 helpers for typed-out text: code points, and letters as the reader sees them (a base code
// point with the marks written on it, so a Thai tone mark never stands without its consonant).
#include <cstddef>
#include <string_view>
#include <vector>

namespace engine::utf8 {

// Decodes the code point at `pos` and moves `pos` past it. A malformed byte decodes as U+FFFD
// and is passed over alone.
char32_t Next(std::string_view text, std::size_t& pos);

[[nodiscard]] std::size_t CountCodePoints(std::string_view text);

// Marks drawn on the letter before them: Thai vowel and tone marks above and below, the general
// combining diacritics, variation selectors and emoji skin tones.
[[nodiscard]] bool IsCombiningMark(char32_t c);

// The byte offset where each letter ends, in order (the last one is text.size()). A letter is a
// code point with the combining marks after it; a zero-width joiner also keeps the next code point
// in the same letter.
[[nodiscard]] std::vector<std::size_t> LetterEnds(std::string_view text);

}  // namespace engine::utf8
