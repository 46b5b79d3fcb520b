/*
 * Checks how UTF-8 text is counted and cut into the letters a reader sees, then how the font style
 * table stores its records. Split turns the byte offsets from LetterEnds into substrings, which
 * the letter cases compare with the expected pieces. Malformed input is held to looser rules, that
 * the offsets keep growing and reach the end of the text. The font table is shared static state,
 * so its test clears it before and after use.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/text/FontStyles.h"
#include "engine/text/Utf8.h"

namespace {

using engine::utf8::CountCodePoints;
using engine::utf8::LetterEnds;

struct LetterCase {
  const char* label;
  std::string text;
  std::size_t codePoints;
  std::vector<std::string> letters;
};

// Each offset is the end of one letter and the start of the next. For "e\xCC\x81t" the ends are 3
// and 4, which gives the accented e in three bytes and then "t".
std::vector<std::string> Split(const std::string& text) {
  std::vector<std::string> out;
  std::size_t start = 0;
  for (std::size_t end : LetterEnds(text)) {
    out.push_back(text.substr(start, end - start));
    start = end;
  }
  return out;
}

TEST(Utf8Letters, MarksStayWithTheirBase) {
  const LetterCase cases[] = {
      {"empty", "", 0, {}},
      {"ascii", "Hi!", 3, {"H", "i", "!"}},
      {"latin accents", "Réglage", 7, {"R", "é", "g", "l", "a", "g", "e"}},
      {"decomposed e acute", "e\xCC\x81t", 3, {"e\xCC\x81", "t"}},
      // THO THAHAN + SARA II + MAI EK, twice: two letters of three code points each.
      {"thai vowel and tone above", "ที่นี่", 6, {"ที่", "นี่"}},
      // NO NU + MAI THO, then SARA AM (a spacing vowel of its own), then YO YAK.
      {"thai sara am", "น้ำย", 4, {"น้", "ำ", "ย"}},
      {"thai leading vowel", "เกม", 3, {"เ", "ก", "ม"}},
      {"thai below vowel", "ครู", 3, {"ค", "รู"}},
      {"thai thanthakhat", "ศัพท์", 5, {"ศั", "พ", "ท์"}},
      {"emoji skin tone", "\xF0\x9F\x91\x8B\xF0\x9F\x8F\xBD!", 3, {"\xF0\x9F\x91\x8B\xF0\x9F\x8F\xBD", "!"}},
      {"emoji joined",
       "\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x94\xACx",
       4,
       {"\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x94\xAC", "x"}},
      {"line break", "a\nb", 3, {"a", "\n", "b"}},
  };
  for (const LetterCase& c : cases) {
    EXPECT_EQ(CountCodePoints(c.text), c.codePoints) << c.label;
    EXPECT_EQ(Split(c.text), c.letters) << c.label;
  }
}

TEST(Utf8Letters, MalformedBytesArePassedOverOneByOne) {
  // In order: a byte that UTF-8 never uses, a lead byte cut off from its continuation, an overlong
  // form, a surrogate, a value above U+10FFFF, and continuation bytes with no lead.
  const std::string cases[] = {"\xFF",    "a\xC3", "\xE0\x80\x80", "\xED\xA0\x80", "\xF4\x90\x80\x80",
                               "\x80\x80"};
  for (const std::string& text : cases) {
    const auto ends = LetterEnds(text);
    ASSERT_FALSE(ends.empty());
    EXPECT_EQ(ends.back(), text.size());
    // Strictly growing ends mean that no letter is empty, so a loop over them always moves
    // forward.
    for (std::size_t i = 1; i < ends.size(); ++i) EXPECT_GT(ends[i], ends[i - 1]);
  }
  std::size_t pos = 0;
  // Only the bad lead byte is consumed; \xAF is left for the next call.
  EXPECT_EQ(engine::utf8::Next("\xC0\xAF", pos), U'\xFFFD');  // an overlong "/"
  EXPECT_EQ(pos, 1U);
}

TEST(FontStyleTable, RegistersFindsAndReplacesInPlace) {
  using engine::FontStyles;
  FontStyles::Clear();
  FontStyles::Register({"FontStyle/EN", "Noto Sans", 30, "Latn", std::nullopt});
  FontStyles::Register({"FontStyle/TH", "TLWG Loma", 34, "Thai", std::string("ThaiOutline")});
  // The same name again replaces the record where it stands: the table keeps two entries, and EN
  // stays at index 0 with size 28 instead of 30.
  FontStyles::Register({"FontStyle/EN", "Noto Sans", 28, "Latn", std::nullopt});

  ASSERT_EQ(FontStyles::All().size(), 2U);
  EXPECT_EQ(FontStyles::All()[0].name, "FontStyle/EN");
  EXPECT_EQ(FontStyles::All()[0].size, 28);
  const engine::FontStyleRecord* th = FontStyles::Find("FontStyle/TH");
  ASSERT_NE(th, nullptr);
  EXPECT_EQ(th->fontFile, "TLWG Loma");
  EXPECT_EQ(th->script, "Thai");
  EXPECT_EQ(th->material, "ThaiOutline");
  // Find needs the whole name; the part after the slash does not match.
  EXPECT_EQ(FontStyles::Find("TH"), nullptr);
  FontStyles::Clear();
  EXPECT_TRUE(FontStyles::All().empty());
}

}  // namespace
