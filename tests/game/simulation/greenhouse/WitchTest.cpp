// The witch's errands in the running game: what each command checks and clears, the off-screen witch
// brought in from the view's edge, the work done on arrival, the busy time of planting, and the
// counter test that the cat and the register read.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/SceneManager.h"
#include "engine/render/SpriteRenderer.h"
#include "game/simulation/spots/Counter.h"
#include "game/simulation/spots/PotSpot.h"
#include "game/simulation/spots/PotionTableSpot.h"
#include "tests/game/simulation/greenhouse/GreenhouseFixture.h"
#include "tests/support/LogMentions.h"

namespace brew {
namespace {

using testing::GreenhouseFixture;

// Sends the witch on errands in a live scene and checks her selection, target, place, clip and the
// panel before and after she arrives. The fixture plays a garden record with the mole stopped, so
// a test begins with her at the counter, which is already her target. The camera is aimed before a
// command is given, because the command itself moves an unseen witch to the edge of the view.
// Frames then run until _reached is true, and the work of the place is checked after that. Tests
// that need another record drop the scene and play the new one.
class WitchTest : public GreenhouseFixture {
 protected:
  void SetUp() override {
    GreenhouseFixture::SetUp();
    Play(Garden(3));
    // A plot the mole has selected is refused to the witch, so a mole left running could turn a
    // command into one that is ignored.
    StopMole();
  }
  // Looked up again on every call, so it stays right after a test has replaced the scene. It is
  // static so that lambdas without a capture can use it.
  static PointTarget* CounterTarget() { return Deref(shop().counter).target.get(); }
};

TEST_F(WitchTest, SheStandsAtTheCounterUntilHerFirstErrand) {
  EXPECT_TRUE(witch().IsAtCounter());
  EXPECT_EQ(witch().targetPoint.get(), CounterTarget());
  LookAt(kGreenhouseY);
  witch().GoToPlantSpot(&plot(1));
  EXPECT_FALSE(witch().IsAtCounter());
  // The plot has replaced the counter as her target, so she is neither there nor on her way back.
  EXPECT_FALSE(witch().IsGoingToCounter());
}

TEST_F(WitchTest, SentToAPlotSheWalksInFromTheTopOfTheViewAndOpensThePanelThere) {
  LookAt(kGreenhouseY);
  witch().GoToPlantSpot(&plot(1));
  EXPECT_EQ(witch().selectedPlot.get(), &plot(1));
  EXPECT_EQ(witch().targetPoint.get(), plot(1).target.get());
  // Off screen and above the plot: she starts at the top centre of the view.
  const engine::Vector3 top = ViewPoint(0.5F, 1);
  // No frame has run since the command, so this is where the command itself put her, before a step
  // of the walk; hence the tight bound.
  EXPECT_NEAR(WitchAt().x, top.x, 1e-4);
  EXPECT_NEAR(WitchAt().y, top.y, 1e-4);
  EXPECT_FALSE(witch()._reached);
  EXPECT_FALSE(PanelShown());
  ASSERT_TRUE(Until([] { return witch()._reached; }, 20));
  const engine::Vector2 stand = Deref(plot(1).target).Position();
  // The walk need only end near the marker, so the bound is 0.3 here against 1e-4 for the start.
  EXPECT_NEAR(WitchAt().x, stand.x, 0.3);
  EXPECT_NEAR(WitchAt().y, stand.y, 0.3);
  EXPECT_TRUE(PanelShown());
  EXPECT_EQ(panel().plantspot.get(), &plot(1));
  // Clip 0 is the idle one and clip 1 the walking one; the end of a walk must bring clip 0 back.
  EXPECT_EQ(witch().animState, witch().animClips[0].name);
}

// Her height against the target's picks the edge. From above it she starts at the top centre of
// the view, view point (0.5, 1); from below it or level with it, at the bottom centre, (0.5, 0),
// lowered by kBelowViewOffset. Sent from y = -36 to the counter, she comes in from below.
TEST_F(WitchTest, OffScreenSheStartsAtTheEdgeOnTheTargetsSide) {
  struct Case {
    const char* name;
    float viewY;              // the camera
    engine::Vector2 witchAt;  // where she stands, out of view
    bool toCounter;           // the target: the counter, else plot 1
    float viewX, viewYPoint;  // the view point she starts at
    float below;              // world units further down
  };
  // The third case puts her exactly on the plot's marker, to settle which side a tie goes to. Its
  // camera is moved up by 20 so that she is out of view even there.
  const engine::Vector2 plotStand = Deref(plot(1).target).Position();
  const std::vector<Case> cases = {
      {"above the plot", kGreenhouseY, {0, 2}, false, 0.5F, 1, 0},
      {"below the counter", kShopY, {0, -36}, true, 0.5F, 0, Witch::kBelowViewOffset},
      {"level with the plot", kGreenhouseY + 20, plotStand, false, 0.5F, 0, Witch::kBelowViewOffset},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The last case's target must go first: a command for the target she already has would be
    // ignored and leave her where she was put.
    witch().ClearTargetPoint();
    LookAt(c.viewY);
    PutWitchAt(c.witchAt);
    if (c.toCounter) {
      witch().GoToTarget(CounterTarget());
    } else {
      witch().GoToPlantSpot(&plot(1));
    }
    const engine::Vector3 edge = ViewPoint(c.viewX, c.viewYPoint);
    EXPECT_NEAR(WitchAt().x, edge.x, 1e-4);
    EXPECT_NEAR(WitchAt().y, edge.y - c.below, 1e-4);
    EXPECT_FALSE(witch()._reached);
    Frames(1);
  }
}

TEST_F(WitchTest, SeenOnScreenSheNeverJumpsHoweverFarTheTarget) {
  LookAt(kShopY);
  const engine::Vector3 before = WitchAt();
  // The jump to the edge is for a witch out of view, so the test means nothing unless her sprite
  // is seen here.
  ASSERT_TRUE(Deref(witch().sprite).isVisible());
  witch().GoToPlantSpot(&plot(1));
  EXPECT_NEAR(WitchAt().x, before.x, 1e-5);
  EXPECT_NEAR(WitchAt().y, before.y, 1e-5);
  EXPECT_FALSE(witch()._reached);
  EXPECT_EQ(witch().animState, witch().animClips[1].name);
}

TEST_F(WitchTest, CommandsThatAreIgnoredChangeNothing) {
  struct Case {
    const char* name;
    std::function<void()> arrange;
    std::function<void()> command;
  };
  // Three grounds for refusal are covered: she is busy planting (_action), the target is already
  // hers, or the mole has chosen the plot.
  const std::vector<Case> cases = {
      {"a plot while she plants", [] { witch()._action = true; },
       [this] { witch().GoToPlantSpot(&plot(2)); }},
      {"the counter while she plants",
       [this] {
         // She is sent to a plot first. With the counter still her target, the command would be
         // refused for that reason and the busy flag would go untested.
         witch().GoToPlantSpot(&plot(1));
         witch()._action = true;
       },
       [] { witch().GoToTarget(CounterTarget()); }},
      {"the plot of her errand again", [this] { witch().GoToPlantSpot(&plot(1)); },
       [this] { witch().GoToPlantSpot(&plot(1)); }},
      {"the plot the mole works on", [this] { mole().selectedPlot = &plot(2); },
       [this] { witch().GoToPlantSpot(&plot(2)); }},
      {"the counter while it is her target", [] {}, [] { witch().GoToTarget(CounterTarget()); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LookAt(kGreenhouseY);
    c.arrange();
    // Taken after arrange, which may itself send her off and move her to the view's edge, so that
    // the comparison shows the command's effect alone.
    const PointTarget* target = witch().targetPoint.get();
    const PlantSpot* selected = witch().selectedPlot.get();
    const bool reached = witch()._reached;
    const engine::Vector3 at = WitchAt();
    c.command();
    EXPECT_EQ(witch().targetPoint.get(), target);
    EXPECT_EQ(witch().selectedPlot.get(), selected);
    EXPECT_EQ(witch()._reached, reached);
    EXPECT_NEAR(WitchAt().x, at.x, 1e-5);
    EXPECT_NEAR(WitchAt().y, at.y, 1e-5);
    // Back to the counter for the next case.
    witch()._action = false;
    // Left set, this would keep plot 2 refused in a later case.
    mole().selectedPlot.reset();
    witch().ClearTargetPoint();
    // Target and flag are set by hand, as a real command would send her walking. Her position is
    // not put back; each case compares with its own snapshot.
    witch().targetPoint = CounterTarget();
    witch()._reached = true;
  }
}

TEST_F(WitchTest, ASecondTapOnHerPlotAfterArrivalDoesNothingUntilThePlotClearsIt) {
  ASSERT_TRUE(WitchWorksAt(1));
  panel().Hide();
  // Neither her arrival nor the closed panel clears selectedPlot, so this tap counts as a repeat
  // of the same errand.
  plot(1).SelectPlot();
  EXPECT_FALSE(PanelShown());
  witch().ClearSelectedPlot(&plot(1));
  plot(1).SelectPlot();
  // She already stands at the plot, so a much shorter limit than for a walk is enough.
  ASSERT_TRUE(Until([] { return witch()._reached; }, 5));
  EXPECT_TRUE(PanelShown());
}

TEST_F(WitchTest, TapsDuringThePlantingTimeAreIgnoredEverywhere) {
  ASSERT_TRUE(WitchWorksAt(1));
  panel().Plant();
  EXPECT_TRUE(witch()._action);
  // The taps go in through the spots, and the busy flag must stop both kinds, the plot's and the
  // counter's.
  plot(2).SelectPlot();
  Deref(shop().counter).SelectCounter();
  EXPECT_EQ(witch().selectedPlot.get(), &plot(1));
  EXPECT_TRUE(witch()._reached);
  // The extra 0.02 s is a little more than one frame at 60 a second (about 0.017 s), so the frame
  // in which the time runs out is included.
  Seconds(Witch::kPlantingSeconds + 0.02);
  EXPECT_FALSE(witch()._action);
  EXPECT_EQ(plotData(1).growStep, PlantSpot::kSeeded);
  // The tap that was ignored before now works, so it was the busy time that stopped it and not the
  // plot.
  plot(2).SelectPlot();
  EXPECT_EQ(witch().selectedPlot.get(), &plot(2));
}

TEST_F(WitchTest, AnErrandClearedOnTheWayEndsWithTheIdleClipAndNoWork) {
  LookAt(kGreenhouseY);
  witch().GoToPlantSpot(&plot(1));
  Frames(5);
  // This takes the target away in mid-walk. The walk must still end with _reached true, though
  // there is nothing left to work on.
  witch().ClearTargetPoint();
  ASSERT_TRUE(Until([] { return witch()._reached; }, 20));
  EXPECT_FALSE(PanelShown());
  EXPECT_EQ(witch().animState, witch().animClips[0].name);
}

TEST_F(WitchTest, StandingAtThePotATapOnItWorksAtOnceWithoutAWalk) {
  // SetUp has already started a scene from another record, so that one is dropped first. The new
  // scene's mole has to be stopped again too.
  engine::SceneManager::Shutdown();
  // One good in the chest: each look into the pot's recipes ends in the message that none can be brewed.
  SaveData d = ChestOf(Garden(1), {ItemSlotData("herb1", 3), ItemSlotData("", 1)});
  d.unlockedSpot.Set("PotSpot", "pot1");
  Play(d);
  StopMole();
  PotSpot& pot = Get<PotSpot>("Scene/Apothecary/PotSpot");
  // The log is not cleared in between, so this is a running total: 0 on the way, 1 on arrival, 2
  // after the second tap.
  auto told = [this] { return testing::Mentions(*log, "Apothecary message: NoRecipe"); };
  LookAt(-18);
  witch().GoToPotSpot(&pot);
  EXPECT_EQ(witch().selectedPot.get(), &pot);
  EXPECT_EQ(told(), 0);
  ASSERT_TRUE(Until([] { return witch()._reached; }, 20));
  EXPECT_EQ(told(), 1);  // the work of her arrival
  const engine::Vector3 at = WitchAt();
  // Unlike a second tap on her plot, this one is not ignored: she is already there, so the work
  // runs inside the call.
  witch().GoToPotSpot(&pot);
  EXPECT_EQ(told(), 2);  // in the tap's own frame
  EXPECT_TRUE(witch()._reached);
  EXPECT_EQ(witch().animState, witch().animClips[0].name);
  Frames(2);
  EXPECT_NEAR(WitchAt().x, at.x, 1e-5);
  EXPECT_NEAR(WitchAt().y, at.y, 1e-5);
}

TEST_F(WitchTest, ASecondTapOnThePotionTableOfHerErrandNeitherSendsHerAgainNorClosesThePanels) {
  engine::SceneManager::Shutdown();
  SaveData d = ChestOf(Garden(1), {ItemSlotData("herb1", 3), ItemSlotData("", 1), ItemSlotData("", 1)});
  d.unlockedSpot.Set("PotSpot", "pot1");
  d.unlockedSpot.Set("PotionTableSpot1", "potiontable1");
  d.potionTable.At("PotionTableSpot1") = {"potion_red_1", "potion_red_1", "potion_red_1", "", "", "", "", ""};
  Play(d);
  StopMole();
  PotionTableSpot& table = Get<PotionTableSpot>("Scene/Apothecary/PotionTableSpot1");
  LookAt(-18);
  table.SelectTable();
  ASSERT_EQ(witch().selectedPotionTable.get(), &table);
  Frames(20);
  // Guards the case under test: had she arrived within the 20 frames, the next tap would not meet
  // her on the way.
  ASSERT_FALSE(witch()._reached);
  // On the way, with the chest open.
  chest().Show(true);
  Frames(1);
  const engine::Vector3 before = WitchAt();
  table.SelectTable();
  EXPECT_TRUE(chest()._show) << "the tap closed the panels";
  Frames(1);
  // The longest way she can walk in one frame at 60 a second, with 1% allowed for rounding. A jump
  // to the view's edge would be longer.
  const float step = Deref(witch().movement).maxSpeed / 60;
  EXPECT_LT(std::hypot(WitchAt().x - before.x, WitchAt().y - before.y), step * 1.01F) << "she jumped";
  ASSERT_TRUE(Until([] { return witch()._reached; }, 20));
  // At the table, while its potions are carried off.
  ASSERT_TRUE(table._gathering);
  chest().Show(true);
  table.SelectTable();
  EXPECT_TRUE(witch()._reached);
  EXPECT_EQ(witch().animState, witch().animClips[0].name);
  EXPECT_TRUE(chest()._show) << "the tap closed the panels";
  ASSERT_TRUE(Until([&table] { return !table._gathering; }, 20));
  EXPECT_EQ(table.bottles, 0);
  // Carried off once: all three land in the chest.
  EXPECT_TRUE(Until([] { return GoodsInChest()["potion_red_1"] == 3; }, 5));
  // Time for a second load to land, if the repeated tap had started one; the count would then pass
  // 3.
  Seconds(1);
  EXPECT_EQ(GoodsInChest()["potion_red_1"], 3);
}

TEST_F(WitchTest, EachErrandIsHerOneSelectionWithItsOwnTarget) {
  engine::SceneManager::Shutdown();
  SaveData d = Garden(1);
  d.unlockedSpot.Set("PotSpot", "pot1");
  d.unlockedSpot.Set("PotionTableSpot1", "potiontable1");
  Play(d);
  StopMole();
  PotSpot& pot = Get<PotSpot>("Scene/Apothecary/PotSpot");
  PotionTableSpot& table = Get<PotionTableSpot>("Scene/Apothecary/PotionTableSpot1");
  // The pointers are what each selection must hold after the command, with null for one that must
  // be cleared. The counter has no selection of its own, so its row expects all three null.
  struct Errand {
    const char* what;
    std::function<void()> send;
    const PlantSpot* plot;
    const PotSpot* pot;
    const PotionTableSpot* table;
    const PointTarget* target;
  };
  // Each one in turn after each other one, so that every selection is there to be cleared.
  const std::vector<Errand> errands = {
      {"plot", [this] { witch().GoToPlantSpot(&plot(1)); }, &plot(1), nullptr, nullptr, plot(1).target.get()},
      {"pot", [&pot] { witch().GoToPotSpot(&pot); }, nullptr, &pot, nullptr, pot.target.get()},
      {"potion table", [&table] { witch().GoToPotionTableSpot(&table); }, nullptr, nullptr, &table,
       table.target.get()},
      {"counter", [] { witch().GoToTarget(CounterTarget()); }, nullptr, nullptr, nullptr, CounterTarget()},
      {"plot again", [this] { witch().GoToPlantSpot(&plot(1)); }, &plot(1), nullptr, nullptr,
       plot(1).target.get()},
      {"potion table again", [&table] { witch().GoToPotionTableSpot(&table); }, nullptr, nullptr, &table,
       table.target.get()},
      {"pot again", [&pot] { witch().GoToPotSpot(&pot); }, nullptr, &pot, nullptr, pot.target.get()},
      {"plot last", [this] { witch().GoToPlantSpot(&plot(1)); }, &plot(1), nullptr, nullptr,
       plot(1).target.get()},
  };
  for (const Errand& e : errands) {
    SCOPED_TRACE(e.what);
    // A missing marker would otherwise match an empty targetPoint and let the check below pass.
    ASSERT_NE(e.target, nullptr);
    e.send();
    EXPECT_EQ(witch().selectedPlot.get(), e.plot);
    EXPECT_EQ(witch().selectedPot.get(), e.pot);
    EXPECT_EQ(witch().selectedPotionTable.get(), e.table);
    EXPECT_EQ(witch().targetPoint.get(), e.target);
    // One frame and no wait for arrival: the next command has to replace an errand that may still
    // be under way.
    Frames(1);
  }
}

TEST_F(WitchTest, TheCatIsAngryWhileSheIsAwayFromAFullRegisterAndCalmOnceHerArrivalClearsTheCounter) {
  data().cashMaxLV = 0;
  // With 195 in the register, 20 more would make 215, which is over what it takes at level 0.
  data().cashMoney = data().cashMoneyTmp = 195;
  ASSERT_TRUE(WitchWorksAt(1));
  shop().CreateCoins(CounterTarget(), 20);
  Seconds(1);
  EXPECT_EQ(TableCoinSum(), 20);  // refused: they lie on the counter
  EXPECT_TRUE(CatAngry());
  // A bigger register takes them, but only when something sends them again: her arrival does.
  data().cashMaxLV = 1;
  // The level was changed directly in the record, so the register is told to take up its new
  // limit.
  cashier().SetMaxCoin();
  // There is room now, yet the coins must stay: a bigger limit alone does not fetch them.
  Seconds(2);
  EXPECT_EQ(TableCoinSum(), 20);
  LookAt(kShopY);
  Deref(shop().counter).SelectCounter();
  ASSERT_TRUE(Until([] { return witch()._reached; }, 40));
  EXPECT_TRUE(witch().IsAtCounter());
  // The coins leave the counter over some frames after her arrival, so this waits before looking
  // at the cat.
  ASSERT_TRUE(Until([] { return shop().coins.empty(); }, 5));
  EXPECT_FALSE(CatAngry());
  EXPECT_EQ(data().cashMoneyTmp, 215);
}

}  // namespace
}  // namespace brew
