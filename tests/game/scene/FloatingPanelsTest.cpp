// The panels that float over objects of the world, the plot panel and the cash register's panel, stay
// over their object when the window is resized while they are open, as they do when the camera moves.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "game/interface/screen/PanScreen.h"
#include "game/simulation/greenhouse/PlantUI.h"
#include "game/simulation/money/CashierUI.h"
#include "game/simulation/spots/PlantSpot.h"
#include "tests/game/scene/GameSceneFixture.h"

namespace brew {
namespace {

class FloatingPanelsTest : public testing::GameSceneFixture {
 protected:
  void TearDown() override {
    engine::Screen::Reset();
    GameSceneFixture::TearDown();
  }

  // Where the panel's pivot (the middle of its lower edge) is on the screen, in pixels.
  engine::Vector2 PivotOnScreen(const std::string& path) const {
    const auto& r = dynamic_cast<const engine::RectTransform&>(*Obj(path).transform());
    const engine::Rect rect = r.WorldRect();
    return {rect.x + rect.width * r.pivot().x, rect.y + rect.height * r.pivot().y};
  }
  static engine::Vector2 ScreenPointOf(engine::Vector3 world) {
    const engine::Vector3 p = Deref(engine::Camera::main()).WorldToScreenPoint(world);
    return {p.x, p.y};
  }
};

TEST_F(FloatingPanelsTest, AnOpenPanelStaysOverItsObjectWhenTheWindowIsResized) {
  struct Case {
    const char* name;
    const char* panel;
    std::function<void()> open;             // moves the camera to the object and opens the panel
    std::function<engine::Vector3()> over;  // the world point the panel's pivot sits on
  };
  const Case cases[] = {
      {"the plot panel", "Main/Canvas/PlantUI",
       [this] {
         Deref(gm().panCamera).SetToPlant();
         Deref(ui().plantUI).Show(&Get<PlantSpot>("Scene/Greenhouse/PlantSpot1"));
       },
       [this] { return Obj("Scene/Greenhouse/PlantSpot1").transform()->position(); }},
      {"the register's panel", "Main/Canvas/Cashier",
       [] {
         Deref(gm().panCamera).SetToShop();
         Deref(ui().cashierUI).Show();
       },
       [this] {
         const engine::Vector3 p = Obj("Scene/Shop/Counter/group/cash_register").transform()->position();
         return engine::Vector3{p.x, p.y + 1, 0};
       }},
  };
  struct Size {
    int w, h;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::Screen::width = 540;
    engine::Screen::height = 960;
    SaveData d = PlayedRecord();
    d.unlockedSpot.Set("PlantSpot1", "plot1");
    WriteRecord(d);
    StartGame();
    Seconds(4);  // play has begun
    c.open();
    Frames(2);
    ASSERT_TRUE(Shown(c.panel));
    for (const Size s : {Size{800, 960}, Size{540, 1200}, Size{1080, 2400}, Size{900, 1000}}) {
      SCOPED_TRACE(::testing::Message() << "resized to " << s.w << "x" << s.h);
      engine::Screen::width = s.w;
      engine::Screen::height = s.h;
      Frames(2);
      const engine::Vector2 pivot = PivotOnScreen(c.panel);
      const engine::Vector2 object = ScreenPointOf(c.over());
      EXPECT_NEAR(pivot.x, object.x, 1);
      EXPECT_NEAR(pivot.y, object.y, 1);
    }
    engine::SceneManager::Shutdown();
  }
}

}  // namespace
}  // namespace brew
