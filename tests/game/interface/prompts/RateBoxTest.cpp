// The rating prompt: opened by the third gem landing from sixty gems on, in the player's language; the
// rate button opens the store page and ends the prompts for good, the close button lets the count
// start again; nothing else closes it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/platform/OpenLink.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "game/interface/prompts/PromptTexts.h"
#include "game/interface/prompts/RateBox.h"
#include "tests/game/simulation/money/MoneyFixture.h"

namespace brew {
namespace {

// Follows the landing count kept in the player preference "rate" through the prompt's whole life.
// Landings from sixty gems on take it from 0 to 1 and 2, and the third sets it to -1 and opens the
// prompt. Closing puts it back to 0, while rating leaves it at -1, which stops the counting. Store
// links go to a spawner that only notes them, so no browser starts.
constexpr const char* kPrompt = "Main/Canvas/RateBox";

class RateBoxTest : public testing::MoneyFixture {
 protected:
  void SetUp() override {
    MoneyFixture::SetUp();
    // Returning true reports a successful start to the caller.
    engine::SetLinkSpawner([this](const std::vector<std::string>& argv) {
      opened.push_back(argv);
      return true;
    });
  }
  void TearDown() override {
    // The spawner captures this fixture, so it must be cleared before the fixture is gone.
    engine::SetLinkSpawner({});
    MoneyFixture::TearDown();
  }
  // A played game with this many gems shown and committed.
  void PlayWithGems(int gems) {
    SaveData d = Record();
    d.gem = d.gemTmp = gems;
    Play(d);
  }
  // One gem awarded and landed.
  void LandGem() {
    // The award is booked first and the gem sent afterwards; the wait then gives it time to land.
    data().gemTmp += 1;
    Deref(engine::Ref<Coin>(maker().CreateGem({0, 0}))).OnCollect(1);
    Seconds(1.3);
  }
  // Tests that the object exists, not that it is visible, so false means the prompt was really
  // removed.
  [[nodiscard]] bool PromptShown() const { return At(kPrompt) != nullptr; }
  static int Rate() { return engine::PlayerPrefs::GetInt("rate", 0); }

  std::vector<std::vector<std::string>> opened;
};

TEST_F(RateBoxTest, TheThirdLandingFromSixtyGemsOpensThePromptInThePlayersLanguage) {
  struct Case {
    const char* lang;
    const char* request;
  };
  for (const Case& c :
       {Case{"FR",
             "Si tu aimes ce jeu, \ndonne - lui une note de 5 étoiles pour encourager le développeur ^^"},
        Case{"TH", "ถ้าชอบเกมนี้ โปรดช่วย\nให้คะแนน 5 ดาว เพื่อเป็น\nกำลังใจให้ผู้พัฒนาหน่อยน้า ^^"},
        Case{"ES",
             "Si te gusta este juego,\npor favor, dale una calificación de 5 estrellas para animar al "
             "desarrollador ^^"},
        Case{"EN", "If you like this game,\nplease give it a 5 star rating to encourage developer ^^"},
        Case{"DE", "If you like this game,\nplease give it a 5 star rating to encourage developer ^^"}}) {
    SCOPED_TRACE(c.lang);
    // 59 is one below the limit: the first landing makes 60 and already counts, so the prompt
    // comes at 62.
    PlayWithGems(59);
    save().lang = c.lang;
    // The previous round left the preference at -1, which would keep this round from counting.
    engine::PlayerPrefs::SetInt("rate", 0);
    for (int landing = 1; landing <= 2; ++landing) {
      LandGem();
      EXPECT_EQ(Rate(), landing);
      EXPECT_FALSE(PromptShown());
    }
    LandGem();
    EXPECT_EQ(Rate(), -1);
    ASSERT_TRUE(PromptShown());
    EXPECT_TRUE(Shown(kPrompt));
    EXPECT_EQ(Get<engine::Text>(std::string(kPrompt) + "/Box/Msg").text, c.request);
    engine::SceneManager::Shutdown();
  }
}

TEST_F(RateBoxTest, ThePromptStaysUntilOneOfItsButtons) {
  PlayWithGems(70);
  // Two landings counted beforehand, so the next one opens the prompt.
  engine::PlayerPrefs::SetInt("rate", 2);
  LandGem();
  ASSERT_TRUE(PromptShown());
  Seconds(60);
  ui().HideAll();
  Frames(2);
  EXPECT_TRUE(Shown(kPrompt)) << "no time limit, and the mass hiding leaves it";
  EXPECT_EQ(Rate(), -1);
}

TEST_F(RateBoxTest, CloseCountsAgainFromZero) {
  PlayWithGems(70);
  engine::PlayerPrefs::SetInt("rate", 2);
  LandGem();
  Click(std::string(kPrompt) + "/Box/ButtonClose");
  Frames(1);
  EXPECT_FALSE(PromptShown());
  EXPECT_EQ(Rate(), 0);
  EXPECT_TRUE(opened.empty());
  // The next prompt needs the full count again.
  LandGem();
  // Two landings bring the count from 0 to 2, one short of the prompt.
  LandGem();
  EXPECT_FALSE(PromptShown());
  EXPECT_EQ(Rate(), 2);
  LandGem();
  EXPECT_TRUE(PromptShown());
  EXPECT_EQ(Rate(), -1);
}

TEST_F(RateBoxTest, RateOpensTheStorePageAndNoPromptFollows) {
  PlayWithGems(70);
  engine::PlayerPrefs::SetInt("rate", 2);
  LandGem();
  const RateBox& box = Get<RateBox>(kPrompt);
  // Copied, because the click removes the prompt and the box with it.
  const std::string store = box.url_android;
  EXPECT_TRUE(engine::IsOpenableLink(store)) << store;
  Click(std::string(kPrompt) + "/Box/ButtonRate");
  Frames(1);
  ASSERT_EQ(opened.size(), 1U);
  EXPECT_EQ(opened[0], engine::LinkOpenerArgv(store));
  EXPECT_FALSE(PromptShown());
  EXPECT_EQ(Rate(), -1);
  // If -1 were counted on, four landings would reach 3, enough for another prompt.
  for (int i = 0; i < 4; ++i) LandGem();
  EXPECT_FALSE(PromptShown());
  EXPECT_EQ(Rate(), -1);
}

TEST_F(RateBoxTest, BothButtonsInOneFrameCountTheFirstOnly) {
  PlayWithGems(70);
  engine::PlayerPrefs::SetInt("rate", 2);
  LandGem();
  RateBox& box = Get<RateBox>(kPrompt);
  // Called directly with no frame between, so the box still exists for the second call. Had Close
  // taken effect, the count would be 0 instead of -1.
  box.OK();
  box.Close();  // the prompt is already going
  Frames(1);
  EXPECT_EQ(Rate(), -1);
  EXPECT_EQ(opened.size(), 1U);
  EXPECT_FALSE(PromptShown());
}

TEST_F(RateBoxTest, AStoreLinkThatIsNoWebLinkIsNotOpened) {
  PlayWithGems(70);
  engine::PlayerPrefs::SetInt("rate", 2);
  LandGem();
  RateBox& box = Get<RateBox>(kPrompt);
  // A file link is refused before the spawner is reached, yet the prompt still goes away.
  box.url_android = "file:///etc/passwd";
  box.OK();
  Frames(1);
  EXPECT_TRUE(opened.empty());
  EXPECT_FALSE(PromptShown());
}

}  // namespace
}  // namespace brew
