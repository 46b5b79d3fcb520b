// The storage chest's strip on phones of every height, with and without a notch and a home bar: closed,
// nothing of it shows or takes a tap; open, it lies whole inside the safe area, above the footer's
// buttons.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/Screen.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRaycaster.h"
#include "game/simulation/storage/StorageManager.h"
#include "tests/game/scene/GameSceneFixture.h"

namespace brew {
namespace {

using engine::Rect;

class StorageStripTest : public testing::GameSceneFixture {
 protected:
  void TearDown() override {
    engine::Screen::Reset();
    GameSceneFixture::TearDown();
  }
  static StorageManager& chest() { return Deref(ui().storage); }
  static const engine::RectTransform& StripRect() {
    return dynamic_cast<const engine::RectTransform&>(*chest().transform());
  }
  // The part of the strip that is drawn: its rectangle cut by the masks above it and the screen.
  static Rect DrawnPart() {
    const auto* image = chest().GetComponent<engine::Graphic>();
    Rect r = Intersection(StripRect().WorldRect(), {0, 0, static_cast<float>(engine::Screen::width),
                                                    static_cast<float>(engine::Screen::height)});
    if (image != nullptr)
      if (const auto clip = image->ClipRect()) r = Intersection(r, *clip);
    return r;
  }
  // The graphic is the strip's or lies inside it.
  static bool Within(const engine::Graphic* g, const engine::Transform* strip) {
    for (const engine::Transform* t = g != nullptr ? g->transform() : nullptr; t != nullptr; t = t->parent())
      if (t == strip) return true;
    return false;
  }
  Rect ButtonRect(const std::string& name) const {
    return dynamic_cast<const engine::RectTransform&>(*Obj("Main/Canvas/Panel/Footer/" + name).transform())
        .WorldRect();
  }
};

TEST_F(StorageStripTest, ClosedItHidesWholeAndOpenItSitsInTheSafeAreaAboveTheFooter) {
  struct Case {
    int w, h;
    engine::ScreenInsets insets;
  };
  const Case cases[] = {
      {1080, 1920, {}},
      {1080, 1920, {0, 102, 0, 141}},
      {1080, 2340, {}},
      {1080, 2340, {0, 102, 0, 141}},
      {1170, 2532, {0, 102, 0, 141}},
      {1080, 2400, {}},
      {1080, 2400, {0, 102, 0, 141}},
      {1080, 2640, {0, 90, 0, 130}},
      {540, 960, {}},
      {1536, 2048, {0, 40, 0, 48}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << c.w << "x" << c.h << " insets " << c.insets.bottom << "," << c.insets.top);
    engine::Screen::width = c.w;
    engine::Screen::height = c.h;
    engine::Screen::safeAreaInsets = c.insets;
    WriteRecord(PlayedRecord());
    StartGame();
    Seconds(4);  // play has begun
    ASSERT_FALSE(chest()._show);
    const Rect closed = DrawnPart();
    EXPECT_TRUE(closed.width <= 0 || closed.height <= 0)
        << "the closed strip shows " << closed.width << " x " << closed.height << " pixels";
    // Nothing of it takes a tap on the screen either.
    const Rect onScreen =
        Intersection(StripRect().WorldRect(), {0, 0, static_cast<float>(c.w), static_cast<float>(c.h)});
    if (onScreen.width > 0 && onScreen.height > 0) {
      for (const float x : {onScreen.x + 1, onScreen.x + onScreen.width / 2, onScreen.xMax() - 1})
        for (const float y : {onScreen.y + 1, onScreen.yMax() - 1})
          EXPECT_FALSE(Within(engine::UiRaycaster::Raycast(scene(), {x, y}), chest().transform()))
              << "the closed strip takes a tap at " << x << ", " << y;
    }

    chest().Toggle();
    Seconds(0.5);  // the slide has ended
    const Rect open = StripRect().WorldRect();
    const Rect shown = DrawnPart();
    EXPECT_NEAR(shown.width * shown.height, open.width * open.height, 1) << "the open strip is cut";
    const Rect safe = engine::Screen::safeArea();
    EXPECT_GE(open.x, safe.x);
    EXPECT_LE(open.xMax(), safe.xMax());
    EXPECT_LE(open.yMax(), safe.yMax());
    for (const char* button : {"ButtonRecipe", "Brochure", "ButtonCustomer"})
      EXPECT_GE(open.y, ButtonRect(button).yMax()) << "the open strip covers " << button;
    engine::SceneManager::Shutdown();
  }
}

}  // namespace
}  // namespace brew
