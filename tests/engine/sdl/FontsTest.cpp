// Text faces and layout: Thai through the Thai face with its marks stacked, Latin through Noto Sans.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>

#include "engine/sdl/Fonts.h"
#include "engine/sdl/ThaiWords.h"

namespace {

using engine::sdl::Fonts;
using engine::sdl::TextLayoutOptions;
using engine::sdl::ThaiWords;

// Checks that face lookup, measuring, drawing and line breaking agree with one another. No test
// hands state to another, so they can run in any order. Most expectations compare two results
// instead of fixed pixel sizes: marked text against bare, an accented letter against its plain
// one, wrapped height against one line. The word boundaries are first checked against known word
// lists and then decide where the last test lets a wrapped line end.
TEST(Fonts, FindsTheLatinThaiAndEmojiFaces) {
  Fonts fonts;
  EXPECT_NE(fonts.latin().file.find("NotoSans-Regular"), std::string::npos);
  EXPECT_EQ(fonts.thai().script, "Thai");
  EXPECT_FALSE(fonts.thai().file.empty());
  EXPECT_NE(fonts.emoji().file.find("NotoColorEmoji"), std::string::npos);
  EXPECT_EQ(fonts.Resolve("Loma").file, fonts.thai().file);
  EXPECT_EQ(fonts.Resolve("Noto Sans").file, fonts.latin().file);
  // An unknown name resolves to the Latin face instead of failing.
  EXPECT_EQ(fonts.Resolve("no such font").file, fonts.latin().file);
  EXPECT_EQ(fonts.Resolve("NotoSansThai-Regular.ttf").script, "Thai");
}

TEST(Fonts, ThaiMarksStackOverTheirConsonantsInsteadOfTakingRoom) {
  Fonts fonts;
  // Each pair differs only by marks written above (or below) the letters: laid out as Thai, the
  // marks take no width of their own.
  const std::pair<const char*, const char*> pairs[] = {
      {"น้ำ", "นำ"}, {"ผึ้ง", "ผง"}, {"แม่มด", "แมมด"}, {"ร้านยา", "รานยา"}};
  for (const auto& [marked, bare] : pairs) {
    for (const auto& face : {fonts.thai(), fonts.latin()}) {  // a Latin style still draws Thai right
      const auto a = fonts.MeasureText(marked, face, 40, {});
      const auto b = fonts.MeasureText(bare, face, 40, {});
      // Without this, two texts that both measured zero would pass the comparison below.
      EXPECT_GT(a.width, 0) << marked;
      EXPECT_NEAR(a.width, b.width, 2) << marked << " against " << bare << " in " << face.file;
    }
  }
}

// The first row (from the top) with a clearly inked pixel, or the height when there is none.
int TopInkRow(const engine::sdl::Picture& p) {
  // The threshold of 128 skips the faint antialiased rim, so the row found is one where the stroke
  // is solid.
  for (int y = 0; y < p.height; ++y)
    for (int x = 0; x < p.width; ++x)
      if (p.At(x, y)[3] > 128) return y;
  return p.height;
}

TEST(Fonts, AccentedLatinKeepsItsLetters) {
  Fonts fonts;
  const auto picture = fonts.RenderText("Café crème, señor — à bientôt", fonts.latin(), 30, {});
  EXPECT_GT(picture.width, 300);
  EXPECT_GT(picture.height, 30);
  // Each accented letter draws its bare letter (not a missing-glyph box) with a mark above it.
  const std::pair<const char*, const char*> pairs[] = {
      {"é", "e"}, {"è", "e"}, {"à", "a"}, {"ñ", "n"}, {"ô", "o"}};
  for (const auto& [accented, bare] : pairs) {
    SCOPED_TRACE(accented);
    const auto a = fonts.RenderText(accented, fonts.latin(), 60, {});
    const auto b = fonts.RenderText(bare, fonts.latin(), 60, {});
    // The rows of both pictures are compared one to one below, which only makes sense when they
    // are equally high.
    ASSERT_EQ(a.height, b.height);
    const int top = TopInkRow(b);
    ASSERT_LT(top, b.height) << "the bare letter draws nothing";
    // With the bare letter's ink starting at row 30, the accented one must start at row 26 or
    // higher up.
    EXPECT_LT(TopInkRow(a), top - 3) << "no mark above the letter";
    long ink = 0;
    long differs = 0;
    // Starting at the bare letter's top leaves out the rows that belong to the mark alone.
    for (int y = top; y < b.height; ++y)
      for (int x = 0; x < std::min(a.width, b.width); ++x) {
        const int alphaA = a.At(x, y)[3];
        const int alphaB = b.At(x, y)[3];
        if (alphaB > 128) ++ink;
        if (std::abs(alphaA - alphaB) > 128) ++differs;
      }
    EXPECT_GT(ink, 100);
    // The division is whole: 450 inked pixels allow at most 44 differing ones. The check before it
    // keeps this limit from shrinking to nothing.
    EXPECT_LT(differs, ink / 10) << "below the mark it is not the bare letter";
  }
}

TEST(Fonts, WrapsAtSpacesAndBetweenThaiClustersWithinTheWidth) {
  Fonts fonts;
  TextLayoutOptions wrap;
  wrap.wrapWidth = 160;
  struct Case {
    const char* text;
    int minLines;
  };
  const Case cases[] = {{"If you like this game, please give it a 5 star rating", 3},
                        {"ถ้าชอบเกมนี้โปรดช่วยให้คะแนนห้าดาวเพื่อเป็นกำลังใจ", 3},
                        {"one\ntwo\nthree", 3}};
  const auto oneLine = fonts.MeasureText("Ag", fonts.latin(), 30, {});
  for (const Case& c : cases) {
    const auto size = fonts.MeasureText(c.text, fonts.latin(), 30, wrap);
    EXPECT_LE(size.width, 160) << c.text;
    // The 4 pixels are slack for rounding: if one line were 40 high, three lines would need at
    // least 116.
    EXPECT_GE(size.height, oneLine.height * c.minLines - 4) << c.text;
  }
  // Without a width each paragraph stays on one line.
  EXPECT_LT(fonts.MeasureText("If you like this game", fonts.latin(), 30, {}).height, oneLine.height * 2);
}

TEST(ThaiWords, FindsTheBoundariesBetweenThaiWords) {
  ThaiWords words;
  struct Case {
    std::string text;
    std::vector<std::string> pieces;
  };
  const Case cases[] = {
      {"ซื้อได้", {"ซื้อ", "ได้"}}, {"โต๊ะวางของ", {"โต๊ะ", "วาง", "ของ"}}, {"ร้าน", {"ร้าน"}}, {"", {}}};
  for (const Case& c : cases) {
    std::vector<std::string> pieces;
    std::size_t from = 0;
    // The breaks are byte offsets into the UTF-8 text. The first case is 21 bytes long with a
    // break at 12, giving bytes 0 to 12 here and the remaining 9 after the loop.
    for (std::size_t at : words.Breaks(c.text)) {
      pieces.push_back(c.text.substr(from, at - from));
      from = at;
    }
    // The end of the text need not be reported as a break, so the last word is added here; empty
    // text adds no piece.
    if (from < c.text.size()) pieces.push_back(c.text.substr(from));
    EXPECT_EQ(pieces, c.pieces) << c.text;
  }
}

TEST(Fonts, ThaiWrapsBetweenWordsAndFillsEachLine) {
  Fonts fonts;
  ThaiWords words;
  const std::string text = "โต๊ะวางของที่แข็งแรงสำหรับร้าน วางสมุนไพรหรือยาวิเศษไว้ให้ลูกค้าซื้อได้";
  // Every place a line may end: a space, or a boundary between two Thai words.
  std::vector<std::size_t> allowed;
  std::size_t from = 0;
  // When no space is left, the end of the text counts as one; it is recorded as allowed, and the
  // step past it ends the loop.
  while (from <= text.size()) {
    const std::size_t space = std::min(text.find(' ', from), text.size());
    // Breaks counts from the start of the substring, so its offsets are shifted back to positions
    // in the whole text.
    for (std::size_t at : words.Breaks(text.substr(from, space - from))) allowed.push_back(from + at);
    allowed.push_back(space);
    from = space + 1;
  }
  for (const float width : {120.f, 200.f, 320.f}) {
    TextLayoutOptions wrap;
    wrap.wrapWidth = width;
    const auto lines = fonts.WrappedLines(text, fonts.thai(), 24, wrap);
    // A single line would leave the line-end check below with nothing to test.
    ASSERT_GT(lines.size(), 1u) << width;
    std::string joined;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      joined += lines[i];
      if (i + 1 < lines.size()) {
        // The length joined so far is the line's end as a byte offset in the text. This must come
        // before the space is put back, because the allowed offset is that of the space itself.
        EXPECT_NE(std::find(allowed.begin(), allowed.end(), joined.size()), allowed.end())
            << "line " << i << " ends inside a word at width " << width << ": " << lines[i];
        // A line that ends at a space does not carry it, so it is restored to keep later offsets
        // aligned; a break between two Thai words adds nothing.
        if (joined.size() < text.size() && text[joined.size()] == ' ') joined += ' ';
      }
      EXPECT_LE(fonts.MeasureText(lines[i], fonts.thai(), 24, {}).width, width) << lines[i];
    }
    // The offsets checked above are true positions only if the lines rebuild the text exactly,
    // which this confirms.
    EXPECT_EQ(joined, text) << "nothing lost or repeated at width " << width;
  }
}

}  // namespace
