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
#include "tests/game/scene/GameSceneFixture.h"

namespace brew {
namespace {

std::filesystem::path ShotFolder() {
  const char* v = std::getenv("BREWHOLLOW_SHOTS");
  std::filesystem::path p = v != nullptr && *v != 0
                                ? std::filesystem::path(v)
                                : std::filesystem::temp_directory_path() / "brew-prompt-shots";
  std::filesystem::create_directories(p);
  return p;
}

class PromptShots : public testing::GameSceneFixture {
 protected:
  void TearDown() override {
    GameSceneFixture::TearDown();
    engine::ShareSheet::Install(nullptr);
    engine::Screen::Reset();
  }
  [[nodiscard]] engine::Rect WorldRect(const std::string& path) const {
    const auto* r = dynamic_cast<const engine::RectTransform*>(Obj(path).transform());
    if (r == nullptr) throw std::runtime_error("not an interface element: " + path);
    return r->WorldRect();
  }
  static bool Inside(const engine::Rect& inner, const engine::Rect& outer) {
    return inner.x >= outer.x - 0.5F && inner.y >= outer.y - 0.5F &&
           inner.x + inner.width <= outer.x + outer.width + 0.5F &&
           inner.y + inner.height <= outer.y + outer.height + 0.5F;
  }
  static engine::Rect Screen() {
    return {0, 0, static_cast<float>(engine::Screen::width), static_cast<float>(engine::Screen::height)};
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
  const auto sprites = engine::sdl::SpriteBook::Load(ContentFolder() + "/sprites.json");
  engine::sdl::Fonts fonts;
  const std::filesystem::path folder = ShotFolder();
  struct Shape {
    const char* name;
    int width, height;
  };
  for (const Shape& shape : {Shape{"9x16", 540, 960}, Shape{"9x20", 540, 1200}}) {
    engine::sdl::OffscreenView view(sprites, fonts, shape.width, shape.height);
    for (const char* lang : {"TH", "EN", "ES", "FR"}) {
      SCOPED_TRACE(std::string(shape.name) + " " + lang);
      TearDown();
      SetUp();
      engine::Screen::width = shape.width;
      engine::Screen::height = shape.height;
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
    }
  }
}

}  // namespace
}  // namespace brew
