// The theme thank-you: two typed messages in the player's language with 4 s between them, the icon with
// the second, and 6 s after the second the hand-back that removes it and lifts the input block. The
// block stays up for all of it, through a pause's save too, and comes down even when a typing never
// reports its end.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Time.h"
#include "engine/text/TypewriterText.h"
#include "engine/ui/Text.h"
#include "game/interface/prompts/PromptTexts.h"
#include "game/interface/prompts/ThankBox.h"
#include "game/interface/screen/CameraSizeScaler.h"
#include "game/interface/screen/PanScreen.h"
#include "game/state/Database.h"
#include "tests/game/scene/GameSceneFixture.h"

namespace brew {
namespace {

constexpr const char* kThanks = "Intro/Thanks";

class ThankBoxTest : public testing::GameSceneFixture {
 protected:
  void TearDown() override {
    engine::Time::timeScale = 1;
    GameSceneFixture::TearDown();
  }
  void Play() {
    WriteRecord(PlayedRecord());
    StartGame();
    Seconds(4);
  }
  // The thank-you as a theme unlock starts it: behind the input block with panning off, on the second
  // canvas, held by the hub. Its first frame has not run yet.
  ThankBox& StartThanks() {
    Deref(ui().block).SetActive(true);
    Deref(gm().panCamera).SetPanable(false);
    const CameraSizeScaler& fitter = Deref(gm().camSize);
    engine::GameObject* box = scene().Instantiate("Thanks", Deref(fitter.canvasScaler2).transform());
    gm().thank = box;
    return Deref(Deref(box).GetComponent<ThankBox>());
  }
  [[nodiscard]] bool ThanksShown() const { return At(kThanks) != nullptr; }
  [[nodiscard]] bool BlockUp() const { return Deref(ui().block).activeSelf(); }
  [[nodiscard]] bool IconShown() const { return Obj(std::string(kThanks) + "/Box/Icon").activeSelf(); }
  [[nodiscard]] std::string Title() const {
    return Get<engine::Text>(std::string(kThanks) + "/Box/Title").text;
  }
  [[nodiscard]] engine::TypewriterText& Typewriter() const {
    return Get<engine::TypewriterText>(std::string(kThanks) + "/Box/Msg");
  }
  // Runs frames until the running message is fully shown (at most a minute); the seconds it took.
  double UntilTyped() {
    double waited = 0;
    while (Typewriter().isTyping() && waited < 60) {
      Frames(1);
      waited += 1.0 / 60;
    }
    return waited;
  }
};

TEST_F(ThankBoxTest, TheMessagesFollowTheLanguageAndTheBlockLiftsSixSecondsAfterTheSecond) {
  struct Case {
    const char* lang;
    const char* title;
    DescriptionData ThanksTexts::*first;
    DescriptionData ThanksTexts::*second;
  };
  for (const Case& c : {Case{"FR", "Merci", &ThanksTexts::FR, &ThanksTexts::FR2},
                        Case{"TH", "ขอบคุณ", &ThanksTexts::TH, &ThanksTexts::TH2},
                        Case{"ES", "Gracias", &ThanksTexts::ES, &ThanksTexts::ES2},
                        Case{"EN", "Thank you", &ThanksTexts::EN, &ThanksTexts::EN2},
                        Case{"PT", "Thank you", &ThanksTexts::EN, &ThanksTexts::EN2}}) {
    SCOPED_TRACE(c.lang);
    Play();
    save().lang = c.lang;
    const ThanksTexts& texts = Deref(gm().database).thanks;
    ThankBox& box = StartThanks();
    Frames(1);
    EXPECT_EQ(Title(), c.title);
    EXPECT_EQ(Typewriter().fullText(), (texts.*c.first).desc);
    EXPECT_FALSE(IconShown());
    EXPECT_EQ(box.n, 0);
    UntilTyped();
    Frames(1);
    EXPECT_EQ(box.n, 1);
    Seconds(ThankBox::kPause - 0.1);
    EXPECT_EQ(box.n, 1) << "the pause lasts 4 s";
    EXPECT_FALSE(IconShown()) << "no icon during the pause";
    EXPECT_EQ(Typewriter().fullText(), (texts.*c.first).desc);
    Seconds(0.2);
    EXPECT_EQ(box.n, 2);
    EXPECT_EQ(Typewriter().fullText(), (texts.*c.second).desc);
    EXPECT_TRUE(IconShown());
    UntilTyped();
    const int unlocks = CountSfx("unlock");
    Seconds(ThankBox::kLinger - 0.1);
    EXPECT_TRUE(ThanksShown()) << "the hand-back waits 6 s after the second message";
    EXPECT_TRUE(BlockUp());
    EXPECT_FALSE(Deref(gm().panCamera).panable());
    Seconds(0.2);
    EXPECT_FALSE(ThanksShown());
    EXPECT_FALSE(gm().thank);
    EXPECT_FALSE(BlockUp());
    EXPECT_TRUE(Deref(gm().panCamera).panable());
    EXPECT_EQ(CountSfx("unlock"), unlocks + 1);
    engine::SceneManager::Shutdown();
  }
}

TEST_F(ThankBoxTest, AThemeUnlockKeepsTheBlockUpUntilTheThankYouHandsBack) {
  Play();
  save().lang = "FR";
  const auto entry = Deref(gm().database).catalog.Share("unlock_theme_day");
  ASSERT_NE(entry, nullptr);
  gm().UnlockObject(*entry);
  Frames(1);
  ASSERT_TRUE(ThanksShown());
  EXPECT_EQ(gm().thank.get(), At(kThanks));
  EXPECT_EQ(Title(), "Merci");
  EXPECT_TRUE(BlockUp());
  // The first message, the pause, the second message: the block stays up throughout.
  UntilTyped();
  Seconds(ThankBox::kPause + 0.1);
  EXPECT_TRUE(BlockUp());
  UntilTyped();
  Seconds(ThankBox::kLinger - 0.1);
  EXPECT_TRUE(BlockUp());
  Seconds(0.2);
  EXPECT_FALSE(ThanksShown());
  EXPECT_FALSE(BlockUp());
  EXPECT_TRUE(Deref(gm().panCamera).panable());
}

TEST_F(ThankBoxTest, TheSecondMessageTakesTheLanguageOfItsMoment) {
  Play();
  save().lang = "EN";
  ThankBox& box = StartThanks();
  Frames(1);
  UntilTyped();
  save().lang = "ES";  // changed during the pause
  Seconds(ThankBox::kPause + 0.1);
  EXPECT_EQ(box.n, 2);
  EXPECT_EQ(Typewriter().fullText(), Deref(gm().database).thanks.ES2.desc);
}

TEST_F(ThankBoxTest, TheThankYouRunsInRealTimeWhileGameTimeStands) {
  Play();
  ThankBox& box = StartThanks();
  engine::Time::timeScale = 0;
  Frames(1);
  UntilTyped();
  Seconds(ThankBox::kPause + 0.1);
  EXPECT_EQ(box.n, 2);
  UntilTyped();
  Seconds(ThankBox::kLinger + 0.1);
  EXPECT_FALSE(ThanksShown());
  EXPECT_FALSE(BlockUp());
}

TEST_F(ThankBoxTest, ATypingThatNeverReportsItsEndStillEndsTheThankYou) {
  struct Case {
    const char* name;
    void (*spoil)(ThankBox&);
  };
  for (const Case& c :
       {Case{"the typewriter stopped", [](ThankBox& b) { Deref(b.text).SetEnabled(false); }},
        Case{"no typewriter", [](ThankBox& b) { b.text = nullptr; }}, Case{"empty messages", [](ThankBox& b) {
                                                                             b.EN.desc.clear();
                                                                             b.EN2.desc.clear();
                                                                           }}}) {
    SCOPED_TRACE(c.name);
    Play();
    ThankBox& box = StartThanks();
    c.spoil(box);
    // The longest the two messages' waits can take: their letters at the typewriter's speed and the
    // grace each, the pause and the hand-back's wait.
    const float letters = static_cast<float>(box.EN.desc.size() + box.EN2.desc.size());
    const float bound = letters / 30 + 2 * ThankBox::kTypingGrace + ThankBox::kPause + ThankBox::kLinger + 1;
    Seconds(bound);
    EXPECT_FALSE(ThanksShown());
    EXPECT_FALSE(BlockUp());
    EXPECT_TRUE(Deref(gm().panCamera).panable());
    engine::SceneManager::Shutdown();
  }
}

TEST_F(ThankBoxTest, APauseSaveDuringTheThankYouLeavesTheBlockUp) {
  Play();
  ThankBox& box = StartThanks();
  Frames(1);
  UntilTyped();
  Seconds(1);
  ASSERT_EQ(box.n, 1);
  std::filesystem::remove(dir / kSaveFileName);
  engine::SceneManager::SendApplicationPause(true);
  engine::SceneManager::SendApplicationPause(false);
  Frames(1);
  EXPECT_TRUE(SaveFileExists()) << "the pause saved";
  EXPECT_TRUE(BlockUp());
  EXPECT_TRUE(ThanksShown());
  EXPECT_FALSE(Deref(gm().panCamera).panable());
  Seconds(ThankBox::kPause);
  EXPECT_EQ(box.n, 2) << "the sequence goes on after the save";
  UntilTyped();
  Seconds(ThankBox::kLinger + 0.1);
  EXPECT_FALSE(ThanksShown());
  EXPECT_FALSE(BlockUp());
}

TEST_F(ThankBoxTest, RemoveThanksWithoutAThankYouDoesNothing) {
  Play();
  Deref(ui().block).SetActive(true);
  Deref(gm().panCamera).SetPanable(false);
  const int unlocks = CountSfx("unlock");
  gm().RemoveThanks();
  Frames(1);
  EXPECT_TRUE(BlockUp()) << "the block belongs to whatever put it up";
  EXPECT_FALSE(Deref(gm().panCamera).panable());
  EXPECT_EQ(CountSfx("unlock"), unlocks);
}

}  // namespace
}  // namespace brew
