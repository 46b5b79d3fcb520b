// The witch's errands from one area to another on the screen shapes the game fits itself to: wherever
// she stands and wherever the camera looks (an area button's view, or a view dragged between two areas),
// she walks to the place she was sent to and its work starts only once she stands there.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Screen.h"
#include "engine/nav/NavArea.h"
#include "engine/nav/Pathfinding.h"
#include "engine/render/SpriteRenderer.h"
#include "game/interface/screen/PanScreen.h"
#include "game/simulation/apothecary/ApothecaryManager.h"
#include "game/simulation/spots/Counter.h"
#include "game/simulation/spots/PotSpot.h"
#include "game/simulation/spots/PotionTableSpot.h"
#include "tests/game/simulation/greenhouse/GreenhouseFixture.h"
#include "tests/support/LogMentions.h"

namespace brew {
namespace {

using testing::GreenhouseFixture;

enum class Area { Shop, Pot, Plant };

const char* AreaName(Area a) {
  switch (a) {
    case Area::Shop:
      return "shop";
    case Area::Pot:
      return "apothecary";
    case Area::Plant:
      return "greenhouse";
  }
  return "?";
}

// A work place: the command that sends her there, its marker, its area, and whether its work has run.
struct Place {
  std::string name;
  Area area;
  std::function<PointTarget*()> target;
  std::function<void()> send;
  std::function<bool()> worked;
};

class WitchErrandsTest : public GreenhouseFixture {
 protected:
  void TearDown() override {
    engine::Screen::Reset();
    GreenhouseFixture::TearDown();
  }

  // Every plot, the pot, both potion tables and the rack placed; the chest holds one good only, so that
  // the pot's work is first the message that no recipe can be brewed, and has room for the potions
  // collected.
  void StartOn(int w, int h) {
    engine::Screen::width = w;
    engine::Screen::height = h;
    SaveData d = ChestOf(Garden(10), {ItemSlotData("herb1", 3), ItemSlotData("", 1), ItemSlotData("", 1)});
    d.unlockedSpot.Set("PotSpot", "pot1");
    d.unlockedSpot.Set("PotionTableSpot1", "potiontable1");
    d.unlockedSpot.Set("PotionTableSpot2", "potiontable1");
    d.unlockedSpot.Set("BottleSpot", "bottlerack1");
    Play(d);
    StopMole();
  }

  static PotSpot& pot() { return Deref(Deref(gm().apothecaryManager).pot); }
  static PotionTableSpot& table(int i) {
    return Deref(Deref(gm().apothecaryManager).potionTable.at("PotionTableSpot" + std::to_string(i)));
  }
  static PointTarget* CounterTarget() { return Deref(shop().counter).target.get(); }
  [[nodiscard]] int NoRecipeTold() const { return testing::Mentions(*log, "Apothecary message: NoRecipe"); }

  std::vector<Place> Places() {
    std::vector<Place> out;
    for (const int i : {1, 10}) {
      out.push_back({"plot " + std::to_string(i), Area::Plant, [this, i] { return plot(i).target.get(); },
                     [this, i] { witch().GoToPlantSpot(&plot(i)); }, [this] { return PanelShown(); }});
    }
    out.push_back({"the pot", Area::Pot, [] { return pot().target.get(); },
                   [this] {
                     toldAtSend_ = NoRecipeTold();
                     batchesAtSend_ = data().meth.size();
                     witch().GoToPotSpot(&pot());
                   },
                   // Batches queued, or none and the player told so.
                   [this] { return NoRecipeTold() > toldAtSend_ || data().meth.size() != batchesAtSend_; }});
    out.push_back({"potion table 2", Area::Pot, [] { return table(2).target.get(); },
                   [] {
                     table(2).AddPotion("potion_red_1");
                     witch().GoToPotionTableSpot(&table(2));
                   },
                   [] { return table(2)._gathering || table(2).bottles == 0; }});
    out.push_back({"the counter", Area::Shop, [] { return CounterTarget(); },
                   [] { witch().GoToTarget(CounterTarget()); }, [] { return witch().IsAtCounter(); }});
    return out;
  }

  // Where a walk to the marker ends: the marker itself, or the walkable ground nearest to it.
  static engine::Vector2 StandOf(const PointTarget& target) {
    const engine::Vector2 p = target.Position();
    engine::WalkGrid& grid = engine::Pathfinding::active();
    if (grid.IsWalkable(p)) return p;
    int x = 0, y = 0;
    if (!grid.NearestWalkable(p, x, y)) return p;
    return grid.NodeCenter(x, y);
  }
  static float DistanceTo(engine::Vector2 p) {
    const engine::Vector3 at = WitchAt();
    return std::hypot(at.x - p.x, at.y - p.y);
  }

  // She stands at the place, idle, with no errand.
  static void StandAt(const PointTarget& target) {
    witch().ClearTargetPoint();
    PutWitchAt(StandOf(target));
    witch()._reached = true;
  }

  static void ViewArea(Area a) {
    PanScreen& pan = Deref(gm().panCamera);
    switch (a) {
      case Area::Shop:
        pan.SetToShop();
        break;
      case Area::Pot:
        pan.SetToPot();
        break;
      case Area::Plant:
        pan.SetToPlant();
        break;
    }
  }

  // Sends her and runs until she has arrived: she must stand at the place then, and its work must not
  // have run anywhere else before.
  void Errand(const Place& to) {
    const engine::Vector2 stand = StandOf(Deref(to.target()));
    to.send();
    bool worked = false;
    for (int frame = 0; frame < 60 * 40 && !witch()._reached; ++frame) {
      Frames(1);
      if (!worked && to.worked()) {
        worked = true;
        EXPECT_LT(DistanceTo(stand), 0.3F)
            << "the work started with her at " << WitchAt().x << ", " << WitchAt().y;
      }
    }
    ASSERT_TRUE(witch()._reached) << "she did not arrive";
    EXPECT_LT(DistanceTo(stand), 0.3F) << "she stopped at " << WitchAt().x << ", " << WitchAt().y;
    Frames(1);
    EXPECT_TRUE(worked || to.worked()) << "the place's work did not run on her arrival";
    // The place's work done, for the next errand.
    panel().Hide();
    Until([] { return !table(2)._gathering; }, 20);
  }

  int toldAtSend_ = 0;
  std::size_t batchesAtSend_ = 0;
};

struct Shape {
  int w, h;
};
// The reference screen, the phones the game was seen failing on, a tablet, the tallest group and the
// desktop window.
const Shape kShapes[] = {{1080, 1920}, {1080, 2340}, {1080, 2400}, {1170, 2532},
                         {1536, 2048}, {1080, 2640}, {540, 960}};

TEST_F(WitchErrandsTest, FromEveryAreaSheReachesEveryPlaceSentToWithItsAreaInView) {
  for (const Shape& s : kShapes) {
    SCOPED_TRACE(::testing::Message() << s.w << "x" << s.h);
    StartOn(s.w, s.h);
    const std::vector<Place> places = Places();
    // She starts at each area's place: the counter, the pot, plot 1.
    for (const Place* from : {&places[4], &places[2], &places[0]}) {
      for (const Place& to : places) {
        if (&to == from) continue;
        SCOPED_TRACE(from->name + " -> " + to.name + ", the " + AreaName(to.area) + " in view");
        StandAt(Deref(from->target()));
        ViewArea(to.area);
        Frames(1);
        Errand(to);
        if (HasFailure()) break;
      }
    }
    engine::SceneManager::Shutdown();
    if (HasFailure()) return;
  }
}

TEST_F(WitchErrandsTest, WithTheViewDraggedBetweenTwoAreasSheStillReachesThePlace) {
  struct Case {
    float viewY;   // the camera, between two areas
    int from, to;  // indices into Places()
  };
  // Places(): plot 1, plot 10, the pot, potion table 2, the counter.
  const std::vector<Case> cases = {
      {-25.5F, 2, 0}, {-25.5F, 0, 2}, {-25.5F, 0, 3}, {-10, 4, 2}, {-10, 2, 4}, {-10, 3, 4}, {-30, 2, 0},
  };
  for (const Shape& s : {kShapes[0], kShapes[2]}) {
    SCOPED_TRACE(::testing::Message() << s.w << "x" << s.h);
    StartOn(s.w, s.h);
    const std::vector<Place> places = Places();
    for (const Case& c : cases) {
      SCOPED_TRACE(::testing::Message()
                   << places[c.from].name << " -> " << places[c.to].name << ", view at " << c.viewY);
      StandAt(Deref(places[c.from].target()));
      LookAt(c.viewY);
      Frames(1);
      Errand(places[c.to]);
      if (HasFailure()) return;
    }
    engine::SceneManager::Shutdown();
  }
}

TEST_F(WitchErrandsTest, AWalkThatCannotReachThePlaceEndsTheErrandWithoutItsWork) {
  StartOn(1080, 1920);
  // The stairs out of the apothecary closed: its floor is cut off from the others.
  engine::GameObject& apothecary = Obj("Scene/Apothecary");
  for (engine::NavArea* box : apothecary.GetComponents<engine::NavArea>())
    if (box->size.x < 2) box->SetEnabled(false);
  engine::Pathfinding::Scan();
  StandAt(Deref(pot().target));
  LookAt(-25.5F);  // the pot and the top plots in view
  ASSERT_TRUE(Deref(witch().sprite).isVisible());
  witch().GoToPlantSpot(&plot(1));
  ASSERT_TRUE(Until([] { return witch()._reached; }, 20));
  EXPECT_GT(DistanceTo(Deref(plot(1).target).Position()), 1);
  Frames(1);
  EXPECT_FALSE(PanelShown());
  EXPECT_FALSE(witch().selectedPlot);
  EXPECT_FALSE(witch().targetPoint);
  EXPECT_EQ(witch().animState, witch().animClips[0].name);
  // The way open again, the next tap on the plot sends her there.
  for (engine::NavArea* box : apothecary.GetComponents<engine::NavArea>()) box->SetEnabled(true);
  engine::Pathfinding::Scan();
  plot(1).SelectPlot();
  ASSERT_TRUE(Until([] { return witch()._reached; }, 20));
  EXPECT_TRUE(PanelShown());
}

}  // namespace
}  // namespace brew
