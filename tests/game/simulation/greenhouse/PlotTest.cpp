// Greenhouse plots in the running game: planting from the plot panel, the two timed stages in real
// time and across a save, the harvest tree by tree into the chest with its reservation, a chest with
// too little room, the badge count, the panel's prices, labels, level-up and placement, and a plot
// placed again or restored from a short record.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/render/WorldText.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/interface/language/LanguageSelector.h"
#include "game/interface/panels/AlertBox.h"
#include "game/interface/panels/UnlockBox.h"
#include "game/interface/tutorial/Tutorial.h"
#include "game/simulation/money/ScreenPlacement.h"
#include "tests/game/simulation/greenhouse/GreenhouseFixture.h"
#include "tests/support/LogMentions.h"

namespace brew {
namespace {

using testing::GreenhouseFixture;

// The waits in the tests below are sums and differences of this stage length. It holds for level-1
// plots, which bear herb1 alone, so the length does not depend on a random draw.
constexpr float kHerbStage = 30;  // three herb1 (20 each) at greenhouse level 0: 60 x 0.5 s

// Every test stills the mole through Start, so that a plot and the money change only through the
// witch, the panel or a direct call such as Seeding().
class PlotTest : public GreenhouseFixture {
 protected:
  // StopMole must follow Play at once: a working mole would sow the empty plots of the record and
  // pay for them, which would upset both the stages and the balances checked here.
  void Start(const SaveData& d) {
    Play(d);
    StopMole();
  }
  // The witch at plot i with its panel open; then the Plant button.
  void PlantAt(int i) {
    // A failed ASSERT leaves this helper only, not the test that called it, so the click is
    // skipped while the caller's later checks still run and fail too.
    ASSERT_TRUE(WitchWorksAt(i));
    ASSERT_TRUE(PanelShown());
    Click("Main/Canvas/PlantUI/Plant");
  }
  [[nodiscard]] std::string Text(const std::string& path) const { return Get<engine::Text>(path).text; }
  // Counts the handles that still hold an object. The list keeps a null handle for an empty
  // position, so its size does not tell how many trees stand.
  [[nodiscard]] int TreeObjects(int i) const {
    int n = 0;
    for (const auto& t : plot(i).trees) n += t ? 1 : 0;
    return n;
  }
};

// ---- Planting and growth ----

TEST_F(PlotTest, PlantingPaysAndSowsWhenThePlantingTimeEnds) {
  Start(Garden(2));
  // Both balances are noted because the price has to come off money and moneyTmp alike.
  const int money = data().money;
  const int committed = data().moneyTmp;
  PlantAt(1);
  EXPECT_FALSE(PanelShown());
  // The click closes the panel at once, but the plot stays unsown until the planting time is over.
  EXPECT_EQ(plotData(1).growStep, PlantSpot::kUnplanted);
  // The extra 0.02 s lets the frame that ends the planting run before the checks.
  Seconds(Witch::kPlantingSeconds + 0.02);
  EXPECT_EQ(plotData(1).growStep, PlantSpot::kSeeded);
  EXPECT_EQ(plotData(1).tree, kThreeHerbs);  // level 1 grows the first plant only
  EXPECT_FLOAT_EQ(plotData(1).growthTime, kHerbStage);
  EXPECT_EQ(data().money, money - 5);
  EXPECT_EQ(data().moneyTmp, committed - 5);
  EXPECT_EQ(CountSfx("purchase"), 1);
  EXPECT_TRUE(plot(1).seed);
}

TEST_F(PlotTest, TheStagesEndAtTheirTimesInRealTimeAndTheGrownPlotShowsTheBadge) {
  Start(Garden(1));
  PlantAt(1);
  Seconds(Witch::kPlantingSeconds + 0.02);
  engine::Time::timeScale = 0;  // a stopped game does not stop the growth
  // The two waits bracket the end of the stage: still seeded about 0.1 s before the 30 s are over,
  // a sapling about 0.1 s after.
  Seconds(kHerbStage - 0.1);
  EXPECT_EQ(plotData(1).growStep, PlantSpot::kSeeded);
  Seconds(0.2);
  EXPECT_EQ(plotData(1).growStep, PlantSpot::kSapling);
  EXPECT_FALSE(plot(1).seed);
  // The change of stage swaps the single seed object for one tree object at each filled position.
  EXPECT_EQ(TreeObjects(1), 3);
  engine::Time::timeScale = 1;
  // The sapling stage began about 0.1 s ago, so this stops roughly 0.3 s short of its end: the
  // trees are still at scale 0.6 and the badge is still hidden.
  Seconds(kHerbStage - 0.4);
  EXPECT_NEAR(Deref(plot(1).trees[0]).transform()->localScale().x, 0.6, 1e-4);
  EXPECT_FALSE(BadgeShown());
  Seconds(0.5);
  EXPECT_EQ(plotData(1).growStep, PlantSpot::kGrown);
  EXPECT_TRUE(BadgeShown());
  EXPECT_EQ(house().numFullGrowth, 1);
  // The trees do not jump to full size when the plot is grown, so the scale is read a second
  // later.
  Seconds(1);
  EXPECT_NEAR(Deref(plot(1).trees[2]).transform()->localScale().x, 1, 1e-4);
  // The grown plot no longer holds her: a tap sends her to harvest.
  EXPECT_FALSE(witch().selectedPlot);
}

TEST_F(PlotTest, GrowthTimeFollowsThePlantsAndTheGreenhouseLevel) {
  struct Case {
    int plantLV;
    int level;
    float growth;  // seconds per stage of three herb1 when level is 1
  };
  // 60 x 0.5 = 30 less the level; exactly 0 stays 0, below 0 becomes 1.
  for (const Case& c : std::vector<Case>{{0, 1, 30}, {12, 1, 18}, {30, 1, 0}, {31, 1, 1}}) {
    SCOPED_TRACE(c.plantLV);
    SaveData d = Garden(1);
    d.plantLV = c.plantLV;
    Start(d);
    // Calling Seeding() directly sows at once, with no walk, no panel and no charge.
    plot(1).Seeding();
    EXPECT_FLOAT_EQ(plotData(1).growthTime, c.growth);
    EXPECT_FLOAT_EQ(plotData(1).timeleft, c.growth);
    // Covers both stages: with 18 s each the wait is 36.1 s, and with a growth time of 0 the plot
    // must run through both within 0.1 s.
    Seconds(2 * c.growth + 0.1);
    EXPECT_EQ(plotData(1).growStep, PlantSpot::kGrown);
    // Each case starts a game of its own, so this one is shut down before the next Start.
    engine::SceneManager::Shutdown();
  }
}

TEST_F(PlotTest, AHigherLevelDrawsEachTreeFromTheFirstPlantsOfTheList) {
  SaveData d = Garden(1);
  d.plot[PlotName(1)].level = 3;
  Start(d);
  std::set<std::string> seen;
  // 40 sowings of three trees make 120 draws, so with even draws it is practically impossible that
  // one of the three herbs never turns up.
  for (int round = 0; round < 40; ++round) {
    // Seeding() leaves a sown plot alone, so without this reset only the first round would draw
    // any trees.
    plotData(1).growStep = PlantSpot::kUnplanted;
    plot(1).Seeding();
    int sum = 0;
    for (const std::string& t : plotData(1).tree) {
      seen.insert(t);
      sum += database()->items.At(t).addValue;
    }
    // The trees differ from round to round, so the expected time comes from the ones actually
    // drawn: half a second for each point of their addValue, as 60 gives 30 s.
    EXPECT_FLOAT_EQ(plotData(1).growthTime, static_cast<float>(sum) * 0.5F);
    // Stops the stage timer that Seeding() started, so that none is left over from this round when
    // the plot is sown again.
    plot(1).delay.Kill();
  }
  EXPECT_EQ(seen, (std::set<std::string>{"herb1", "herb2", "herb3"}));
}

TEST_F(PlotTest, TheTutorialsPlantingIsTheFirstPlantInFourSecondsAStage) {
  SaveData d = Garden(1);
  // Level 5 and plantLV 2 are set to be overruled: by the usual rule the trees could be other
  // herbs, and even three herb1 would take 30 - 2 = 28 s a stage.
  d.plot[PlotName(1)].level = 5;
  d.plantLV = 2;
  Start(d);
  engine::GameObject* tutObj = scene().CreateGameObject("Tutorial");
  Tutorial* tut = tutObj->AddComponent<Tutorial>();
  // At step 7 Seeding() takes the tutorial's fixed trees and time in place of the plot's level and
  // the greenhouse level.
  tut->nStep = 7;
  gm().tut = tut;
  plot(1).Seeding();
  EXPECT_EQ(plotData(1).tree, kThreeHerbs);
  EXPECT_FLOAT_EQ(plotData(1).growthTime, 4);
  // Two stages of 4 s and a margin of 0.1 s.
  Seconds(8.1);
  EXPECT_EQ(plotData(1).growStep, PlantSpot::kGrown);
  gm().tut.reset();
}

// ---- Saving ----

TEST_F(PlotTest, ASaveWithTwelveAndAHalfSecondsLeftResumesWithTwelveAndAHalf) {
  Start(Garden(1));
  PlantAt(1);
  // Until returns as soon as the plot is sown, so the next wait of 30 - 12.5 = 17.5 s counts from
  // the sowing and not from the click.
  ASSERT_TRUE(Until([] { return plotData(1).growStep == PlantSpot::kSeeded; }, 1));
  Seconds(kHerbStage - 12.5);
  PauseAndRestart();
  // The restart brings up the game anew with a working mole, so it has to be stilled again.
  StopMole();
  EXPECT_NEAR(ReadRecord().plot.At(PlotName(1)).timeleft, 12.5, 0.02);
  EXPECT_EQ(plotData(1).growStep, PlantSpot::kSeeded);
  EXPECT_TRUE(plot(1).seed);
  // 12.4 s and then 0.15 s bracket the 12.5 s that were left; a stage started afresh would still
  // have 30 s to go.
  Seconds(12.4);
  EXPECT_EQ(plotData(1).growStep, PlantSpot::kSeeded);
  Seconds(0.15);
  EXPECT_EQ(plotData(1).growStep, PlantSpot::kSapling);
}

TEST_F(PlotTest, ASaveInsideThePlantingTimeKeepsTheMoneyUnspentAndThePlotUnsown) {
  Start(Garden(1));
  const int committed = data().moneyTmp;
  PlantAt(1);
  // This falls inside the planting time: the button has been pressed, but neither the price nor
  // the sowing has happened. Both come together at its end, so a save in between holds neither.
  Seconds(0.1);
  PauseAndRestart();
  const SaveData saved = ReadRecord();
  EXPECT_EQ(saved.plot.At(PlotName(1)).growStep, PlantSpot::kUnplanted);
  EXPECT_EQ(saved.moneyTmp, committed);
  EXPECT_EQ(saved.money, committed);
}

// A plot takes one sowing: another one that reaches it later (the other worker's) leaves its herbs, its
// stage and its timer as they are.
TEST_F(PlotTest, ASownPlotIgnoresASecondSowing) {
  for (const int step : {PlantSpot::kSeeded, PlantSpot::kSapling, PlantSpot::kGrown}) {
    SCOPED_TRACE(step);
    SaveData d = Garden(1);
    // The growth time of 40 and the 25 s left differ on purpose, so that a restarted timer would
    // show in timeleft.
    SetPlot(d, 1, step, {"herb2", "herb1", "herb2"}, 40, 25, 3);
    Start(d);
    const int badge = house().numFullGrowth;
    // The manager's SaveData brings timeleft in the record up to date, so it is called before each
    // of the two readings. No game time passes between them, so they must agree.
    house().SaveData();
    const float left = plotData(1).timeleft;
    plot(1).Seeding();
    house().SaveData();
    EXPECT_EQ(plotData(1).growStep, step);
    EXPECT_EQ(plotData(1).tree, (std::vector<std::string>{"herb2", "herb1", "herb2"}));
    EXPECT_FLOAT_EQ(plotData(1).growthTime, 40);
    EXPECT_FLOAT_EQ(plotData(1).timeleft, left);  // the running stage ends when it would have
    EXPECT_EQ(house().numFullGrowth, badge);
    engine::SceneManager::Shutdown();
  }
}

TEST_F(PlotTest, AGrownPlotRestoredShowsItsTreesAtFullSizeAndTheBadge) {
  SaveData d = Garden(2);
  // The empty middle position is what a partly harvested plot looks like in the record.
  SetPlot(d, 1, PlantSpot::kGrown, {"herb1", "", "herb2"});
  Start(d);
  EXPECT_TRUE(BadgeShown());
  EXPECT_EQ(house().numFullGrowth, 1);
  ASSERT_EQ(plot(1).trees.size(), 3U);
  EXPECT_FALSE(plot(1).trees[1]);
  // A tree's place comes from its index, not from how many trees stand: positions 0 and 2 lie 1.1
  // to either side of the middle even with position 1 empty.
  EXPECT_NEAR(Deref(plot(1).trees[0]).transform()->localPosition().x, -1.1, 1e-4);
  EXPECT_NEAR(Deref(plot(1).trees[2]).transform()->localPosition().x, 1.1, 1e-4);
  // Checked with no wait: a restored grown plot does not play the growth to full size again.
  EXPECT_FLOAT_EQ(Deref(plot(1).trees[2]).transform()->localScale().x, 1);
}

TEST_F(PlotTest, AShortTreeListFromTheRecordIsPaddedWithEmptyPositions) {
  SaveData d = Garden(1);
  SetPlot(d, 1, PlantSpot::kGrown, {"herb1"});
  Start(d);
  EXPECT_EQ(plotData(1).tree, (std::vector<std::string>{"herb1", "", ""}));
  // The padded positions must not hold up the harvest: with one real tree taken, the plot is empty
  // again.
  ASSERT_TRUE(WitchWorksAt(1));
  Seconds(1);
  EXPECT_EQ(plotData(1).growStep, PlantSpot::kUnplanted);
  EXPECT_FALSE(BadgeShown());
}

// A record from elsewhere (an edited or imported file, an older version) is brought into range as the
// plot binds it, with one log line for each field it mends.
TEST_F(PlotTest, AnOutOfRangeRecordIsMendedWithOneLineEach) {
  // A row gives the damaged fields, a piece of the log text that names the damage, and the values
  // the plot must hold after binding.
  struct Case {
    const char* what;
    int growStep;
    std::vector<std::string> trees;
    int level;
    const char* logged;
    int mendedStep;
    std::vector<std::string> mendedTrees;
    int mendedLevel;
  };
  const std::vector<std::string> none{"", "", ""};
  for (const Case& c : {
           Case{"level below 1", 0, none, -2, "level -2", 0, none, 1},
           Case{"level 0", 0, none, 0, "level 0", 0, none, 1},
           Case{"stage below unplanted", -1, none, 1, "growth stage -1", 0, none, 1},
           Case{"stage past grown", 7, kThreeHerbs, 1, "growth stage 7", 3, kThreeHerbs, 1},
           Case{"plant kind the content lacks",
                3,
                {"herb1", "herb99", "herb1"},
                1,
                "\"herb99\"",
                3,
                {"herb1", "", "herb1"},
                1},
           Case{"a good that is no plant kind",
                3,
                {"potion_red_1", "", ""},
                1,
                "\"potion_red_1\"",
                3,
                none,
                1},
           Case{"more than three places",
                3,
                {"herb1", "herb1", "herb1", "herb1", "herb1"},
                1,
                "5 tree positions",
                3,
                kThreeHerbs,
                1},
       }) {
    SCOPED_TRACE(c.what);
    // Lines of earlier cases would add to the counts below.
    log->lines.clear();
    SaveData d = Garden(1);
    SetPlot(d, 1, c.growStep, c.trees, 30, 30, c.level);
    Start(d);
    // The two counts work together: the first finds the expected line, the second shows that it is
    // the only one about this plot, so no sound field was reported as well.
    EXPECT_EQ(testing::Mentions(*log, c.logged), 1);
    EXPECT_EQ(testing::Mentions(*log, "PlantSpot1: "), 1);
    EXPECT_EQ(plotData(1).growStep, c.mendedStep);
    EXPECT_EQ(plotData(1).tree, c.mendedTrees);
    EXPECT_EQ(plotData(1).level, c.mendedLevel);
    engine::SceneManager::Shutdown();
  }
}

// A plot whose record says level -2 charges the price of level 1 for planting, not a payment to the
// player, and its upgrade goes to level 2.
TEST_F(PlotTest, ALevelBelowOneFromTheRecordPlantsAndUpgradesAsLevelOne) {
  SaveData d = Garden(1);
  // Only the level is damaged; the plot itself is empty and can be planted right away.
  d.plot[PlotName(1)].level = -2;
  Start(d);
  const int committed = data().moneyTmp;
  PlantAt(1);
  Seconds(Witch::kPlantingSeconds + 0.02);
  EXPECT_EQ(plotData(1).growStep, PlantSpot::kSeeded);
  EXPECT_EQ(data().moneyTmp, committed - PlantUI::PlantPrice(1));
  // Opens the panel of the growing plot without another walk of the witch.
  plot(1).CheckPlot(true);
  ASSERT_TRUE(PanelShown());
  Click("Main/Canvas/PlantUI/Upgrade");
  EXPECT_EQ(plotData(1).level, 2);
  // The upgrade from level 1 costs 250, on top of the 5 already paid for planting.
  EXPECT_EQ(data().moneyTmp, committed - PlantUI::PlantPrice(1) - 250);
}

// A grown plant whose kind the content no longer has is dropped from the plot: the harvest claims no
// slot of the chest for it, and the plot is free again.
TEST_F(PlotTest, AHarvestClaimsNoSlotForAPlantKindTheContentLacks) {
  // Two empty slots: a claim made for herb99 would show in one of them beside the single herb1.
  SaveData d = ChestOf(Garden(1), {ItemSlotData("", 1), ItemSlotData("", 1)});
  SetPlot(d, 1, PlantSpot::kGrown, {"herb99", "herb1", "herb99"});
  Start(d);
  ASSERT_TRUE(WitchWorksAt(1));
  ASSERT_TRUE(Until([] { return plotData(1).growStep == PlantSpot::kUnplanted; }, 5));
  ASSERT_TRUE(Until([this] { return GoodsFlying().empty(); }, 3));
  EXPECT_EQ(GoodsInChest(), (std::map<std::string, int>{{"herb1", 1}}));
  // tmpItemName is the name a slot is claimed for and itemName the one it holds. Once nothing is
  // flying the two must match in every slot.
  for (const auto& s : chest().tmpSlot) {
    const ItemSlot& slot = Deref(s);
    // No slot stays claimed for goods that never come.
    EXPECT_EQ(slot.tmpItemName, slot.itemName);
  }
}

TEST_F(PlotTest, APlotPlacedAgainKeepsItsOneStageTimer) {
  Start(Garden(1));
  plot(1).Seeding();
  Seconds(10);
  // The item is taken before the plot is cleared, so that the same one can be placed back.
  const ItemPtr item = plot(1).itemData;
  // Clearing and placing twice gives a second timer or a second entry in the manager's list two
  // chances to appear.
  plot(1).AddObject(nullptr);
  plot(1).AddObject(item);
  plot(1).AddObject(nullptr);
  plot(1).AddObject(item);
  EXPECT_EQ(house().spots.size(), 1U);
  // 10 s of the stage are already over, so 20.1 s more end it. Placing the plot again must not
  // start the 30 s anew.
  Seconds(kHerbStage - 10 + 0.1);
  EXPECT_EQ(plotData(1).growStep, PlantSpot::kSapling);
  // Far longer than the second stage needs, so that a stray timer would have time to fire and
  // raise the badge count or add trees.
  Seconds(kHerbStage * 3);
  EXPECT_EQ(plotData(1).growStep, PlantSpot::kGrown);
  EXPECT_EQ(house().numFullGrowth, 1);
  EXPECT_EQ(TreeObjects(1), 3);
}

// ---- Harvest ----

TEST_F(PlotTest, TheHarvestTakesItsTreesOneByOneIntoTheChest) {
  SaveData d = ChestOf(Garden(1), {ItemSlotData("", 1), ItemSlotData("", 1)});
  SetPlot(d, 1, PlantSpot::kGrown, kThreeHerbs);
  Start(d);
  LookAt(kGreenhouseY);
  // WitchWorksAt is not used here because the timing below has to start at the moment the first
  // tree is taken, which the Until on left() catches.
  witch().GoToPlantSpot(&plot(1));
  // Counts the filled positions in the record, while TreeObjects counts the objects in the scene;
  // the two must fall together.
  const auto left = [] {
    int n = 0;
    for (const std::string& t : plotData(1).tree) n += t.empty() ? 0 : 1;
    return n;
  };
  ASSERT_TRUE(Until([&] { return left() == 2; }, 20));
  EXPECT_EQ(TreeObjects(1), 2);
  EXPECT_EQ(plotData(1).tree, (std::vector<std::string>{"", "herb1", "herb1"}));
  // The next trees 0.3 s and 0.6 s after the first, the plot empty 0.9 s after it.
  Seconds(0.25);
  EXPECT_EQ(left(), 2);
  Seconds(0.1);
  EXPECT_EQ(left(), 1);
  Seconds(0.3);
  EXPECT_EQ(left(), 0);
  // By now 0.65 s have passed since the first tree: the third went at 0.6 s, yet the plot stays
  // grown until 0.9 s. The checks at 0.85 s and 0.95 s bracket that moment.
  EXPECT_EQ(plotData(1).growStep, PlantSpot::kGrown);
  Seconds(0.2);
  EXPECT_EQ(plotData(1).growStep, PlantSpot::kGrown);
  Seconds(0.1);
  EXPECT_EQ(plotData(1).growStep, PlantSpot::kUnplanted);
  EXPECT_FALSE(BadgeShown());
  // Unlike the mole's harvest, the witch's leaves the plot's finger showing.
  EXPECT_TRUE(Deref(plot(1).finger).activeSelf());
  EXPECT_FALSE(witch().targetPoint);  // her errand ends with the harvest
  EXPECT_EQ(CountSfx("pop2"), 3);
  ASSERT_TRUE(Until([this] { return GoodsFlying().empty(); }, 3));
  EXPECT_EQ(GoodsInChest(), (std::map<std::string, int>{{"herb1", 3}}));
}

TEST_F(PlotTest, AChestWithRoomForTwoLeavesTheThirdTreeAndSaysSo) {
  // A slot takes up to 10 herbs, so a stack of 8 has room for two of the three trees.
  SaveData d = ChestOf(Garden(1), {ItemSlotData("herb1", 8)});
  SetPlot(d, 1, PlantSpot::kGrown, kThreeHerbs);
  Start(d);
  ASSERT_TRUE(WitchWorksAt(1));
  Seconds(1);
  EXPECT_EQ(CountSfx("pop2"), 2);
  EXPECT_EQ(plotData(1).growStep, PlantSpot::kGrown);
  EXPECT_EQ(plotData(1).tree, (std::vector<std::string>{"", "", "herb1"}));
  EXPECT_EQ(TreeObjects(1), 1);
  EXPECT_TRUE(BadgeShown());
  // With a tree left the plot is still grown, so the panel opens on it and the badge stays.
  EXPECT_TRUE(PanelShown());
  EXPECT_EQ(panel().plantspot.get(), &plot(1));
  EXPECT_TRUE(Obj("Main/Canvas/AlertBox").activeSelf());
  EXPECT_EQ(Get<LanguageSelector>("Main/Canvas/AlertBox/Box/Msg").text(),
            database()->messages.At("ChestFull").EN);
  ASSERT_TRUE(Until([this] { return GoodsFlying().empty(); }, 3));
  EXPECT_EQ(GoodsInChest(), (std::map<std::string, int>{{"herb1", 10}}));
  // Room again: the next harvest takes the third tree.
  chest().RemoveItemByName("herb1", 5);
  Deref(ui().alert).Hide();
  // Her errand is cleared by hand, so that she can be sent to the same plot a second time.
  witch().ClearTargetPoint();
  ASSERT_TRUE(WitchWorksAt(1));
  // Enough for the one tree left; a full plot of three would need 0.9 s.
  Seconds(0.5);
  EXPECT_EQ(plotData(1).growStep, PlantSpot::kUnplanted);
  EXPECT_FALSE(BadgeShown());
}

TEST_F(PlotTest, TheBadgeGoesWithTheLastFullyHarvestedPlot) {
  // herb1 has room for two, so plot 1 is left with one tree, while the herb2 stack has room for
  // all three of plot 2.
  SaveData d = ChestOf(Garden(2), {ItemSlotData("herb1", 8), ItemSlotData("herb2", 1)});
  SetPlot(d, 1, PlantSpot::kGrown, kThreeHerbs);
  SetPlot(d, 2, PlantSpot::kGrown, {"herb2", "herb2", "herb2"});
  Start(d);
  EXPECT_EQ(house().numFullGrowth, 2);
  ASSERT_TRUE(WitchWorksAt(1));  // a partial harvest: the count stays
  Seconds(1);
  // The badge count falls when a plot is emptied, not with each tree: it goes 2, 2, 1, 0 through
  // the three visits.
  EXPECT_EQ(house().numFullGrowth, 2);
  Deref(ui().alert).Hide();
  witch().ClearTargetPoint();
  ASSERT_TRUE(WitchWorksAt(2));
  Seconds(1);
  EXPECT_EQ(house().numFullGrowth, 1);
  EXPECT_TRUE(BadgeShown());
  // The first visit filled the herb1 stack to 10, so without this the last tree of plot 1 would
  // stay.
  chest().RemoveItemByName("herb1", 5);
  witch().ClearTargetPoint();
  ASSERT_TRUE(WitchWorksAt(1));
  Seconds(1);
  EXPECT_EQ(house().numFullGrowth, 0);
  EXPECT_FALSE(BadgeShown());
}

// ---- The plot panel ----

TEST_F(PlotTest, ThePanelsPricesLabelsAndButtonsFollowTheLevelAndTheLanguage) {
  // Planting costs 5 a level up to 15 at level 3 and stays there, while an upgrade costs 250 a
  // level, so level 9 shows 2,250. The ES row has 700 for a price of 750, which disables Upgrade.
  // The JA row expects the English labels.
  struct Case {
    int level;
    int growStep;
    const char* lang;
    int money;
    const char* plantPrice;
    const char* upgradePrice;  // "" when the Upgrade button is hidden
    // Depends on the stage alone: the button works when growStep is 0.
    bool plantable;
    bool upgradable;
    // Plant sits at -100 beside the Upgrade button and moves to the middle, 0, when that button is
    // hidden at the top level.
    float plantX;
    const char* levelText;
    const char* plantLabel;
    const char* upgradeLabel;
  };
  const std::vector<Case> cases = {
      {1, 0, "EN", 2000, "5", "250", true, true, -100, "LV.1", "Plant", "Upgrade"},
      {2, 1, "FR", 2000, "10", "500", false, true, -100, "LV.2", "Planter", "Améliorer"},
      {3, 3, "ES", 700, "15", "750", false, false, -100, "LV.3", "Plantar", "Mejorar"},
      {9, 2, "TH", 5000, "15", "2,250", false, true, -100, "LV.9", "ปลูก", "อัพเกรด"},
      {10, 0, "JA", 99999, "15", "", true, false, 0, "LV.MAX", "Plant", "Upgrade"},
  };
  Start(Garden(1));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    plotData(1).level = c.level;
    plotData(1).growStep = c.growStep;
    data().money = c.money;
    save().lang = c.lang;
    // Show reads level, stage, money and language afresh, so changing the data beforehand is
    // enough.
    panel().Show(&plot(1));
    const std::string p = "Main/Canvas/PlantUI/";
    EXPECT_EQ(Text(p + "Plant/Price"), c.plantPrice);
    EXPECT_EQ(Text(p + "Plant/Label"), c.plantLabel);
    EXPECT_EQ(Text(p + "Upgrade/Label"), c.upgradeLabel);
    EXPECT_EQ(Get<engine::Button>(p + "Plant").interactable, c.plantable);
    const bool upgradeShown = Obj(p + "Upgrade").activeSelf();
    EXPECT_EQ(upgradeShown, std::string(c.upgradePrice) != "");
    if (upgradeShown) {
      EXPECT_EQ(Text(p + "Upgrade/Price"), c.upgradePrice);
      EXPECT_EQ(Get<engine::Button>(p + "Upgrade").interactable, c.upgradable);
    }
    // The cast to a reference throws if the button has no RectTransform, so a wrong object fails
    // the test instead of being read through a null pointer.
    EXPECT_FLOAT_EQ(dynamic_cast<engine::RectTransform&>(*Obj(p + "Plant").transform()).anchoredPosition().x,
                    c.plantX);
    EXPECT_EQ(Deref(plot(1).levelTxt).text, c.levelText);
    panel().Hide();
  }
}

TEST_F(PlotTest, ThePanelFloatsOverItsPlotAndFollowsTheCamera) {
  Start(Garden(1));
  LookAt(kGreenhouseY);
  panel().Show(&plot(1));
  // The panel takes its place over the plot during a frame, so one has to run after Show and after
  // each camera move.
  Frames(1);
  auto& rect = dynamic_cast<engine::RectTransform&>(*Obj("Main/Canvas/PlantUI").transform());
  const engine::Vector2 before = rect.anchoredPosition();
  const engine::Vector2 over = CanvasPointOver(plot(1).WorldPosition());
  EXPECT_NEAR(before.x, over.x, 0.5);
  EXPECT_NEAR(before.y, over.y, 0.5);
  LookAt(kGreenhouseY + 2);
  Frames(1);
  // The camera went up by 2, so the plot, and the panel with it, must sink on the screen. The
  // exact place is compared below.
  EXPECT_LT(rect.anchoredPosition().y, before.y - 10);
  const engine::Vector2 moved = CanvasPointOver(plot(1).WorldPosition());
  EXPECT_NEAR(rect.anchoredPosition().y, moved.y, 0.5);
}

TEST_F(PlotTest, UpgradingPaysRaisesTheLevelAndReopensThePanelAfterTheCelebration) {
  Start(Garden(1));
  const int committed = data().moneyTmp;
  ASSERT_TRUE(WitchWorksAt(1));
  Click("Main/Canvas/PlantUI/Upgrade");
  EXPECT_EQ(plotData(1).level, 2);
  EXPECT_EQ(data().moneyTmp, committed - 250);
  EXPECT_EQ(data().money, committed - 250);
  EXPECT_FALSE(PanelShown());
  EXPECT_TRUE(Obj("Main/Canvas/UnlockBox").activeSelf());
  // The panel comes back after the box has closed, so the wait goes a little past its show time.
  Seconds(UnlockBox::kShowSeconds + 0.6);
  EXPECT_TRUE(PanelShown());
  // The reopened panel shows the prices of the new level: 2 x 250 and 2 x 5.
  EXPECT_EQ(Text("Main/Canvas/PlantUI/Upgrade/Price"), "500");
  EXPECT_EQ(Text("Main/Canvas/PlantUI/Plant/Price"), "10");
  EXPECT_EQ(Deref(plot(1).levelTxt).text, "LV.2");
}

TEST_F(PlotTest, PlantingDoesNotTestTheBalance) {
  SaveData d = Garden(1);
  d.plot[PlotName(1)].level = 2;
  // Planting at level 2 costs 10, so a balance of 3 ends at -7.
  d.money = d.moneyTmp = 3;
  Start(d);
  PlantAt(1);
  Seconds(Witch::kPlantingSeconds + 0.02);
  EXPECT_EQ(data().money, -7);
  EXPECT_EQ(data().moneyTmp, -7);
  EXPECT_EQ(plotData(1).growStep, PlantSpot::kSeeded);
}

// The Plant button's charge goes with a sowing that happens, of the panel's plot.
TEST_F(PlotTest, ASelectionClearedDuringThePlantingTimeStillSowsThePaidPlot) {
  Start(Garden(2));
  const int committed = data().moneyTmp;
  PlantAt(1);
  witch().ClearTargetPoint();  // a harvest she started elsewhere ends in that moment
  Seconds(Witch::kPlantingSeconds + 0.02);
  // The sowing must not look up the plot through the witch's selection, which is empty by now.
  EXPECT_EQ(plotData(1).growStep, PlantSpot::kSeeded);
  EXPECT_EQ(data().moneyTmp, committed - 5);
}

TEST_F(PlotTest, APlotTheMoleSowedDuringThePlantingTimeIsPaidOnce) {
  Start(Garden(2));
  const int committed = data().moneyTmp;
  PlantAt(1);
  // The mole sows the same plot meanwhile, paying for it.
  panel().MolePlant(&plot(1));
  plot(1).Seeding();
  Seconds(Witch::kPlantingSeconds + 0.02);
  EXPECT_EQ(plotData(1).growStep, PlantSpot::kSeeded);
  EXPECT_EQ(data().moneyTmp, committed - 5);
  EXPECT_EQ(data().money, committed - 5);
  EXPECT_EQ(CountSfx("purchase"), 0);
}

TEST_F(PlotTest, TapsOnPlotsDuringTheTutorialAreIgnoredAtSevenAndFromNineOn) {
  Start(Garden(1));
  Tutorial* tut = scene().CreateGameObject("Tutorial")->AddComponent<Tutorial>();
  gm().tut = tut;
  // 6 and 8 surround the blocked step 7, 9 is the first step of the blocked range, and 12 stands
  // for a later one.
  for (int step : {6, 7, 8, 9, 12}) {
    SCOPED_TRACE(step);
    tut->nStep = step;
    // Without this the plot selected at one step would still be selected at the next, and an
    // ignored tap could not be told from an accepted one.
    witch().ClearTargetPoint();
    plot(1).SelectPlot();
    EXPECT_EQ(witch().selectedPlot.get() == &plot(1), step <= 6 || step == 8);
  }
  gm().tut.reset();
}

}  // namespace
}  // namespace brew
