// The storage chest: reservations for goods in flight, landings, removals, the full badges, the
// sorting, the slide, extra slots, and goods flying at a save.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/simulation/money/Product.h"
#include "tests/game/simulation/money/MoneyFixture.h"
#include "tests/support/LogMentions.h"

namespace brew {
namespace {

using testing::MoneyFixture;

class StorageTest : public MoneyFixture {
 protected:
  // A later start whose chest holds these records, in this order.
  void PlayWith(const std::vector<ItemSlotData>& slots) { Play(ChestOf(Record(), slots)); }
  static ItemSlot& Slot(std::size_t i) { return Deref(chest().tmpSlot.at(i)); }
  // The slot a gatherer would get for one good of the name, claimed as it claims it.
  static ItemSlot* Reserve(const std::string& name) {
    ItemSlot* slot = chest().GetItemSlotAvailableByName(name);
    if (slot != nullptr) slot->Reserve(name);
    return slot;
  }
  // Names and counts of the records, in record order.
  static std::vector<std::pair<std::string, int>> Records() {
    std::vector<std::pair<std::string, int>> out;
    for (const auto& r : data().storage) out.emplace_back(r->name, r->num);
    return out;
  }
  [[nodiscard]] bool NotiShown() const {
    return Obj("Main/Canvas/Panel/Buttons/ButtonChest/Noti").activeSelf();
  }
  static float StripY() {
    return dynamic_cast<engine::RectTransform*>(chest().transform())->anchoredPosition().y;
  }
};

using Stored = std::vector<std::pair<std::string, int>>;

TEST_F(StorageTest, SlotsComeBackFromTheRecordClosedAndSharingIt) {
  PlayWith({ItemSlotData("herb1", 3), ItemSlotData("", 1), ItemSlotData("potion_red_1", 12)});
  ASSERT_EQ(chest().tmpSlot.size(), 3U);
  EXPECT_EQ(Slot(0).itemName, "herb1");
  EXPECT_EQ(Slot(0).tmpItemNumber, 3);
  EXPECT_EQ(Deref(Slot(0).numTxt).text, "3");
  EXPECT_FALSE(Deref(Slot(0).full).activeSelf());
  EXPECT_EQ(Slot(1).itemName, "");
  EXPECT_FALSE(Deref(Slot(1).image).gameObject()->activeSelf());
  EXPECT_TRUE(Deref(Slot(2).full).activeSelf());
  EXPECT_TRUE(chest().HasSlotFull());
  EXPECT_TRUE(NotiShown());
  EXPECT_FLOAT_EQ(StripY(), StorageManager::kClosedY);
  EXPECT_FLOAT_EQ(Deref(chest().slots).sizeDelta().x, 3 * StorageManager::kSlotWidth);
  // A change in a slot is a change in the record.
  Slot(0).RemoveNum(1);
  EXPECT_EQ(data().storage[0]->num, 2);
}

TEST_F(StorageTest, ASlotNamingAnItemTheContentNoLongerHasStartsEmptyWithOneLogLine) {
  PlayWith({ItemSlotData("elixir_gone", 4), ItemSlotData("herb1", 2)});
  EXPECT_EQ(testing::Mentions(*log, "elixir_gone"), 1);
  EXPECT_EQ(Records(), (Stored{{"", 0}, {"herb1", 2}}));
  EXPECT_EQ(Slot(0).tmpItemName, "");
  EXPECT_EQ(Reserve("herb2"), &Slot(0));
}

// A slot of a known good with no count (an edited record) starts empty, so that a tap sends nothing
// and writes no count below 0.
TEST_F(StorageTest, ASlotOfAGoodCountingZeroOrLessStartsEmptyWithOneLogLine) {
  Play(ChestOf(ShopRecord(2, {}),
               {ItemSlotData("herb1", 0), ItemSlotData("herb2", -3), ItemSlotData("herb3", 2)}));
  EXPECT_EQ(testing::Mentions(*log, "\"herb1\" holds 0"), 1);
  EXPECT_EQ(testing::Mentions(*log, "\"herb2\" holds -3"), 1);
  EXPECT_EQ(Records(), (Stored{{"", 0}, {"", 0}, {"herb3", 2}}));
  for (std::size_t i : {0U, 1U}) {
    EXPECT_EQ(Slot(i).itemName, "");
    EXPECT_EQ(Slot(i).tmpItemName, "");
    Slot(i).OnSelect();
  }
  Seconds(1);
  EXPECT_EQ(shop().numItems, 0);
  EXPECT_EQ(Records(), (Stored{{"", 0}, {"", 0}, {"herb3", 2}}));
  EXPECT_EQ(Reserve("herb4"), &Slot(0));
}

// A good that cannot be placed on a table stays in its slot.
TEST_F(StorageTest, AGoodThatCannotBePlacedStaysInItsSlot) {
  Play(ChestOf(ShopRecord(2, {}), {ItemSlotData("herb1", 2)}));
  // The good's template is gone while the game runs (the content check keeps it from starting so).
  database()->items.At("herb1").obj = "no_such_template";
  Slot(0).OnSelect();
  Seconds(1);
  EXPECT_EQ(shop().numItems, 0);
  EXPECT_TRUE(shop().HasFreeTable());
  EXPECT_EQ(Records(), (Stored{{"herb1", 2}}));
  EXPECT_EQ(Slot(0).count(), 2);
  EXPECT_TRUE(Deref(Slot(0).image).gameObject()->activeSelf());
}

TEST_F(StorageTest, AReservationTakesTheNamesSlotWhileItHasRoomElseTheFirstUnclaimedOne) {
  PlayWith({ItemSlotData("herb1", 8), ItemSlotData("", 1), ItemSlotData("", 1)});
  EXPECT_EQ(Reserve("herb1"), &Slot(0));  // claimed 9
  EXPECT_EQ(Reserve("herb1"), &Slot(0));  // claimed 10
  EXPECT_EQ(Slot(0).tmpItemNumber, 10);
  // Full for the name: no second slot opens for it, even with unclaimed slots left.
  EXPECT_EQ(Reserve("herb1"), nullptr);
  EXPECT_EQ(Reserve("herb2"), &Slot(1));
  EXPECT_EQ(Slot(1).tmpItemName, "herb2");
  EXPECT_EQ(Slot(1).itemName, "");  // reserved, nothing landed
  EXPECT_EQ(Reserve("herb3"), &Slot(2));
  EXPECT_EQ(Reserve("potion_red_1"), nullptr);
  EXPECT_FALSE(chest().AnyFreeSlot());
}

TEST_F(StorageTest, GoodsLandInTheirReservedSlotOneByOne) {
  PlayWith({ItemSlotData("herb1", 2), ItemSlotData("", 1), ItemSlotData("", 1)});
  // Two goods for one reserved slot: the first fills it with 1, the second makes 2.
  Reserve("herb2");
  Reserve("herb2");
  maker().CreateProduct("herb2", {0, 0});
  maker().CreateProduct("herb2", {0.5F, 0});
  EXPECT_EQ(Slot(1).itemName, "");
  Seconds(0.6);
  EXPECT_EQ(Slot(1).itemName, "");  // a good flies 0.7 s
  Seconds(0.15);
  EXPECT_EQ(Records(), (Stored{{"herb1", 2}, {"herb2", 2}, {"", 1}}));
  EXPECT_EQ(Slot(1).tmpItemNumber, 2);
  EXPECT_EQ(Slot(1).inFlight(), 0);
  EXPECT_EQ(Deref(Slot(1).image).sprite, Deref(database()).items.At("herb2").image);
  EXPECT_TRUE(Deref(Slot(1).image).gameObject()->activeSelf());
  // The landings squash the storage button.
  EXPECT_NE(Deref(chest().storageBtn).transform()->localScale().y, 1.0F);
}

// Emptying a slot keeps the claims of goods of its kind still flying to it, so that no other item
// takes the slot and the goods land where they were sent.
TEST_F(StorageTest, AnEmptiedSlotKeepsItsClaimForGoodsStillFlying) {
  PlayWith({ItemSlotData("herb1", 1), ItemSlotData("", 1)});
  ASSERT_EQ(Reserve("herb1"), &Slot(0));
  maker().CreateProduct("herb1", {0, 0});
  Slot(0).RemoveNum(1);  // the pot takes the last one while another flies
  EXPECT_EQ(Slot(0).itemName, "");
  EXPECT_EQ(Slot(0).tmpItemName, "herb1");
  EXPECT_EQ(data().storage[0]->name, "");
  // Another kind gets the other slot, and then none: the emptied slot is not free.
  EXPECT_EQ(Reserve("herb2"), &Slot(1));
  EXPECT_EQ(Reserve("herb3"), nullptr);
  Seconds(0.8);
  EXPECT_EQ(Records(), (Stored{{"herb1", 1}, {"", 1}}));
  EXPECT_EQ(Slot(0).inFlight(), 0);
  // With nothing flying to it any more, emptying it frees it.
  Slot(0).RemoveNum(-1);
  EXPECT_EQ(Slot(0).tmpItemName, "");
  EXPECT_EQ(Reserve("herb3"), &Slot(0));
}

TEST_F(StorageTest, ARemovalKeepsTheClaimsInFlightInTheClaimedCount) {
  PlayWith({ItemSlotData("herb1", 9)});
  ASSERT_EQ(Reserve("herb1"), &Slot(0));
  maker().CreateProduct("herb1", {0, 0});
  Slot(0).RemoveNum(1);
  EXPECT_EQ(Slot(0).count(), 8);
  EXPECT_EQ(Slot(0).tmpItemNumber, 9);
  Seconds(0.8);
  EXPECT_EQ(Slot(0).count(), 9);
  // One more reservation fills the slot to 10; the soft cap holds.
  EXPECT_EQ(Reserve("herb1"), &Slot(0));
  EXPECT_EQ(Reserve("herb1"), nullptr);
}

TEST_F(StorageTest, TheFullBadgesFollowTheCounts) {
  PlayWith({ItemSlotData("herb1", 9), ItemSlotData("herb2", 10), ItemSlotData("", 1)});
  EXPECT_TRUE(NotiShown());
  Slot(1).RemoveNum(1);  // 10 -> 9: no slot is full now
  EXPECT_FALSE(NotiShown());
  EXPECT_FALSE(Deref(Slot(1).full).activeSelf());
  chest().AddItem("herb1", 1);  // 9 -> 10
  EXPECT_TRUE(Deref(Slot(0).full).activeSelf());
  EXPECT_TRUE(NotiShown());
  chest().AddItem("herb2", 1);
  Slot(0).RemoveNum(1);  // another slot is still full
  EXPECT_TRUE(NotiShown());
  EXPECT_EQ(Deref(Slot(1).numTxt).text, "10");
}

TEST_F(StorageTest, OpeningSortsCheapestFirstAndSlidesUp) {
  PlayWith({ItemSlotData("", 1), ItemSlotData("potion_red_1", 2), ItemSlotData("herb2", 1),
            ItemSlotData("", 1), ItemSlotData("herb1", 4)});
  const ItemSlot* empty1 = &Slot(0);
  const ItemSlot* empty2 = &Slot(3);
  audio->calls.clear();
  chest().Toggle();
  EXPECT_TRUE(chest()._show);
  std::vector<std::string> order;
  for (std::size_t i = 0; i < 5; ++i) order.push_back(Slot(i).itemName);
  EXPECT_EQ(order, (std::vector<std::string>{"herb1", "herb2", "potion_red_1", "", ""}));
  EXPECT_EQ(&Slot(3), empty1);  // the empty ones keep their order
  EXPECT_EQ(&Slot(4), empty2);
  for (std::size_t i = 0; i < 5; ++i)
    EXPECT_FLOAT_EQ(Deref(Slot(i).rt).anchoredPosition().x,
                    (static_cast<float>(i) + 0.5F) * StorageManager::kSlotWidth);
  // The records keep their order.
  EXPECT_EQ(Records()[1].first, "potion_red_1");
  EXPECT_EQ(audio->SfxNames(), std::vector<std::string>{"click"});
  Seconds(0.3);
  EXPECT_FLOAT_EQ(StripY(), StorageManager::kOpenY);
  chest().Toggle();
  Seconds(0.25);
  EXPECT_FLOAT_EQ(StripY(), StorageManager::kClosedY);
  EXPECT_EQ(audio->SfxNames(), std::vector<std::string>{"click"});
  // Opening again while the strip still slides down brings it up.
  chest().Toggle();
  chest().Toggle();
  chest().Toggle();
  Seconds(0.3);
  EXPECT_FLOAT_EQ(StripY(), StorageManager::kOpenY);
}

// A script reaches every slot by its place in the row: "Slots/ItemSlot1" is the leftmost, whether the
// row comes from the record, from a sort or from an unlock.
TEST_F(StorageTest, EachSlotHasThePathOfItsPlaceInTheRow) {
  PlayWith({ItemSlotData("", 1), ItemSlotData("potion_red_1", 2), ItemSlotData("herb1", 4)});
  const auto expectRowPaths = [this](std::size_t n) {
    ASSERT_EQ(chest().tmpSlot.size(), n);
    for (std::size_t i = 0; i < n; ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(&Obj("Main/Canvas/ChestArea/Slide/Storage/View/Slots/ItemSlot" + std::to_string(i + 1)),
                Slot(i).gameObject());
    }
    EXPECT_EQ(scene().Find("Main/Canvas/ChestArea/Slide/Storage/View/Slots/ItemSlot" + std::to_string(n + 1)),
              nullptr);
  };
  expectRowPaths(3);
  EXPECT_EQ(Slot(1).itemName, "potion_red_1");
  chest().Toggle();  // sorted: herb1, potion_red_1, the empty one
  ASSERT_EQ(Slot(0).itemName, "herb1");
  expectRowPaths(3);
  chest().AddStorageSlot(2);
  expectRowPaths(5);
}

TEST_F(StorageTest, LookupsByNameAndType) {
  PlayWith({ItemSlotData("herb1", 4), ItemSlotData("herb1", 10), ItemSlotData("potion_red_1", 2),
            ItemSlotData("", 1)});
  EXPECT_EQ(chest().GetItemByName("herb1"), &Slot(0));
  EXPECT_EQ(chest().GetItemByName("herb9"), nullptr);
  EXPECT_EQ(chest().GetNumItemByName("herb1"), 2);
  EXPECT_EQ(chest().GetTotalNumItemByName("herb1"), 14);
  EXPECT_EQ(chest().GetItemListByType(NameList::ItemType::Product), std::vector<ItemSlot*>{&Slot(2)});
  EXPECT_EQ(chest().NumFreeSlot(), 1);
  EXPECT_EQ(chest().NumUsedSlot(), 3);
  EXPECT_FALSE(chest().AllSlotFree());
  struct Case {
    const char* name;
    bool full;
  };
  // A claimed slot below 10 takes more; else only an unclaimed slot could.
  for (const Case& c : {Case{"herb1", false}, Case{"potion_red_1", false}, Case{"herb2", false}})
    EXPECT_EQ(chest().IsSlotFullByName(c.name), c.full) << c.name;
  Reserve("herb2");
  EXPECT_TRUE(chest().IsSlotFullByName("herb3"));
  // Removing by name empties the slots that hold too few and takes the rest from the next.
  chest().RemoveItemByName("herb1", 6);
  EXPECT_EQ(Records()[0], (std::pair<std::string, int>{"", 0}));
  EXPECT_EQ(Records()[1], (std::pair<std::string, int>{"herb1", 8}));
  chest().RemoveItemByName("potion_red_1", 5);
  EXPECT_EQ(Records()[2], (std::pair<std::string, int>{"", 0}));
}

TEST_F(StorageTest, AnUnlockAddsSlotsAtTheEndOfTheRow) {
  PlayWith({ItemSlotData("herb1", 1), ItemSlotData("", 1)});
  chest().AddStorageSlot(2);
  EXPECT_EQ(Records(), (Stored{{"herb1", 1}, {"", 1}, {"", 1}, {"", 1}}));
  ASSERT_EQ(chest().tmpSlot.size(), 4U);
  EXPECT_EQ(Slot(3).data, data().storage[3]);
  EXPECT_FLOAT_EQ(Deref(chest().slots).sizeDelta().x, 4 * StorageManager::kSlotWidth);
  chest().AddStorageSlot(0);
  chest().AddStorageSlot(-1);
  EXPECT_EQ(chest().tmpSlot.size(), 4U);
}

TEST_F(StorageTest, ARowLongerThanTheStripScrolls) {
  PlayWith({ItemSlotData("herb1", 1), ItemSlotData("", 1)});
  auto& scroll = Get<engine::ScrollRect>("Main/Canvas/ChestArea/Slide/Storage/View");
  chest().Toggle();
  Seconds(0.3);
  scroll.SetHorizontalNormalizedPosition(1);
  EXPECT_FLOAT_EQ(Deref(chest().slots).anchoredPosition().x, 0);  // two slots fit: nothing moves
  chest().AddStorageSlot(12);
  scroll.Clamp();
  scroll.SetHorizontalNormalizedPosition(1);
  const float view = Deref(engine::Ref<engine::RectTransform>(scroll.viewRect())).rect().width;
  EXPECT_GT(14 * StorageManager::kSlotWidth, view);
  EXPECT_NEAR(Deref(chest().slots).anchoredPosition().x, view - 14 * StorageManager::kSlotWidth, 0.5);
  // The last slot now lies inside the strip's window.
  const engine::Rect window = Deref(engine::Ref<engine::RectTransform>(scroll.viewRect())).WorldRect();
  const engine::Rect last = Deref(Slot(13).rt).WorldRect();
  EXPECT_LE(last.xMax(), window.xMax() + 0.5F);
  EXPECT_GE(last.x, window.x - 0.5F);
}

TEST_F(StorageTest, AFilledNeverUsedSlotShowsItsItemWithoutThePop) {
  PlayWith({ItemSlotData("", 1), ItemSlotData("herb1", 1)});
  chest().AddItem("herb2", 1);  // a never-used slot holds the count 1
  EXPECT_FLOAT_EQ(Deref(Slot(0).image).transform()->localScale().x, 1);
  Slot(1).RemoveNum(1);  // emptied: its record reads 0
  chest().AddItem("herb3", 1);
  EXPECT_EQ(Slot(1).itemName, "herb3");
  EXPECT_FLOAT_EQ(Deref(Slot(1).image).transform()->localScale().x, 0);  // pops in
  Seconds(0.4);
  EXPECT_FLOAT_EQ(Deref(Slot(1).image).transform()->localScale().x, 1);
}

// A save while goods fly lands them first: the record holds each good where it was going, once.
TEST_F(StorageTest, GoodsFlyingAtASaveAreInTheRecordOnce) {
  PlayWith({ItemSlotData("herb1", 2), ItemSlotData("", 1)});
  Reserve("herb1");
  maker().CreateProduct("herb1", {0, 0});
  Reserve("herb2");
  maker().CreateProduct("herb2", {0, 0});
  Seconds(0.3);
  PauseAndRestart();
  EXPECT_EQ(Records(), (Stored{{"herb1", 3}, {"herb2", 1}}));
  Seconds(1);
  EXPECT_EQ(Records(), (Stored{{"herb1", 3}, {"herb2", 1}}));
  EXPECT_EQ(Slot(0).inFlight(), 0);
}

}  // namespace
}  // namespace brew
