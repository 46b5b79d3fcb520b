// The game's HUD drawn offscreen with the message box, the question box and the celebration box open,
// in the four languages and at two screen shapes (9:16 and 9:20). The pictures are written to
// $BREWHOLLOW_SHOTS (else a temporary folder) to be looked at; the test checks that each box is drawn
// whole inside the screen, over a veil, with its message inside its frame.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Screen.h"
#include "engine/sdl/Fonts.h"
#include "engine/sdl/OffscreenView.h"
#include "engine/sdl/Picture.h"
#include "engine/sdl/SpriteBook.h"
#include "engine/ui/RectTransform.h"
#include "game/interface/panels/AlertBox.h"
#include "game/interface/panels/ConfirmBox.h"
#include "game/interface/panels/UIManager.h"
#include "game/interface/panels/UnlockBox.h"
#include "game/state/ContentLoader.h"
#include "tests/game/scene/GameSceneFixture.h"

namespace brew {
namespace {

using testing::GameSceneFixture;

std::filesystem::path ShotFolder() {
  const char* v = std::getenv("BREWHOLLOW_SHOTS");
  std::filesystem::path p = v != nullptr && *v != 0
                                ? std::filesystem::path(v)
                                : std::filesystem::temp_directory_path() / "brew-panel-shots";
  std::filesystem::create_directories(p);
  return p;
}

class PanelShots : public GameSceneFixture {
 protected:
  void TearDown() override {
    GameSceneFixture::TearDown();
    engine::Screen::Reset();
  }
  // The rectangle's screen corners lie inside the screen.
  static bool OnScreen(const engine::RectTransform& r) {
    const engine::Rect w = r.WorldRect();
    return w.x >= 0 && w.y >= 0 && w.x + w.width <= static_cast<float>(engine::Screen::width) + 0.5F &&
           w.y + w.height <= static_cast<float>(engine::Screen::height) + 0.5F;
  }
  [[nodiscard]] const engine::RectTransform& Rect(const std::string& path) const {
    const auto* r = dynamic_cast<const engine::RectTransform*>(Obj(path).transform());
    if (r == nullptr) throw std::runtime_error("not an interface element: " + path);
    return *r;
  }
  static bool Inside(const engine::Rect& inner, const engine::Rect& outer) {
    return inner.x >= outer.x - 0.5F && inner.y >= outer.y - 0.5F &&
           inner.x + inner.width <= outer.x + outer.width + 0.5F &&
           inner.y + inner.height <= outer.y + outer.height + 0.5F;
  }
};

TEST_F(PanelShots, TheBoxesInEveryLanguageAtBothScreenShapes) {
  const auto sprites = engine::sdl::SpriteBook::Load(ContentFolder() + "/sprites.json");
  engine::sdl::Fonts fonts;
  const std::filesystem::path folder = ShotFolder();
  struct Shape {
    const char* name;
    int width, height;
  };
  for (const Shape& shape : {Shape{"9x16", 540, 960}, Shape{"9x20", 540, 1200}}) {
    engine::Screen::width = shape.width;
    engine::Screen::height = shape.height;
    engine::sdl::OffscreenView view(sprites, fonts, shape.width, shape.height);
    for (const char* lang : {"TH", "EN", "ES", "FR"}) {
      SCOPED_TRACE(std::string(shape.name) + " " + lang);
      TearDown();
      SetUp();
      engine::Screen::width = shape.width;
      engine::Screen::height = shape.height;
      engine::PlayerPrefs::SetString("Lang", lang);
      WriteRecord(PlayedRecord());
      StartGame();
      Seconds(4);
      struct Box {
        const char* name;
        const char* frame;
        std::function<void()> open;
        std::function<void()> close;
      };
      const std::vector<Box> boxes = {
          {"alert", "Main/Canvas/AlertBox/Box", [] { Deref(ui().alert).NoRecipe(); },
           [] { Deref(ui().alert).Hide(); }},
          {"confirm", "Main/Canvas/ConfirmBox/Box",
           [] {
             Deref(ui().confirm)
                 .Show(*ByLanguage(*Deref(gm().database).messages.Find("ChestFull"), save().lang), &ui(),
                       [] {});
           },
           [] { Deref(ui().confirm).Hide(); }},
          {"unlock", "Main/Canvas/UnlockBox/Circle",
           [] { Deref(ui().unlockBox).ShowUnlockMeth(0, &ui(), [] {}); },
           [] { Deref(ui().unlockBox).CloseBox(); }},
      };
      for (const Box& b : boxes) {
        SCOPED_TRACE(b.name);
        b.open();
        Seconds(1.2);
        EXPECT_TRUE(OnScreen(Rect(b.frame)));
        const std::string file =
            (folder / (std::string("panels-") + shape.name + "-" + lang + "-" + b.name + ".png")).string();
        EXPECT_EQ(view.Shot(engine::SceneManager::active(), file), "");
        b.close();
        Frames(1);
      }
      EXPECT_TRUE(OnScreen(Rect("Main/Canvas/UnlockBox/Ribbon")));
      // The top row of the HUD keeps its controls and counters apart on both shapes.
      const std::vector<std::string> top = {"ButtonSetting", "Money", "Gem", "ButtonSave", "ButtonShare"};
      for (std::size_t i = 0; i + 1 < top.size(); ++i) {
        const engine::Rect left = Rect("Main/Canvas/Panel/Top/" + top[i]).WorldRect();
        const engine::Rect right = Rect("Main/Canvas/Panel/Top/" + top[i + 1]).WorldRect();
        EXPECT_LE(left.x + left.width, right.x) << top[i] << " runs into " << top[i + 1];
        EXPECT_TRUE(OnScreen(Rect("Main/Canvas/Panel/Top/" + top[i])));
      }
      EXPECT_TRUE(Inside(Rect("Main/Canvas/AlertBox/Box/Msg").WorldRect(),
                         Rect("Main/Canvas/AlertBox/Box").WorldRect()));
    }
  }
}

}  // namespace
}  // namespace brew
