/*
 * Drives a TypewriterText component through simulated frames and checks what it shows and when it
 * reports completion. The fixture loads a scene, puts the writer on a new object and records the
 * full text at each completion, so a test can tell which text finished and how often. Show starts
 * a text, frames or a direct Advance move it on, and SkipTypewriter ends it early. The tests then
 * compare visibleText, isTyping and the recorded completions.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/text/TypewriterText.h"
#include "engine/text/Utf8.h"
#include "tests/support/HeadlessFixture.h"

namespace {

using engine::TypewriterText;

class TypewriterTest : public brew::testing::HeadlessFixture {
 protected:
  void SetUp() override {
    HeadlessFixture::SetUp();
    LoadScene("text", [](engine::Scene&) {});
    writer = scene().CreateGameObject("message")->AddComponent<TypewriterText>();
    // The listener reads fullText at the moment it is called, so a completion that came after a
    // replacement would be recorded under the new text's name.
    writer->onTextShowed.AddListener(writer, [this] { completions.push_back(writer->fullText()); });
  }
  TypewriterText* writer = nullptr;
  std::vector<std::string> completions;  // the full text at each completion
};

// At 60 fps a letter takes 6 frames: nothing at frame 5, "H" at frame 6, "Hell" still at frame 29
// and the fifth letter at frame 30. The loop runs on to frame 120 so that a second completion
// would show up in the list.
TEST_F(TypewriterTest, TypesLetterByLetterAndCompletesOnceOnTheLastLetter) {
  writer->Show("Hello", 10);  // a letter every 0.1 s
  EXPECT_TRUE(writer->isTyping());
  EXPECT_EQ(writer->visibleText(), "");
  int lastShown = 0;
  int completedAtFrame = -1;
  for (int frame = 1; frame <= 120; ++frame) {
    Frames(1);
    EXPECT_GE(writer->visibleLetters(), lastShown);
    lastShown = writer->visibleLetters();
    if (completedAtFrame < 0 && !completions.empty()) completedAtFrame = frame;
    if (frame == 5) {
      EXPECT_EQ(writer->visibleText(), "");
    }
    if (frame == 6) {
      EXPECT_EQ(writer->visibleText(), "H");
    }
    if (frame == 29) {
      EXPECT_EQ(writer->visibleText(), "Hell");
    }
  }
  EXPECT_EQ(completedAtFrame, 30);  // 5 letters at 0.1 s on the 60 fps clock
  EXPECT_EQ(completions, (std::vector<std::string>{"Hello"}));
  EXPECT_EQ(writer->visibleText(), "Hello");
  EXPECT_FALSE(writer->isTyping());
}

TEST_F(TypewriterTest, ANewTextReplacesTheOldWhoseCompletionNeverFires) {
  writer->Show("The first message is long", 10);
  // Half a second at 10 letters a second is about 5 of the 25 letters, so the first text is still
  // being typed when it is replaced.
  Seconds(0.5);
  writer->Show("Second", 10);
  EXPECT_EQ(writer->visibleText(), "");
  Seconds(5);
  EXPECT_EQ(completions, (std::vector<std::string>{"Second"}));

  // Also when the old text had already been typed out but its frame has not come yet.
  completions.clear();
  writer->Show("ab", 1000);
  // One second at 1000 letters a second is far more than two letters need. The direct call
  // finishes "ab" without a frame, and its completion must be recorded under "ab", before "cd"
  // takes its place.
  writer->Advance(1);  // "ab" is complete here
  writer->Show("cd", 10);
  Seconds(1);
  EXPECT_EQ(completions, (std::vector<std::string>{"ab", "cd"}));
}

TEST_F(TypewriterTest, SkipShowsEverythingAndCompletesOnce) {
  writer->Show("Skip me please", 5);
  // 14 letters at 5 a second need 2.8 s, so the skip lands in the middle of the text.
  Seconds(0.5);
  ASSERT_TRUE(writer->isTyping());
  writer->SkipTypewriter();
  EXPECT_EQ(writer->visibleText(), "Skip me please");
  EXPECT_EQ(completions.size(), 1U);
  // A skip with nothing left to type must be silent, and so must the frames after it.
  writer->SkipTypewriter();
  Seconds(5);
  EXPECT_EQ(completions.size(), 1U);

  writer->Show("Before any frame", 5);
  // The skip completes the text within the call itself; no frame has run since Show.
  writer->SkipTypewriter();
  EXPECT_EQ(completions.size(), 2U);
  EXPECT_EQ(completions.back(), "Before any frame");
}

TEST_F(TypewriterTest, ACompletionHandlerMayStartTheNextText) {
  // The thank-you box types its second message from the first one's completion.
  writer->onTextShowed.AddListener(writer, [this] {
    // The fixture's listener was added first and must run first: it records "one" before this one
    // replaces the text, or it would read "two" twice. The check on "one" keeps the second
    // completion from starting "two" again.
    if (writer->fullText() == "one") writer->Show("two", 20);
  });
  writer->Show("one", 20);
  Seconds(2);
  EXPECT_EQ(completions, (std::vector<std::string>{"one", "two"}));
  EXPECT_EQ(writer->visibleText(), "two");
}

TEST_F(TypewriterTest, AnEmptyTextCompletesOnTheNextFrame) {
  writer->Show("");
  // Completion does not fire inside Show, so a caller can still finish its own setup before the
  // handler runs.
  EXPECT_TRUE(completions.empty());
  Frames(1);
  EXPECT_EQ(completions.size(), 1U);
  Frames(10);
  EXPECT_EQ(completions.size(), 1U);
}

TEST_F(TypewriterTest, TypesInRealTimeUnlessToldToFollowTheGameClock) {
  // With the game clock stopped, only real time can type the three letters. After useUnscaledTime
  // is cleared, the same second types nothing until timeScale is 1 again.
  engine::Time::timeScale = 0;
  writer->Show("abc", 10);
  Seconds(1);
  EXPECT_EQ(completions.size(), 1U);

  writer->useUnscaledTime = false;
  writer->Show("abc", 10);
  Seconds(1);
  EXPECT_EQ(writer->visibleText(), "");
  engine::Time::timeScale = 1;
  Seconds(1);
  EXPECT_EQ(completions.size(), 2U);
}

TEST_F(TypewriterTest, SpeedAsSecondsPerLetterAndAPausedObject) {
  writer->ShowWithSecondsPerLetter("abcd", 0.25F);
  // 0.55 s at 0.25 s a letter gives two letters. The 2 s spent inactive must not count; 0.5 s more
  // makes 1.05 s of typing, past the 1.0 s that the fourth letter needs.
  Seconds(0.55);
  EXPECT_EQ(writer->visibleText(), "ab");
  writer->gameObject()->SetActive(false);
  Seconds(2);
  EXPECT_EQ(writer->visibleText(), "ab");
  writer->gameObject()->SetActive(true);
  Seconds(0.5);
  EXPECT_EQ(writer->visibleText(), "abcd");
  EXPECT_EQ(completions.size(), 1U);
}

TEST_F(TypewriterTest, AHalfTypedThaiTextNeverEndsInALoneMark) {
  const std::string thai = "ถ้าชอบเกมนี้ โปรดช่วยให้คะแนน 5 ดาว ^^";
  std::vector<std::string> shown;
  writer->onVisibleTextChanged.AddListener(writer, [&](const std::string& v) { shown.push_back(v); });
  writer->Show(thai, 30);
  Seconds(5);
  ASSERT_EQ(completions.size(), 1U);
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(shown.back(), thai);
  // Marks share a letter with their base, so there must be fewer letters than code points; equal
  // counts would mean that marks are typed on their own.
  EXPECT_LT(writer->totalLetters(), static_cast<int>(engine::utf8::CountCodePoints(thai)));
  for (const std::string& v : shown) {
    // Compares bytes, so a text cut inside a multi-byte character can pass here; the check on the
    // next code point below looks at the cut itself.
    EXPECT_EQ(thai.compare(0, v.size(), v), 0) << "not a prefix: " << v;
    if (v.size() == thai.size()) continue;
    // The next code point of the full text must begin a letter of its own.
    std::size_t pos = v.size();
    const char32_t next = engine::utf8::Next(thai, pos);
    EXPECT_FALSE(engine::utf8::IsCombiningMark(next)) << "cut before a mark after: " << v;
  }
}

}  // namespace
