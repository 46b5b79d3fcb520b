// The recipe book, the customer album, the settings panel and the theme chooser drawn offscreen in the
// four languages at two screen shapes (9:16 and 9:20), and the shop in each theme. The pictures are
// written to $BREWHOLLOW_SHOTS (else a temporary folder) to be looked at; the test checks that each
// panel lies whole inside the screen and that every text of it fits its rectangle in its own font.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Screen.h"
#include "engine/sdl/Fonts.h"
#include "engine/sdl/OffscreenView.h"
#include "engine/sdl/SpriteBook.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/interface/books/CustomerBox.h"
#include "game/interface/books/RecipeBox.h"
#include "game/interface/panels/UIManager.h"
#include "game/interface/settings/Setting.h"
#include "game/interface/theme/ThemeBox.h"
#include "game/simulation/spots/UpgradeManager.h"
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

class BookShots : public GameSceneFixture {
 protected:
  void TearDown() override {
    GameSceneFixture::TearDown();
    engine::Screen::Reset();
  }
  static bool OnScreen(const engine::Rect& w) {
    return w.x >= -0.5F && w.y >= -0.5F &&
           w.x + w.width <= static_cast<float>(engine::Screen::width) + 0.5F &&
           w.y + w.height <= static_cast<float>(engine::Screen::height) + 0.5F;
  }
  static bool Inside(const engine::Rect& inner, const engine::Rect& outer) {
    return inner.x >= outer.x - 0.5F && inner.y >= outer.y - 0.5F &&
           inner.x + inner.width <= outer.x + outer.width + 0.5F &&
           inner.y + inner.height <= outer.y + outer.height + 0.5F;
  }
  [[nodiscard]] engine::Rect WorldRect(const std::string& path) const {
    const auto* r = dynamic_cast<const engine::RectTransform*>(Obj(path).transform());
    if (r == nullptr) throw std::runtime_error("not an interface element: " + path);
    return r->WorldRect();
  }
  // Every shown text under the panel's frame (the scrolling lists' rows left out) fits its rectangle
  // in the face and size it is drawn with, and lies inside the frame.
  void ExpectTextsFit(engine::sdl::Fonts& fonts, const std::string& frame) const {
    const engine::Rect box = WorldRect(frame);
    for (const engine::Text* t : Obj(frame).GetComponentsInChildren<engine::Text>(false)) {
      if (t->text.empty() || t->transform()->parent()->gameObject()->name == "img") continue;
      SCOPED_TRACE(t->gameObject()->name + " \"" + t->text + "\"");
      const auto* r = dynamic_cast<const engine::RectTransform*>(t->transform());
      ASSERT_NE(r, nullptr);
      const engine::Rect w = r->WorldRect();
      EXPECT_TRUE(Inside(w, box));
      const float local = r->rect().height;
      const int px = static_cast<int>(std::lround(t->fontSize * (local > 0 ? w.height / local : 1)));
      engine::sdl::TextLayoutOptions options;
      options.wrapWidth = w.width;
      const engine::sdl::TextSize size = fonts.MeasureText(t->text, fonts.Resolve(t->font), px, options);
      EXPECT_LE(static_cast<float>(size.width), w.width + 0.5F);
      EXPECT_LE(static_cast<float>(size.height), w.height + 0.5F);
    }
  }
};

TEST_F(BookShots, ThePanelsInEveryLanguageAtBothScreenShapes) {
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
      engine::PlayerPrefs::SetString("Lang", lang);
      SaveData d = PlayedRecord();
      d.methLV = 5;
      d.visibleCustomer = {"c1", "c2", "c4"};
      d.themeInd = 3;
      WriteRecord(d);
      StartGame();
      Seconds(4);
      struct Panel {
        const char* name;
        const char* root;
        std::function<void()> open;
      };
      const std::vector<Panel> panels = {
          {"recipes", "Main/Canvas/RecipeBox", [] { Deref(ui().recipe).Show(); }},
          {"customers", "Main/Canvas/CustomerBox", [] { Deref(ui().customer).Show(); }},
          {"settings", "Main/Canvas/Setting", [] { Deref(ui().setting).Show(); }},
          {"themes", "Main/Canvas/ThemeBox", [] { Deref(Deref(gm().upgradeManager).theme).Show(); }},
      };
      for (const Panel& p : panels) {
        SCOPED_TRACE(p.name);
        p.open();
        Seconds(1);
        const std::string frame = std::string(p.root) + "/Box";
        EXPECT_TRUE(OnScreen(WorldRect(frame)));
        EXPECT_TRUE(Inside(WorldRect(frame + "/ButtonClose"), WorldRect(p.root)));
        ExpectTextsFit(fonts, frame);
        const std::string file =
            (folder / (std::string("books-") + shape.name + "-" + lang + "-" + p.name + ".png")).string();
        EXPECT_EQ(view.Shot(engine::SceneManager::active(), file), "");
        Obj(p.root).SetActive(false);
        Frames(1);
      }
    }
  }
}

TEST_F(BookShots, TheShopInEachTheme) {
  const auto sprites = engine::sdl::SpriteBook::Load(ContentFolder() + "/sprites.json");
  engine::sdl::Fonts fonts;
  const std::filesystem::path folder = ShotFolder();
  engine::Screen::width = 540;
  engine::Screen::height = 960;
  engine::sdl::OffscreenView view(sprites, fonts, 540, 960);
  WriteRecord(PlayedRecord());
  StartGame();
  Seconds(4);
  ThemeBox& chooser = Deref(Deref(gm().upgradeManager).theme);
  for (int ind = 1; ind <= chooser.ThemeCount(); ++ind) {
    SCOPED_TRACE(ind);
    chooser.Show();
    Seconds(0.5);
    Click("Main/Canvas/ThemeBox/Box/Items/Theme" + std::to_string(ind));
    chooser.Hide();
    Seconds(1.5);
    EXPECT_EQ(save().data->themeInd, ind);
    const std::string file = (folder / ("books-theme-" + std::to_string(ind) + ".png")).string();
    EXPECT_EQ(view.Shot(engine::SceneManager::active(), file), "");
  }
}

}  // namespace
}  // namespace brew
