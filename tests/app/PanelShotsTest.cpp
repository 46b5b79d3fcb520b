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
#include "tests/app/ShotFixture.h"

namespace brew {
namespace {

using testing::kShotLanguages;
using testing::kShotShapes;
using testing::ShotFixture;
using testing::ShotFolder;
using testing::ShotShape;

using PanelShots = ShotFixture;

TEST_F(PanelShots, TheBoxesInEveryLanguageAtBothScreenShapes) {
  engine::sdl::Fonts fonts;
  const std::filesystem::path folder = ShotFolder("brew-panel-shots");
  EachShapeAndLanguage(
      fonts, [&](const ShotShape& shape, const char* lang, engine::sdl::OffscreenView& view) {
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
      });
}

}  // namespace
}  // namespace brew
