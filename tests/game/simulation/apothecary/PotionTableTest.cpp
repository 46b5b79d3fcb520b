// The potion tables and the bottle rack, from a record of a later start with the apothecary placed:
// the places and their restore, the collection to the shop's free tables first and into the chest after,
// the messages when a table is empty or the chest is full, the rack's bottles and signs, the refill
// that survives a save, and the bottle upgrade. Every collection keeps the apothecary's books.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/SpriteRenderer.h"
#include "game/simulation/spots/UpgradeManager.h"
#include "tests/game/simulation/apothecary/ApothecaryFixture.h"
#include "tests/support/LogMentions.h"

namespace brew {
namespace {

using testing::ApothecaryFixture;

class PotionTableTest : public ApothecaryFixture {
 protected:
  static std::vector<std::string> Full(const std::string& potion) {
    return std::vector<std::string>(8, potion);
  }
};

TEST_F(PotionTableTest, PlacesStandInTwoColumnsOfFourRowsAndSavedPotionsComeBackToTheirPlaces) {
  SaveData d = Apothecary({ItemSlotData("herb1", 2), ItemSlotData("herb2", 2)});
  d.potionTable.At("PotionTableSpot1") = {"", "potion_red_1", "", "potion_blue_1", "", "", "", ""};
  Play(d);
  const auto& places = table(1).bottlePosition;
  ASSERT_EQ(places.size(), 8U);
  for (int i = 0; i < 8; ++i) {
    EXPECT_FLOAT_EQ(places[i].position.x, (i % 2) - 0.5F) << i;
    EXPECT_FLOAT_EQ(places[i].position.y, (i / 2) * 0.6F) << i;
    EXPECT_EQ(static_cast<bool>(places[i].bottle), i == 1 || i == 3) << i;
  }
  EXPECT_EQ(table(1).bottles, 2);
  // The restored potions stand on their places, the lower drawn in front.
  const engine::GameObject& second = Deref(places[3].bottle);
  EXPECT_NEAR(second.transform()->localPosition().y, 0.6F, 1e-4);
  EXPECT_EQ(second.GetComponent<engine::SpriteRenderer>()->sortingOrder, 6);
  table(1).AddPotion("potion_green_1");
  EXPECT_EQ(tableList(1)[0], "potion_green_1");
  table(1).AddPotion("");
  EXPECT_EQ(table(1).bottles, 3);
  EXPECT_EQ(tableList(1)[2], "");
}

TEST_F(PotionTableTest, TheSecondTableIsUsedOnlyWhileTheFirstIsFullOrHasNoObject) {
  SaveData d = Apothecary({});
  d.potionTable.At("PotionTableSpot1") = Full("potion_red_1");
  d.potionTable.At("PotionTableSpot1")[5] = "";
  Play(d);
  apothecary().AddPotionToTable("potion_blue_1");
  EXPECT_EQ(tableList(1)[5], "potion_blue_1");
  apothecary().AddPotionToTable("potion_blue_1");
  EXPECT_EQ(tableList(2)[0], "potion_blue_1");
  EXPECT_TRUE(apothecary().AnyTableAvailable());
  engine::SceneManager::Shutdown();

  SaveData without = Apothecary({}, 0, false);
  without.potionTable.At("PotionTableSpot2") = Full("");
  Play(without);
  EXPECT_FALSE(table(2).IsAvailable());
  apothecary().AddPotionToTable("potion_blue_1");
  EXPECT_EQ(tableList(1)[0], "potion_blue_1");
  EXPECT_EQ(table(2).bottles, 0);
}

TEST_F(PotionTableTest, AFullTableGoesToTheFreeShopTablesFirstThenIntoTheChest) {
  SaveData d = Apothecary({ItemSlotData("", 1), ItemSlotData("", 1)}, 3);
  d.potionTable.At("PotionTableSpot1") = Full("potion_red_1");
  Play(d);
  const std::map<std::string, int> start = Books();
  const int pops = CountSfx("pop2");
  table(1).CollectPotion();
  std::vector<int> popAt;
  for (int frame = 0; frame < 120; ++frame) {
    while (static_cast<int>(popAt.size()) < CountSfx("pop2") - pops) popAt.push_back(frame);
    Frames(1);
    EXPECT_EQ(Books(), start);
  }
  ASSERT_EQ(popAt.size(), 8U);
  for (std::size_t i = 1; i < 8; ++i) EXPECT_NEAR(popAt[i] - popAt[i - 1], i <= 3 ? 18 : 12, 1) << i;
  RunBooks(2);  // the last potions land in the chest
  EXPECT_EQ(GoodsOnTables().at("potion_red_1"), 3);
  EXPECT_EQ(InChest("potion_red_1"), 5);
  EXPECT_EQ(table(1).bottles, 0);
  EXPECT_EQ(tableList(1), Full(""));
  EXPECT_FALSE(table(1)._gathering);
  EXPECT_EQ(ShownPotions(1), 0);
}

TEST_F(PotionTableTest, NowhereToGoLeavesThePotionsAndTellsOfTheFullChest) {
  SaveData d = Apothecary({ItemSlotData("herb1", 10), ItemSlotData("potion_red_1", 10)}, 1);
  d.itemTable.Set("TableSpot1", "herb2");
  d.potionTable.At("PotionTableSpot1") = {"potion_blue_1", "", "potion_red_1", "", "", "", "", ""};
  Play(d);
  table(1).CollectPotion();
  Seconds(1);
  EXPECT_EQ(table(1).bottles, 2);
  EXPECT_EQ(ShownPotions(1), 2);
  EXPECT_EQ(Messages("ChestFull"), 1);
  EXPECT_FALSE(table(1)._gathering);
}

// A potion the shop cannot place (its template is gone while the game runs) stays on its place; the
// others go on to the free shop tables.
TEST_F(PotionTableTest, APotionThatCannotBePlacedStaysOnItsPlace) {
  SaveData d = Apothecary({ItemSlotData("", 1)}, 3);
  d.potionTable.At("PotionTableSpot1") = {"potion_blue_1", "potion_red_1", "", "", "", "", "", ""};
  Play(d);
  database()->items.At("potion_blue_1").obj = "no_such_template";
  const std::map<std::string, int> start = Books();
  table(1).CollectPotion();
  Seconds(2);
  EXPECT_FALSE(table(1)._gathering);
  EXPECT_EQ(tableList(1)[0], "potion_blue_1");
  EXPECT_EQ(tableList(1)[1], "");
  EXPECT_EQ(table(1).bottles, 1);
  EXPECT_EQ(ShownPotions(1), 1);
  EXPECT_EQ(GoodsOnTables(), (std::map<std::string, int>{{"potion_red_1", 1}}));
  EXPECT_EQ(InChest("potion_blue_1"), 0);
  EXPECT_EQ(Books(), start);
}

// A place naming a potion the content no longer has (an older or edited record) starts empty, so that no
// collection claims a chest slot for it.
TEST_F(PotionTableTest, APotionTheContentLacksStartsItsPlaceEmptyWithOneLogLine) {
  SaveData d = Apothecary({ItemSlotData("", 1), ItemSlotData("", 1)}, 0);
  d.potionTable.At("PotionTableSpot1") = {"elixir_gone", "potion_red_1", "", "", "", "", "", ""};
  Play(d);
  EXPECT_EQ(testing::Mentions(*log, "\"elixir_gone\""), 1);
  EXPECT_EQ(tableList(1)[0], "");
  EXPECT_EQ(table(1).bottles, 1);
  table(1).CollectPotion();
  Seconds(2);
  EXPECT_EQ(InChest("potion_red_1"), 1);
  for (const auto& s : chest().tmpSlot) {
    const ItemSlot& slot = Deref(s);
    EXPECT_EQ(slot.tmpItemName, slot.itemName);
  }
}

TEST_F(PotionTableTest, APotionThatCameBehindTheScanIsNoFullChest) {
  // Every slot in use, one with room for red potions: the chest has no free slot but takes them.
  SaveData d = Apothecary({ItemSlotData("herb1", 10), ItemSlotData("potion_red_1", 2)});
  d.potionTable.At("PotionTableSpot1") = {"", "", "", "", "", "", "potion_red_1", "potion_red_1"};
  Play(d);
  table(1).CollectPotion();
  // The first potion leaves at once; a finished batch comes onto place 0, behind the scan.
  apothecary().AddPotionToTable("potion_blue_1");
  Until([] { return !table(1)._gathering; }, 3);
  EXPECT_EQ(tableList(1)[0], "potion_blue_1");
  Seconds(2);
  EXPECT_EQ(InChest("potion_red_1"), 4);
  EXPECT_EQ(Messages("ChestFull"), 0);
}

TEST_F(PotionTableTest, AnEmptyTableTellsThatThereIsNoPotionAndASecondStartDoesNothing) {
  SaveData d = Apothecary({ItemSlotData("", 1)});
  d.potionTable.At("PotionTableSpot2") = Full("potion_red_1");
  Play(d);
  table(1).CollectPotion();
  EXPECT_EQ(Messages("NoPotion"), 1);
  table(2).CollectPotion();
  const int pops = CountSfx("pop2");
  table(2).CollectPotion();
  EXPECT_EQ(CountSfx("pop2"), pops);
  Seconds(0.25);
  EXPECT_EQ(table(2).bottles, 6);
}

TEST_F(PotionTableTest, TheRackShowsItsBottlesAndTheSignWhileItHoldsOne) {
  SaveData d = Apothecary({ItemSlotData("herb1", 2), ItemSlotData("herb2", 2)});
  d.bottles = 2;
  Play(d);
  auto shown = [] {
    int n = 0;
    for (const auto& b : rack().bottles) n += Deref(b).activeSelf() ? 1 : 0;
    return n;
  };
  EXPECT_EQ(shown(), 2);
  EXPECT_TRUE(Deref(rack().bottleSign).activeSelf());
  EXPECT_TRUE(Deref(rack().bottles[1]).activeSelf());
  rack().Decrease();
  EXPECT_FALSE(Deref(rack().bottles[1]).activeSelf());
  EXPECT_TRUE(Deref(rack().bottles[0]).activeSelf());
  rack().Decrease();
  EXPECT_EQ(shown(), 0);
  EXPECT_FALSE(Deref(rack().bottleSign).activeSelf());
  EXPECT_FALSE(Deref(rack().uSign).activeSelf());
}

TEST_F(PotionTableTest, TheLastBottleStartsTheRefillAndTheRackFillsFiveSecondsLater) {
  struct Case {
    bool upgraded;
    int full;
  };
  for (const Case c : {Case{false, 18}, Case{true, 22}}) {
    SCOPED_TRACE(c.full);
    SaveData d = Apothecary({ItemSlotData("herb1", 4), ItemSlotData("herb2", 4)});
    d.bottles = 1;
    d.upgradeBottle = c.upgraded;
    Play(d);
    EXPECT_EQ(Deref(rack().uSign).activeSelf(), c.upgraded);
    Witch& witch = Deref(gm().witch);
    witch.selectedPot = &pot();
    pot().CheckPot();
    EXPECT_EQ(queue().size(), 1U);
    EXPECT_TRUE(rack().Filling());
    EXPECT_FLOAT_EQ(RackBarWidth(), 0);
    Seconds(2.5);
    EXPECT_NEAR(RackBarWidth(), 30, 0.5);
    const int filled = CountSfx("bottle_filled");
    Seconds(2.6);
    EXPECT_EQ(CountSfx("bottle_filled"), filled + 1);
    EXPECT_EQ(data().bottles, c.full);
    EXPECT_EQ(rack().num, c.full);
    EXPECT_FALSE(rack().Filling());
    EXPECT_FLOAT_EQ(data().waitBottle, 0);
    EXPECT_TRUE(Deref(rack().bottleSign).activeSelf());
    EXPECT_FALSE(witch.selectedPot);  // the next tap on the pot sends her there again
    engine::SceneManager::Shutdown();
  }
}

TEST_F(PotionTableTest, ARefillCutShortByASaveResumesWithItsSecondsLeft) {
  SaveData d = Apothecary({ItemSlotData("herb1", 4), ItemSlotData("herb2", 4)});
  d.bottles = 0;
  Play(d);
  pot().CheckPot();
  ASSERT_TRUE(rack().Filling());
  Seconds(2);
  PauseAndRestart();
  EXPECT_NEAR(ReadRecord().waitBottle, 3, 0.05);
  EXPECT_TRUE(rack().Filling());
  EXPECT_EQ(rack().num, 0);
  // The bar started 24 wide when the rack was placed, and the rack fills 3 s after that.
  const float w = RackBarWidth();
  EXPECT_GE(w, 24);
  EXPECT_LT(w, 24 + 1.05F * 12 + 0.5F);
  Seconds((60 - w) / 12 - 0.1);
  EXPECT_EQ(rack().num, 0);
  Seconds(0.2);
  EXPECT_EQ(rack().num, 18);
  EXPECT_EQ(data().bottles, 18);
}

TEST_F(PotionTableTest, TheBottleUpgradeKeepsTheBottlesAndTheNextRefillGivesTwentyTwo) {
  SaveData d = Apothecary({ItemSlotData("herb1", 4), ItemSlotData("herb2", 4)});
  d.bottles = 3;
  Play(d);
  data().upgradeBottle = true;
  ASSERT_NE(Deref(gm().upgradeManager).UpgradeBottle(), nullptr);
  EXPECT_TRUE(Deref(rack().uSign).activeSelf());
  EXPECT_EQ(rack().num, 3);
  EXPECT_EQ(data().bottles, 3);
  pot().CheckPot();
  Seconds(5.1);
  EXPECT_EQ(data().bottles, 22);
}

}  // namespace
}  // namespace brew
