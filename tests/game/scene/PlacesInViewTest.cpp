// Every place of the three areas that the player taps or looks at (the furniture, the decorations the
// catalog sells, the goods and their price tags, the plots and their herbs, the tap boxes) is on screen
// and clear of the HUD's controls, at every portrait shape of the aspect table (content/screen.json),
// with and without a phone's safe area. On phone shapes each area's own view shows all of its places; on
// squatter screens, where an area is taller than the view, the player reaches each place by dragging.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Screen.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/input/TouchCamera.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RectTransform.h"
#include "game/interface/screen/CameraSizeScaler.h"
#include "game/interface/screen/PanScreen.h"
#include "game/simulation/greenhouse/PlantUI.h"
#include "game/simulation/money/CashierUI.h"
#include "game/simulation/spots/PlantSpot.h"
#include "game/simulation/spots/UpgradedSpot.h"
#include "game/state/ContentLoader.h"
#include "game/state/Database.h"
#include "tests/game/scene/GameSceneFixture.h"

namespace brew {
namespace {

using engine::Rect;
using engine::Vector3;

// Phones are this narrow or narrower; they show a whole area at once.
constexpr float kPhoneAspect = 0.6F;

// A portrait screen of one aspect of the table, 1080 pixels wide.
struct Shape {
  std::string group;
  float aspect;
  int w, h;
};

// The narrowest and the widest portrait aspect of each group of the table: a group's fitting is one
// canvas scale and one camera size, so what fits at both of its ends fits between them.
std::vector<Shape> PortraitShapes() {
  std::vector<Shape> out;
  for (const CameraSizeScaler::Group& g : CameraSizeScaler::Groups()) {
    float lo = 1, hi = 0;
    for (int i = 0; i < g.count; ++i)
      if (const float a = g.constants[static_cast<std::size_t>(i)]; a < 1)
        lo = std::min(lo, a), hi = std::max(hi, a);
    const auto add = [&](float a) {
      out.push_back({std::string(g.id), a, 1080, static_cast<int>(std::lround(1080 / a))});
    };
    if (hi == 0) continue;  // no portrait shape in the group
    add(lo);
    if (hi != lo) add(hi);
  }
  return out;
}

// The safe area of a device of the shape: a phone's notch at the top and its home bar at the bottom,
// as wide as the screen makes them; a tablet's status bar and home indicator.
engine::ScreenInsets DeviceInsets(const Shape& s) {
  const auto w = static_cast<float>(s.w), h = static_cast<float>(s.h);
  if (s.aspect <= kPhoneAspect) return {0, std::round(0.0944F * w), 0, std::round(0.1306F * w)};
  return {0, std::round(0.02F * h), 0, std::round(0.024F * h)};
}

// Where a place lies, and what it is.
struct Place {
  std::string what;
  Rect world;
};

Rect FromBounds(const engine::Bounds& b) {
  return {b.center.x - b.extents.x, b.center.y - b.extents.y, b.extents.x * 2, b.extents.y * 2};
}

Rect Around(const std::array<Vector3, 4>& corners) {
  float x0 = corners[0].x, y0 = corners[0].y, x1 = x0, y1 = y0;
  for (const Vector3& c : corners) {
    x0 = std::min(x0, c.x), y0 = std::min(y0, c.y);
    x1 = std::max(x1, c.x), y1 = std::max(y1, c.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

bool Overlap(const Rect& a, const Rect& b) {
  return a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax();
}

bool Inside(const Rect& inner, const Rect& outer, float slack = 0.5F) {
  return inner.x >= outer.x - slack && inner.y >= outer.y - slack && inner.xMax() <= outer.xMax() + slack &&
         inner.yMax() <= outer.yMax() + slack;
}

std::string Text(const Rect& r) {
  std::ostringstream s;
  s << "[" << r.x << ", " << r.y << " .. " << r.xMax() << ", " << r.yMax() << "]";
  return s.str();
}

std::string PathBelow(const engine::GameObject* g, const engine::GameObject* root) {
  std::string path = g->name;
  for (const engine::Transform* t = g->transform()->parent(); t != nullptr && t->gameObject() != root;
       t = t->parent())
    path = t->gameObject()->name + "/" + path;
  return path;
}

class PlacesInViewTest : public testing::GameSceneFixture {
 protected:
  static constexpr const char* kAreas[] = {"Shop", "Apothecary", "Greenhouse"};

  void TearDown() override {
    engine::Screen::Reset();
    GameSceneFixture::TearDown();
  }

  // Everything the catalog sells in its place, every table stocked, the potion tables full, a batch
  // brewing, the plots grown but one.
  static SaveData FullRecord() {
    SaveData d = PlayedRecord();
    const ContentTables content = LoadContent(ContentFolder());
    for (const auto& [name, entry] : content.catalog)
      if (!entry.spotName.empty() && entry.item) d.unlockedSpot.Set(entry.spotName, entry.item->name);
    for (int i = 1; i <= 12; ++i)
      d.itemTable.Set("TableSpot" + std::to_string(i), i % 2 == 0 ? "potion_red_1" : "herb1");
    for (const char* table : {"PotionTableSpot1", "PotionTableSpot2"})
      d.potionTable.Set(table, std::vector<std::string>(8, "potion_green_1"));
    d.meth.emplace_back("potion_green_1", 100);
    d.bottles = 22;
    for (int i = 1; i <= 10; ++i) {
      PlotData& p = d.plot["PlantSpot" + std::to_string(i)];
      p.growStep = i == 1 ? 0 : 3;
      p.tree =
          i == 1 ? std::vector<std::string>{"", "", ""} : std::vector<std::string>{"herb1", "herb2", "herb1"};
    }
    return d;
  }

  void StartOn(const Shape& s, engine::ScreenInsets insets) {
    engine::Screen::width = s.w;
    engine::Screen::height = s.h;
    engine::Screen::safeAreaInsets = insets;
    WriteRecord(FullRecord());
    StartGame();
    Seconds(1.5);  // the layout is replayed a second after the record loads
  }

  // The screen rectangles of the HUD's controls: the top bar's, the side column's and the footer's.
  std::vector<Place> HudControls() const {
    std::vector<Place> out;
    for (const char* bar : {"Top", "Buttons", "Footer"}) {
      engine::Transform* t = Obj(std::string("Main/Canvas/Panel/") + bar).transform();
      for (engine::Transform* c : t->children()) {
        const auto* r = dynamic_cast<const engine::RectTransform*>(c);
        if (r != nullptr && c->gameObject()->activeSelf())
          out.push_back({c->gameObject()->name, r->WorldRect()});
      }
    }
    return out;
  }

  // The places of one area in world units: every drawn thing of its spots but the floor and the wall,
  // and every tap box.
  std::vector<Place> PlacesOf(const std::string& area) const {
    std::vector<Place> out;
    engine::GameObject& root = Obj("Scene/" + area);
    for (engine::Transform* c : root.transform()->children()) {
      engine::GameObject* spot = c->gameObject();
      if (spot->GetComponent<UpgradedSpot>() == nullptr || spot->name == "FloorSpot" ||
          spot->name == "WallSpot")
        continue;
      for (auto* r : spot->GetComponentsInChildren<engine::SpriteRenderer>(false))
        if (r->enabled() && !r->sprite.empty() && r->gameObject()->activeInHierarchy())
          out.push_back({PathBelow(r->gameObject(), &root), FromBounds(r->bounds())});
    }
    for (auto* b : root.GetComponentsInChildren<engine::BoxCollider2D>(false))
      if (b->enabled() && b->gameObject()->activeInHierarchy())
        out.push_back({PathBelow(b->gameObject(), &root) + " (tap box)", Around(b->WorldCorners())});
    return out;
  }

  static Rect OnScreen(const engine::Camera& cam, const Rect& world) {
    const Vector3 a = cam.WorldToScreenPoint({world.x, world.y, 0});
    const Vector3 b = cam.WorldToScreenPoint({world.xMax(), world.yMax(), 0});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
  }

  // Why the place cannot be seen whole and tapped with the camera where it is; empty when it can.
  static std::string Blocked(const engine::Camera& cam, const Place& p, const std::vector<Place>& hud) {
    const Rect r = OnScreen(cam, p.world);
    if (!Inside(r, engine::Screen::safeArea())) return "cut by the screen's safe edge at " + Text(r);
    for (const Place& c : hud)
      if (Overlap(r, c.world)) return "under " + c.what + " " + Text(c.world) + " at " + Text(r);
    return {};
  }

  // Moves the camera to an area's view and lets the touch camera keep it in its boundary.
  void ViewArea(const std::string& area) {
    PanScreen& pan = Deref(gm().panCamera);
    if (area == "Shop") pan.SetToShop();
    if (area == "Apothecary") pan.SetToPot();
    if (area == "Greenhouse") pan.SetToPlant();
    Frames(1);
  }

  // The places of the other areas show at most under the top bar's or the footer's band.
  void ExpectNoOtherAreaInView(const engine::Camera& cam, const std::string& area) const {
    float topBand = static_cast<float>(engine::Screen::height), footerBand = 0;
    for (engine::Transform* c : Obj("Main/Canvas/Panel/Top").transform()->children())
      topBand = std::min(topBand, dynamic_cast<const engine::RectTransform&>(*c).WorldRect().y);
    for (engine::Transform* c : Obj("Main/Canvas/Panel/Footer").transform()->children())
      footerBand = std::max(footerBand, dynamic_cast<const engine::RectTransform&>(*c).WorldRect().yMax());
    const Rect screen{0, 0, static_cast<float>(engine::Screen::width),
                      static_cast<float>(engine::Screen::height)};
    for (const char* other : kAreas) {
      if (other == area) continue;
      for (const Place& p : PlacesOf(other)) {
        const Rect r = Intersection(OnScreen(cam, p.world), screen);
        if (r.width <= 0 || r.height <= 0) continue;
        EXPECT_TRUE(r.y >= topBand || r.yMax() <= footerBand)
            << other << "/" << p.what << " shows in the view of the " << area << " at " << Text(r);
      }
    }
  }

  // The panels that open over a plot or the register lie whole inside the safe area, in the area's view.
  void ExpectFloatingPanelsOnScreen(const std::string& area) {
    const Rect safe = engine::Screen::safeArea();
    const auto rectOf = [this](const char* path) {
      return dynamic_cast<const engine::RectTransform&>(*Obj(path).transform()).WorldRect();
    };
    if (area == "Greenhouse") {
      PlantUI& panel = Deref(ui().plantUI);
      for (int i = 1; i <= 10; ++i) {
        panel.Show(&Get<PlantSpot>("Scene/Greenhouse/PlantSpot" + std::to_string(i)));
        Frames(1);
        const Rect r = rectOf("Main/Canvas/PlantUI");
        EXPECT_TRUE(Inside(r, safe)) << "the plot panel over PlantSpot" << i << " at " << Text(r);
        panel.Hide();
      }
    }
    if (area == "Shop") {
      CashierUI& panel = Deref(ui().cashierUI);
      panel.Show();
      Frames(1);
      const Rect r = rectOf("Main/Canvas/Cashier");
      EXPECT_TRUE(Inside(r, safe)) << "the register's panel at " << Text(r);
      panel.Hide();
    }
  }

  // The camera positions the player can drag to at the fitted zoom, a tenth of a unit apart.
  static std::vector<engine::Vector2> ReachablePositions(const engine::Camera& cam) {
    const Rect b = cam.GetComponent<engine::TouchCamera>()->boundary;
    const float hw = cam.viewWidth() / 2, hh = cam.viewHeight() / 2;
    const float x0 = std::min(b.x + hw, b.x + b.width / 2), x1 = std::max(b.xMax() - hw, b.x + b.width / 2);
    const float y0 = b.y + hh, y1 = b.yMax() - hh;
    std::vector<engine::Vector2> out;
    for (float y = y0; y <= y1 + 1e-3F; y += 0.1F)
      for (float x : {x0, (x0 + x1) / 2, x1}) out.push_back({x, y});
    return out;
  }
};

TEST_F(PlacesInViewTest, EveryPlaceIsOnScreenAndClearOfTheHudInItsAreaAtEveryShape) {
  for (const Shape& s : PortraitShapes()) {
    for (const bool inset : {false, true}) {
      SCOPED_TRACE(::testing::Message()
                   << s.group << " " << s.w << "x" << s.h << (inset ? " with a device's safe area" : ""));
      StartOn(s, inset ? DeviceInsets(s) : engine::ScreenInsets{});
      engine::Camera& cam = Deref(engine::Camera::main());
      const std::vector<Place> hud = HudControls();
      ASSERT_GE(hud.size(), 12U);
      // Phones show a whole area at once: its view must show each place. Squatter screens show a part
      // of an area, and the player drags to the rest.
      const bool wholeArea = s.aspect <= kPhoneAspect;
      for (const char* area : kAreas) {
        ViewArea(area);
        const std::vector<Place> places = PlacesOf(area);
        ASSERT_FALSE(places.empty()) << area;
        if (wholeArea) {
          for (const Place& p : places) {
            const std::string why = Blocked(cam, p, hud);
            EXPECT_TRUE(why.empty()) << area << "/" << p.what << " in the area's view: " << why;
          }
          ExpectNoOtherAreaInView(cam, area);
          ExpectFloatingPanelsOnScreen(area);
          continue;
        }
        const Vector3 home = cam.transform()->position();
        const std::vector<engine::Vector2> positions = ReachablePositions(cam);
        for (const Place& p : places) {
          bool reached = false;
          for (std::size_t i = 0; i < positions.size() && !reached; ++i) {
            cam.transform()->SetPosition({positions[i].x, positions[i].y, home.z});
            reached = Blocked(cam, p, hud).empty();
          }
          cam.transform()->SetPosition(home);
          EXPECT_TRUE(reached) << area << "/" << p.what
                               << " is clear of the HUD at no camera position: " << Blocked(cam, p, hud)
                               << " from the area's view";
        }
      }
      engine::SceneManager::Shutdown();
    }
  }
}

// Each area's places stand on its own floor: none reaches over the backdrop of another area.
TEST_F(PlacesInViewTest, EveryPlaceStandsInItsOwnAreaClearOfTheOthers) {
  StartOn({"16:9", 0.5625F, 1080, 1920}, {});
  for (const char* area : kAreas) {
    const Rect own =
        FromBounds(Get<engine::SpriteRenderer>(std::string("Scene/") + area + "/Backdrop").bounds());
    for (const Place& p : PlacesOf(area)) {
      EXPECT_TRUE(Inside(p.world, own, 0))
          << area << "/" << p.what << " at " << Text(p.world) << " leaves its area";
      for (const char* other : kAreas) {
        if (std::string(other) == area) continue;
        const Rect theirs =
            FromBounds(Get<engine::SpriteRenderer>(std::string("Scene/") + other + "/Backdrop").bounds());
        EXPECT_FALSE(Overlap(p.world, theirs))
            << area << "/" << p.what << " at " << Text(p.world) << " reaches over the " << other;
      }
    }
  }
}

}  // namespace
}  // namespace brew
