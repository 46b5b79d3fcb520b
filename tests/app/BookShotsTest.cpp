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
#include "tests/app/ShotFixture.h"

namespace brew {
namespace {

using testing::kShotLanguages;
using testing::kShotShapes;
using testing::ShotFixture;
using testing::ShotFolder;
using testing::ShotShape;

class BookShots : public ShotFixture {
 protected:
};

TEST_F(BookShots, ThePanelsInEveryLanguageAtBothScreenShapes) {
  engine::sdl::Fonts fonts;
  const std::filesystem::path folder = ShotFolder("brew-panel-shots");
  EachShapeAndLanguage(
      fonts, [&](const ShotShape& shape, const char* lang, engine::sdl::OffscreenView& view) {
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
      });
}

TEST_F(BookShots, TheShopInEachTheme) {
  const auto sprites = engine::sdl::SpriteBook::Load(ContentFolder() + "/sprites.json");
  engine::sdl::Fonts fonts;
  const std::filesystem::path folder = ShotFolder("brew-panel-shots");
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
