// The rating prompt, the theme thank-you (its first message, then its second with the icon) and the
// share's notice drawn offscreen in the four languages and at two screen shapes.
// The pictures are written to $BREWHOLLOW_SHOTS (else a temporary folder) to be looked at; the test
// checks that each box lies whole inside the screen with its words inside its frame.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/Screen.h"
#include "engine/platform/ShareSheet.h"
#include "engine/sdl/Fonts.h"
#include "engine/sdl/OffscreenView.h"
#include "engine/sdl/SpriteBook.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/text/TypewriterText.h"
#include "engine/ui/RectTransform.h"
#include "game/interface/prompts/ThankBox.h"
#include "game/simulation/money/Coin.h"
#include "game/simulation/money/ProductManager.h"
#include "game/state/ContentLoader.h"
#include "game/state/Database.h"
#include "tests/app/ShotFixture.h"

namespace brew {
namespace {

using testing::kShotLanguages;
using testing::kShotShapes;
using testing::ShotFixture;
using testing::ShotFolder;
using testing::ShotShape;

class PromptShots : public ShotFixture {
 protected:
  void TearDown() override {
    ShotFixture::TearDown();
    engine::ShareSheet::Install(nullptr);
  }
  void Play(const char* lang) {
    engine::PlayerPrefs::SetString("Lang", lang);
    SaveData d = PlayedRecord();
    d.gem = d.gemTmp = 70;
    WriteRecord(d);
    StartGame();
    Seconds(4);
  }
  void UntilTyped(const std::string& msg) {
    auto& typewriter = Get<engine::TypewriterText>(msg);
    for (int i = 0; i < 60 * 60 && typewriter.isTyping(); ++i) Frames(1);
  }
};

TEST_F(PromptShots, ThePromptsInEveryLanguageAtBothScreenShapes) {
  engine::sdl::Fonts fonts;
  const std::filesystem::path folder = ShotFolder("brew-prompt-shots");
  EachShapeAndLanguage(
      fonts, [&](const ShotShape& shape, const char* lang, engine::sdl::OffscreenView& view) {
        Play(lang);
        const auto shot = [&](const char* what) {
          const std::string file =
              (folder / (std::string("prompts-") + shape.name + "-" + lang + "-" + what + ".png")).string();
          EXPECT_EQ(view.Shot(engine::SceneManager::active(), file), "");
        };

        // The rating prompt, opened by the gem landing that reaches the count.
        engine::PlayerPrefs::SetInt("rate", 2);
        Deref(save().data).gemTmp += 1;
        Deref(engine::Ref<Coin>(Deref(gm().productManager).CreateGem({0, 0}))).OnCollect(1);
        Seconds(1.5);
        EXPECT_TRUE(Inside(WorldRect("Main/Canvas/RateBox/Box"), Screen()));
        EXPECT_TRUE(Inside(WorldRect("Main/Canvas/RateBox/Box/Msg"), WorldRect("Main/Canvas/RateBox/Box")));
        shot("rate");
        Click("Main/Canvas/RateBox/Box/ButtonClose");
        Frames(1);

        // The theme thank-you from a theme unlock.
        gm().UnlockObject(*Deref(gm().database).catalog.Share("unlock_theme_day"));
        Frames(1);
        const std::string box = "Intro/Thanks/Box";
        EXPECT_TRUE(Inside(WorldRect(box), Screen()));
        for (const char* part : {"/Title", "/Msg", "/Icon"})
          EXPECT_TRUE(Inside(WorldRect(box + part), WorldRect(box)));
        UntilTyped(box + "/Msg");
        shot("thanks-first");
        Seconds(ThankBox::kPause + 0.1);
        UntilTyped(box + "/Msg");
        shot("thanks-second");
        Seconds(ThankBox::kLinger + 0.1);

        // The share's notice, after the share.
        Click("Main/Canvas/Panel/Top/ButtonShare");
        EXPECT_TRUE(Inside(WorldRect("Main/Canvas/ShareBox"), Screen()));
        shot("share-notice");
      });
}

}  // namespace
}  // namespace brew
