// The pot and its brewing queue, from a record of a later start with the apothecary placed and a
// stocked chest: the order in which batches are queued, the bottles and the batch cap, the flying
// ingredients, the head batch brewing under its bar in the potion's colours, the potions onto the
// tables, and the queue across a restart. Every run keeps the apothecary's books.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "engine/render/Light2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"
#include "game/interface/panels/AlertBox.h"
#include "game/simulation/spots/UpgradeManager.h"
#include "tests/game/simulation/apothecary/ApothecaryFixture.h"

namespace brew {
namespace {

using testing::ApothecaryFixture;

RecipeData Recipe(const std::string& potion, const std::string& a, const std::string& b, int time) {
  RecipeData r;
  r.name = potion;
  r.potionName = potion;
  r.ingredients = {a, b};
  r.time = time;
  return r;
}

class PotTest : public ApothecaryFixture {
 protected:
  // Three known recipes: 0 and 2 can be made from herbs the tests stock, 1 from mushrooms.
  void ThreeRecipes() {
    pot().recipe = {Recipe("potion_blue_1", "herb1", "herb2", 9),
                    Recipe("potion_red_2", "mushroom1", "mushroom2", 9),
                    Recipe("potion_purple_1", "herb3", "herb4", 10)};
  }
  [[nodiscard]] std::string Count() const { return Deref(pot().numTxt).text; }
  [[nodiscard]] bool Shown() const { return Deref(pot().ui).activeSelf(); }
  // Runs until the ingredient launches of the last CheckPot are done.
  void Launched() {
    Until([] { return pot().nIng == 0; }, 12);
  }
};

TEST_F(PotTest, TheHighestKnownRecipeIsUsedUpBeforeALowerOneAndAMissingOneIsSkippedQuietly) {
  Play(Apothecary({ItemSlotData("herb1", 3), ItemSlotData("herb2", 4), ItemSlotData("herb3", 2),
                   ItemSlotData("herb4", 5)}));
  ThreeRecipes();
  pot().CheckPot();
  EXPECT_EQ(Names(queue()), (std::vector<std::string>{"potion_purple_1", "potion_purple_1", "potion_blue_1",
                                                      "potion_blue_1", "potion_blue_1"}));
  EXPECT_EQ(pot().n, 5);
  EXPECT_EQ(InChest("herb3"), 0);
  EXPECT_EQ(InChest("herb4"), 3);
  EXPECT_EQ(InChest("herb1"), 0);
  EXPECT_EQ(InChest("herb2"), 1);
  EXPECT_EQ(data().bottles, 11);
  EXPECT_EQ(rack().num, 11);
  EXPECT_EQ(Count(), "5");
  EXPECT_EQ(Messages("NoRecipe"), 0);
  for (const MethData& m : queue()) EXPECT_EQ(m.timeLeft, m.timeMax);
  RunBooks(3);
}

TEST_F(PotTest, NoRecipeIsToldWhenTooFewSlotsAreInUseOrNoKnownRecipeIsInStock) {
  struct Case {
    const char* what;
    std::vector<ItemSlotData> chest;
  };
  for (const Case& c : {Case{"one slot in use", {ItemSlotData("herb1", 5), ItemSlotData("", 1)}},
                        Case{"no recipe in stock", {ItemSlotData("herb1", 5), ItemSlotData("herb3", 5)}}}) {
    SCOPED_TRACE(c.what);
    Play(Apothecary(c.chest));
    ThreeRecipes();
    const int before = Messages("NoRecipe");
    pot().CheckPot();
    EXPECT_TRUE(queue().empty());
    EXPECT_EQ(Messages("NoRecipe"), before + 1);
    EXPECT_TRUE(Deref(ui().alert).gameObject()->activeSelf());  // the message box tells the player
    EXPECT_EQ(data().bottles, 16);
    EXPECT_EQ(InChest("herb1"), 5);
    engine::SceneManager::Shutdown();
  }
}

TEST_F(PotTest, BottlesRunningOutStopTheQueueingAndStartTheRefillAtOnce) {
  SaveData d = Apothecary({ItemSlotData("herb1", 5), ItemSlotData("herb2", 5)});
  d.bottles = 2;
  Play(d);
  ThreeRecipes();
  pot().CheckPot();
  EXPECT_EQ(queue().size(), 2U);
  EXPECT_EQ(data().bottles, 0);
  EXPECT_EQ(Count(), "2");
  EXPECT_TRUE(rack().Filling());
  EXPECT_FLOAT_EQ(data().waitBottle, 5);
  EXPECT_EQ(InChest("herb1"), 3);
  // A witch at the pot with no bottle left: no batch, the refill runs on.
  Launched();
  pot().CheckPot();
  EXPECT_EQ(queue().size(), 2U);
  EXPECT_EQ(Messages("NoRecipe"), 0);
}

TEST_F(PotTest, TheQueueHoldsThirtyBatches) {
  struct Case {
    int queued;
    std::size_t after;
  };
  for (const Case c : {Case{28, 30}, Case{30, 30}}) {
    SCOPED_TRACE(c.queued);
    SaveData d = Apothecary({ItemSlotData("herb1", 5), ItemSlotData("herb2", 5)});
    for (int i = 0; i < c.queued; ++i) d.meth.emplace_back("potion_blue_1", 9);
    Play(d);
    ThreeRecipes();
    const int messages = Messages("NoRecipe");
    pot().CheckPot();
    EXPECT_EQ(queue().size(), c.after);
    EXPECT_EQ(InChest("herb1"), 5 - static_cast<int>(c.after) + c.queued);
    EXPECT_FALSE(rack().Filling());
    EXPECT_EQ(Messages("NoRecipe"), messages);
    engine::SceneManager::Shutdown();
  }
}

TEST_F(PotTest, AnIngredientSpreadOverTwoSlotsStopsWithTheFirstSlotAndTheNextCallUsesTheOther) {
  Play(Apothecary({ItemSlotData("herb1", 1), ItemSlotData("herb2", 6), ItemSlotData("herb1", 3)}));
  ThreeRecipes();
  pot().CheckPot();
  EXPECT_EQ(queue().size(), 1U);
  EXPECT_EQ(Messages("NoRecipe"), 0);
  Launched();
  pot().CheckPot();
  EXPECT_EQ(queue().size(), 4U);
  EXPECT_EQ(InChest("herb1"), 0);
  EXPECT_EQ(InChest("herb2"), 2);
}

TEST_F(PotTest, ARecipeOfTwoOfOneGoodTakesTwoAndNeverBrewsFromOne) {
  struct Case {
    const char* what;
    std::vector<ItemSlotData> chest;
    std::size_t batches;
    int left;
  };
  for (const Case& c : {Case{"one herb", {ItemSlotData("herb1", 1), ItemSlotData("herb3", 4)}, 0, 1},
                        Case{"three herbs", {ItemSlotData("herb1", 3), ItemSlotData("herb3", 4)}, 1, 1},
                        Case{"one herb in each of two slots",
                             {ItemSlotData("herb1", 1), ItemSlotData("herb3", 4), ItemSlotData("herb1", 1)},
                             1,
                             0}}) {
    SCOPED_TRACE(c.what);
    Play(Apothecary(c.chest));
    pot().recipe = {Recipe("potion_red_1", "herb1", "herb1", 8)};
    const std::map<std::string, int> before = Books();
    const int messages = Messages("NoRecipe");
    pot().CheckPot();
    EXPECT_EQ(queue().size(), c.batches);
    EXPECT_EQ(InChest("herb1"), c.left);
    EXPECT_EQ(Books(), before);
    EXPECT_EQ(Messages("NoRecipe") - messages, c.batches == 0 ? 1 : 0);
    engine::SceneManager::Shutdown();
  }
}

TEST_F(PotTest, EachBatchsIngredientsLaunchThreeTenthsApartWithOneDropAndACallMeanwhileDoesNothing) {
  Play(Apothecary({ItemSlotData("herb1", 3), ItemSlotData("herb2", 3)}));
  ThreeRecipes();
  const int drops = CountSfx("drop");
  pot().CheckPot();
  ASSERT_EQ(queue().size(), 3U);
  EXPECT_EQ(pot().nIng, 3);
  std::vector<int> dropsAt;  // frame of each drop
  for (int frame = 1; frame <= 60; ++frame) {
    Frames(1);
    if (frame == 20) {
      pot().CheckPot();  // still launching: nothing
      EXPECT_EQ(queue().size(), 3U);
    }
    while (static_cast<int>(dropsAt.size()) < CountSfx("drop") - drops) dropsAt.push_back(frame);
  }
  ASSERT_EQ(dropsAt.size(), 3U);
  EXPECT_NEAR(dropsAt[1] - dropsAt[0], 18, 1);
  EXPECT_NEAR(dropsAt[2] - dropsAt[1], 18, 1);
  EXPECT_EQ(pot().nIng, 0);
  // Each pair flies in 0.7 s and is gone when it reaches the pot.
  Seconds(1);
  EXPECT_TRUE(pot().items.empty());
}

TEST_F(PotTest, ARestartEndsTheIngredientsFlightsWithTheirObjectsAndNoneReachesThePot) {
  Play(Apothecary({ItemSlotData("herb1", 3), ItemSlotData("herb2", 3)}));
  ThreeRecipes();
  pot().CheckPot();
  ASSERT_TRUE(Until([] { return pot().items.size() == 2; }, 1));
  Seconds(0.2);  // the first pair is up in the air
  std::vector<engine::Ref<engine::Transform>> flying;
  for (const auto& o : pot().items) flying.emplace_back(Deref(o).transform());
  for (const auto& t : flying) ASSERT_TRUE(engine::Tweens::IsTweening(t.get()));
  const std::map<std::string, int> books = Books();
  PauseAndRestart();
  for (const auto& t : flying) EXPECT_FALSE(t);
  // The new pot launches nothing and nothing lands in it; the batches wait in its queue.
  Seconds(2);
  EXPECT_TRUE(pot().items.empty());
  EXPECT_EQ(pot().nIng, 0);
  EXPECT_EQ(queue().size(), 3U);
  EXPECT_EQ(Books(), books);
}

TEST_F(PotTest, TheHeadBrewsUnderItsBarInThePotionsColoursAndItsPotionGoesOntoTheFirstTable) {
  Play(Apothecary({ItemSlotData("herb1", 2), ItemSlotData("herb2", 2)}));
  ThreeRecipes();
  EXPECT_FALSE(Shown());
  EXPECT_FALSE(Deref(pot().light).gameObject()->activeSelf());
  pot().CheckPot();
  EXPECT_TRUE(Shown());
  EXPECT_TRUE(pot().Brewing());
  EXPECT_FLOAT_EQ(BarWidth(), 0);
  const std::vector<engine::Color>& blue = pot().colors.At("blue");
  EXPECT_EQ(Deref(pot().light).color, blue[0]);
  EXPECT_EQ(Deref(pot().water).color, blue[1]);
  EXPECT_EQ(Deref(pot().particles).startColor, blue[2]);
  for (const auto* part : {Deref(pot().light).gameObject(), Deref(pot().water).gameObject(),
                           Deref(pot().particles).gameObject()})
    EXPECT_TRUE(part->activeSelf());
  RunBooks(4.5);
  EXPECT_NEAR(BarWidth(), 30, 0.5);
  const int potions = CountSfx("potion");
  RunBooks(4.6);
  EXPECT_EQ(CountSfx("potion"), potions + 1);
  EXPECT_EQ(tableList(1)[0], "potion_blue_1");
  EXPECT_EQ(table(1).bottles, 1);
  EXPECT_EQ(queue().size(), 1U);
  EXPECT_EQ(Count(), "1");
  EXPECT_LT(BarWidth(), 1);  // the next batch starts from an empty bar
  RunBooks(9.1);
  EXPECT_EQ(tableList(1)[1], "potion_blue_1");
  EXPECT_TRUE(queue().empty());
  EXPECT_FALSE(Shown());
  EXPECT_FALSE(Deref(pot().light).gameObject()->activeSelf());
}

// Placing the pot the spot already shows (an unlock of it again, a theme that keeps it) leaves a brewing
// pot lit; a new pot object starts dark and lights with the next batch.
TEST_F(PotTest, PlacingTheSamePotAgainKeepsABrewingPotLit) {
  Play(Apothecary({ItemSlotData("herb1", 2), ItemSlotData("herb2", 2)}));
  ThreeRecipes();
  pot().CheckPot();
  ASSERT_TRUE(pot().Brewing());
  const engine::GameObject* placed = pot().obj.get();
  const auto lit = [] {
    return Deref(pot().light).gameObject()->activeSelf() && Deref(pot().water).gameObject()->activeSelf() &&
           Deref(pot().particles).gameObject()->activeSelf();
  };
  ASSERT_TRUE(lit());
  UpgradeManager& layout = Deref(gm().upgradeManager);
  for (const bool fx : {false, true}) {
    SCOPED_TRACE(fx);
    ASSERT_EQ(layout.AddObject("PotSpot", "pot1", fx), &pot());
    EXPECT_EQ(pot().obj.get(), placed);
    EXPECT_TRUE(lit());
    EXPECT_EQ(Deref(pot().light).color, pot().colors.At("blue")[0]);
    EXPECT_TRUE(pot().Brewing());
  }
  RunBooks(1);
  EXPECT_TRUE(lit());
  RunBooks(8.2);  // the first batch is done and the second brews, lit all along
  EXPECT_EQ(tableList(1)[0], "potion_blue_1");
  EXPECT_EQ(queue().size(), 1U);
  EXPECT_TRUE(pot().Brewing());
  EXPECT_TRUE(lit());
  // Another pot is a new object: dark until a batch starts.
  ASSERT_EQ(layout.AddObject("PotSpot", "pot2", false), &pot());
  EXPECT_NE(pot().obj.get(), placed);
  EXPECT_FALSE(lit());
}

TEST_F(PotTest, TheColourWordIsTheFirstOfFiveWordsInTheNameElseGreen) {
  struct Case {
    const char* name;
    const char* word;
  };
  for (const Case c :
       {Case{"potion_red_1", "red"}, Case{"potion_purple_red", "red"}, Case{"blue_yellow", "blue"},
        Case{"potion_orange_2", "orange"}, Case{"potion_yellow_3", "yellow"}, Case{"potion_green_1", "green"},
        Case{"Potion_Red", "green"}, Case{"", "green"}})
    EXPECT_EQ(PotSpot::ColorWord(c.name), c.word) << c.name;
}

TEST_F(PotTest, AHeadRestoredPartWayResumesWithItsBarPartFilled) {
  SaveData d = Apothecary({ItemSlotData("herb1", 2), ItemSlotData("herb2", 2)});
  d.meth.emplace_back("potion_blue_1", 60);
  d.meth.back().timeLeft = 12;
  d.meth.emplace_back("potion_blue_1", 60);
  Play(d);
  EXPECT_TRUE(Shown());
  EXPECT_EQ(Count(), "2");
  // The bar started 48 wide when play began and grows one unit a second.
  const float w = BarWidth();
  EXPECT_GE(w, 48);
  EXPECT_LT(w, 53);
  Seconds(60 - w - 0.1);
  EXPECT_TRUE(tableList(1)[0].empty());
  Seconds(0.2);
  EXPECT_EQ(tableList(1)[0], "potion_blue_1");
  EXPECT_EQ(queue().size(), 1U);
}

TEST_F(PotTest, TheQueueIsSavedWithTheHeadsSecondsLeftAndResumesAfterARestart) {
  Play(Apothecary({ItemSlotData("herb1", 3), ItemSlotData("herb2", 3)}));
  ThreeRecipes();
  pot().CheckPot();
  Seconds(3);
  PauseAndRestart();
  const SaveData saved = ReadRecord();
  ASSERT_EQ(saved.meth.size(), 3U);
  EXPECT_NEAR(saved.meth[0].timeLeft, 6, 0.05);
  EXPECT_FLOAT_EQ(saved.meth[1].timeLeft, 9);
  EXPECT_EQ(saved.bottles, 13);
  // Brewing did not run while the game was closed: the bar picks up a third of the way.
  const float w = BarWidth();
  EXPECT_GE(w, 20);
  EXPECT_LT(w, 20 + 1.05F / 9 * 60 + 0.5F);
  EXPECT_EQ(Count(), "3");
  Seconds((60 - w) / 60 * 9 + 0.1);
  EXPECT_EQ(tableList(1)[0], "potion_blue_1");
}

TEST_F(PotTest, BatchesWaitWhileBothTablesAreFullAndBrewFromAnEmptyBarAfterACollection) {
  SaveData d = Apothecary({ItemSlotData("herb1", 3), ItemSlotData("herb2", 3)}, 1);
  d.potionTable.At("PotionTableSpot1") = std::vector<std::string>(8, "potion_red_1");
  d.potionTable.At("PotionTableSpot2") = std::vector<std::string>(8, "potion_red_1");
  Play(d);
  ThreeRecipes();
  pot().CheckPot();
  EXPECT_EQ(queue().size(), 3U);
  EXPECT_FALSE(pot().Brewing());
  EXPECT_FALSE(Shown());
  RunBooks(12);
  EXPECT_EQ(queue().size(), 3U);
  EXPECT_FLOAT_EQ(queue()[0].timeLeft, 9);
  table(1).CollectPotion();
  // The pot resumes when the collection ends, not before.
  Seconds(0.1);
  EXPECT_FALSE(pot().Brewing());
  Until([] { return !table(1)._gathering; }, 3);
  EXPECT_TRUE(pot().Brewing());
  EXPECT_TRUE(Shown());
  EXPECT_LT(BarWidth(), 0.2F);
  RunBooks(9.2);
  EXPECT_EQ(tableList(1)[0], "potion_blue_1");
}

TEST_F(PotTest, APotPlacedBeforeAnyPotionTableBrewsAsSoonAsATableIsPlaced) {
  SaveData d = Apothecary({ItemSlotData("herb1", 3), ItemSlotData("herb2", 3)}, 0, false);
  d.unlockedSpot.Remove("PotionTableSpot1");
  Play(d);
  ThreeRecipes();
  pot().CheckPot();
  EXPECT_EQ(queue().size(), 3U);
  EXPECT_FALSE(pot().Brewing());
  Seconds(2);
  Deref(gm().upgradeManager).AddObject("PotionTableSpot2", "potiontable1", true);
  EXPECT_TRUE(pot().Brewing());
  RunBooks(9.1);
  EXPECT_EQ(tableList(2)[0], "potion_blue_1");
  EXPECT_EQ(table(1).bottles, 0);
}

TEST_F(PotTest, ARecipeWithoutBrewingTimeIsDoneAtOnceWithAFullBar) {
  Play(Apothecary({ItemSlotData("herb1", 2), ItemSlotData("herb2", 2)}));
  pot().recipe = {Recipe("potion_blue_1", "herb1", "herb2", 0)};
  pot().CheckPot();
  EXPECT_TRUE(queue().empty());
  EXPECT_EQ(tableList(1)[0], "potion_blue_1");
  EXPECT_EQ(tableList(1)[1], "potion_blue_1");
  EXPECT_TRUE(std::isfinite(BarWidth()));
  EXPECT_FLOAT_EQ(BarWidth(), 60);
  EXPECT_FALSE(Shown());
  RunBooks(1);
}

}  // namespace
}  // namespace brew
