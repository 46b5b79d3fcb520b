// The mole's round in the running game: it sows the empty plots of its list in order and pays for
// them, harvests grown ones and sows them again, passes over the witch's plot, moves on when the chest
// is full, and rests after the last plot, looking again from the first one every few seconds.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "tests/game/simulation/greenhouse/GreenhouseFixture.h"

namespace brew {
namespace {

using testing::GreenhouseFixture;

class MoleTest : public GreenhouseFixture {
 protected:
  // A record whose plots 1..plots are placed and grown, so that the mole has nothing to do at first
  // unless a test says otherwise.
  static SaveData Grown(int plots, const std::vector<ItemSlotData>& chest) {
    SaveData d = ChestOf(Garden(plots), chest);
    for (int i = 1; i <= plots; ++i) SetPlot(d, i, PlantSpot::kGrown, kThreeHerbs);
    return d;
  }
  // Standing at the rest point with no job.
  static bool Resting() {
    const Mole& m = mole();
    const engine::Vector2 rest = Deref(m.restTarget).Position();
    const engine::Vector3 at = m.transform()->position();
    return m._reached && !m.selectedPlot && std::abs(at.x - rest.x) < 0.3F && std::abs(at.y - rest.y) < 0.3F;
  }
  static std::vector<int> Steps(int plots) {
    std::vector<int> out;
    for (int i = 1; i <= plots; ++i) out.push_back(plotData(i).growStep);
    return out;
  }
};

TEST_F(MoleTest, ItSowsTheEmptyPlotsInListOrderPayingForEachAndThenRests) {
  Play(Garden(3));
  const int committed = data().moneyTmp;
  EXPECT_TRUE(mole().gameObject()->activeSelf());
  std::vector<int> order;
  RunUntil(60, [&] {
    for (int i = 1; i <= 3; ++i)
      if (plotData(i).growStep > 0 && std::find(order.begin(), order.end(), i) == order.end())
        order.push_back(i);
    return Resting();
  });
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(Steps(3), (std::vector<int>{1, 1, 1}));
  EXPECT_EQ(data().moneyTmp, committed - 15);
  EXPECT_EQ(data().money, committed - 15);
  EXPECT_TRUE(Resting());
  EXPECT_EQ(CountSfx("purchase"), 0);  // the mole pays without a sound
}

TEST_F(MoleTest, AGrownPlotIsHarvestedIntoTheChestAndSownAgain) {
  SaveData d = Grown(1, {ItemSlotData("", 1), ItemSlotData("", 1)});
  Play(d);
  ASSERT_TRUE(Until([] { return plotData(1).growStep == PlantSpot::kSeeded; }, 30));
  EXPECT_EQ(mole().stepAction, "seeding");
  ASSERT_TRUE(Until([this] { return GoodsFlying().empty(); }, 3));
  EXPECT_EQ(GoodsInChest(), (std::map<std::string, int>{{"herb1", 3}}));
  // A mole's harvest says nothing to the player.
  EXPECT_FALSE(Obj("Main/Canvas/AlertBox").activeSelf());
  EXPECT_FALSE(Deref(plot(1).finger).activeSelf());
}

TEST_F(MoleTest, ItPassesOverThePlotTheWitchHasSelected) {
  SaveData d = Garden(2);
  SetPlot(d, 1, PlantSpot::kSeeded, kThreeHerbs, 300, 300);
  SetPlot(d, 2, PlantSpot::kSeeded, kThreeHerbs, 300, 300);
  Play(d);
  ASSERT_TRUE(Until([] { return Resting(); }, 30));
  // Both plots empty again, and the witch takes the first before the mole looks again.
  for (int i : {1, 2}) {
    plot(i).delay.Kill();
    plotData(i).growStep = PlantSpot::kUnplanted;
  }
  LookAt(kGreenhouseY);
  witch().GoToPlantSpot(&plot(1));
  ASSERT_TRUE(Until([] { return mole().selectedPlot.get() != nullptr; }, Mole::kRestSeconds + 0.5));
  EXPECT_EQ(mole().selectedPlot.get(), &plot(2));
  // And she cannot take the mole's plot.
  witch().ClearTargetPoint();
  witch().GoToPlantSpot(&plot(2));
  EXPECT_FALSE(witch().selectedPlot);
}

TEST_F(MoleTest, AFullChestSendsItToTheNextPlotAndToRestAfterTheLast) {
  // Room for one herb only: each plot keeps two trees.
  Play(Grown(2, {ItemSlotData("herb1", 9)}));
  ASSERT_TRUE(Until([] { return Resting(); }, 60));
  EXPECT_EQ(Steps(2), (std::vector<int>{3, 3}));
  EXPECT_EQ(plotData(1).tree, (std::vector<std::string>{"", "herb1", "herb1"}));
  EXPECT_EQ(plotData(2).tree, kThreeHerbs);
  EXPECT_FALSE(Obj("Main/Canvas/AlertBox").activeSelf());
}

TEST_F(MoleTest, FromRestItLooksAgainFromTheFirstPlotEveryFewSeconds) {
  Play(Grown(2, {ItemSlotData("herb1", 9)}));
  ASSERT_TRUE(Until([] { return Resting(); }, 60));
  EXPECT_EQ(mole().indPlot, 0);
  // Room in the chest: the next look, from plot 1, harvests it.
  chest().RemoveItemByName("herb1", 9);
  Seconds(Mole::kRestSeconds - 0.2);
  EXPECT_TRUE(Resting());
  ASSERT_TRUE(Until([] { return mole().selectedPlot.get() != nullptr; }, 1));
  EXPECT_EQ(mole().selectedPlot.get(), &plot(1));
}

TEST_F(MoleTest, ItsPriceFollowsThePlotsLevelAndMayTakeTheBalanceBelowZero) {
  struct Case {
    int level;
    int balance;
    int after;
  };
  for (const Case& c : std::vector<Case>{{1, 100, 95}, {2, 100, 90}, {3, 5, -10}, {7, 0, -15}}) {
    SCOPED_TRACE(c.level);
    SaveData d = Garden(1);
    d.plot[PlotName(1)].level = c.level;
    d.money = d.moneyTmp = c.balance;
    Play(d);
    ASSERT_TRUE(Until([] { return plotData(1).growStep == PlantSpot::kSeeded; }, 30));
    EXPECT_EQ(data().moneyTmp, c.after);
    EXPECT_EQ(data().money, c.after);
    engine::SceneManager::Shutdown();
  }
}

TEST_F(MoleTest, ASaveWhileItSowsKeepsThePriceAndThePlotTogether) {
  Play(Garden(1));
  const int committed = data().moneyTmp;
  ASSERT_TRUE(Until([] { return mole()._action; }, 30));
  PauseAndRestart();
  const SaveData saved = ReadRecord();
  const bool sown = saved.plot.At(PlotName(1)).growStep == PlantSpot::kSeeded;
  EXPECT_EQ(saved.moneyTmp, sown ? committed - 5 : committed);
  EXPECT_EQ(saved.money, saved.moneyTmp);
}

// The witch and the mole at one plot: whoever sows it, it is sown once and paid once. The mole's claim
// comes first: the witch's sowing yields to a plot the mole has taken, and the mole pays nothing for a
// plot that another sowing reached during its own sowing time.
TEST_F(MoleTest, AWitchAndAMoleMeetingOnAPlotSowItOnceForOnePrice) {
  enum class Meeting { MoleTakesItThenSheSows, SheSowsAsTheMoleSows, AnotherSowingLandsAsTheMoleSows };
  struct Case {
    const char* name;
    Meeting meeting;
  };
  const Case cases[] = {
      {"the mole takes the plot of her open panel, then she presses Plant", Meeting::MoleTakesItThenSheSows},
      {"she presses Plant while the mole sows", Meeting::SheSowsAsTheMoleSows},
      {"another sowing lands while the mole sows", Meeting::AnotherSowingLandsAsTheMoleSows},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Both plots growing slowly, the mole at rest; then plot 1 is empty again and the witch opens its
    // panel, so the mole passes it over.
    SaveData d = Garden(2);
    SetPlot(d, 1, PlantSpot::kSeeded, kThreeHerbs, 300, 300);
    SetPlot(d, 2, PlantSpot::kSeeded, kThreeHerbs, 300, 300);
    Play(d);
    ASSERT_TRUE(Until([] { return Resting(); }, 30));
    plot(1).delay.Kill();
    plotData(1).growStep = PlantSpot::kUnplanted;
    ASSERT_TRUE(WitchWorksAt(1));
    ASSERT_TRUE(PanelShown());
    ASSERT_FALSE(mole().selectedPlot);
    const int committed = data().moneyTmp;
    // A harvest she began elsewhere ends: her errand is cleared, the panel stays, the mole may take it.
    witch().ClearTargetPoint();
    if (c.meeting == Meeting::MoleTakesItThenSheSows) {
      ASSERT_TRUE(Until([] { return mole().selectedPlot.get() != nullptr; }, Mole::kRestSeconds + 1));
      ASSERT_EQ(mole().selectedPlot.get(), &plot(1));
      ASSERT_FALSE(mole()._action);
      Click("Main/Canvas/PlantUI/Plant");
    } else {
      ASSERT_TRUE(Until([] { return mole()._action; }, Mole::kRestSeconds + 5));
      ASSERT_EQ(mole().selectedPlot.get(), &plot(1));
      ASSERT_EQ(plotData(1).growStep, PlantSpot::kUnplanted);
      if (c.meeting == Meeting::SheSowsAsTheMoleSows)
        Click("Main/Canvas/PlantUI/Plant");
      else
        plot(1).Seeding();
    }
    ASSERT_TRUE(Until([] { return plotData(1).growStep == PlantSpot::kSeeded; }, 10));
    const std::vector<std::string> trees = plotData(1).tree;
    const float left = plotData(1).timeleft;
    Seconds(Mole::kSowingSeconds + Witch::kPlantingSeconds + Mole::kAfterJobSeconds);
    EXPECT_EQ(plotData(1).growStep, PlantSpot::kSeeded);
    EXPECT_EQ(plotData(1).tree, trees);
    EXPECT_FLOAT_EQ(plotData(1).timeleft, left);
    const int price = c.meeting == Meeting::AnotherSowingLandsAsTheMoleSows ? 0 : 5;
    EXPECT_EQ(data().moneyTmp, committed - price);
    EXPECT_EQ(data().money, committed - price);
    EXPECT_EQ(CountSfx("purchase"), 0);  // the mole paid, not the Plant button
    engine::SceneManager::Shutdown();
    audio->calls.clear();
  }
}

}  // namespace
}  // namespace brew
