// The soak's books on a live shop: they hold through ordinary play, and each fault planted in the game's
// state is named, so that a soak that reports nothing has checked something.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game/simulation/shop/ItemSell.h"
#include "game/simulation/spots/TablePlace.h"
#include "game/simulation/storage/ItemSlot.h"
#include "game/simulation/storage/StorageManager.h"
#include "tests/game/simulation/customers/ShopLoopFixture.h"
#include "tools/soak/ShopBooks.h"

namespace brew {
namespace {

// The books stay in the fixture, so their counts outlast a Restart in the middle of a test.
class ShopBooksTest : public testing::ShopLoopFixture {
 protected:
  void SetUp() override {
    ShopLoopFixture::SetUp();
    // Three goods leave TableSpot4 empty for the booked-table case, and the second storage slot is
    // empty for the claimed-slot case.
    SaveData d = ShopRecord(4, {"herb1", "potion_red_1", "herb2"});
    d.cashMoney = d.cashMoneyTmp = 30;
    d.storage = {std::make_shared<ItemSlotData>("herb1", 3), std::make_shared<ItemSlotData>("", 1)};
    Play(d);
    // Opened only after Play, because the books take the running shop as their starting point.
    books.Open();
  }
  soak::ShopBooks books;
};

TEST_F(ShopBooksTest, HoldThroughCustomersBuyingAndPaying) {
  Attract();
  Attract();
  bool paid = false;
  // Checking after each frame pins a break to the frame that made it; HasFailure ends the loop
  // early.
  for (int i = 0; i < 60 * 60 && !HasFailure(); ++i) {
    Frames(1);
    ASSERT_EQ(books.Check(), "") << "frame " << i;
    for (const Character* c : Customers()) paid = paid || c->Paid();
  }
  // Without a payment the loop above would have checked only an idle shop.
  EXPECT_TRUE(paid);
  EXPECT_GT(books.expectedMoney(), 30 + 2000);
}

TEST_F(ShopBooksTest, NameEachPlantedFault) {
  struct Case {
    const char* fault;
    std::function<void()> plant;
    const char* named;
  };
  // The lambdas capture nothing and look up the record and the shop when called, so they act on
  // the shop the latest Restart made.
  const Case cases[] = {
      {"a coin taken from the wallet", [] { --record().moneyTmp; }, "money lost or counted twice"},
      {"a shown wallet ahead of its coins", [] { ++record().money; }, "the wallet shows"},
      {"the register showing what it does not hold", [] { ++record().cashMoney; },
       "no coin leaves the register"},
      {"a good gone from a table", [] { shop().RemoveItemSellFromTable("TableSpot1"); },
       "goods lost or counted twice"},
      {"numItems out of step", [] { ++shop().numItems; }, "numItems is"},
      {"a stocked table listed free", [] { shop().free.emplace_back(shop().tables.at("TableSpot1")); },
       "free does not list exactly"},
      {"a booked empty table", [] { Deref(shop().tables.at("TableSpot4")).booked = true; },
       "booked but holds no good"},
      {"a buy point lost", [] { shop().buyPoints.pop_back(); }, "buy points lost or made"},
      {"a buy point listed twice", [] { shop().buyPoints.push_back(shop().buyPoints.front()); },
       "listed free twice"},
      {"a slot claimed for goods that never come",
       [] { Deref(Deref(Deref(gm().uiManager).storage).tmpSlot.at(1)).tmpItemName = "herb2"; },
       "claimed for herb2 with no good flying"},
      {"a stocked slot counting nothing",
       [] { Deref(Deref(Deref(gm().uiManager).storage).tmpSlot.at(0)).data->num = 0; }, "holds 0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fault);
    // Each case from the same clean start.
    Restart();
    // Opening again drops what the books expected of the previous case's damaged shop.
    books.Open();
    // A clean check first proves that the fault found below comes from the plant. No frame runs in
    // between, so play cannot alter the planted state.
    ASSERT_EQ(books.Check(), "");
    c.plant();
    EXPECT_NE(books.Check().find(c.named), std::string::npos) << books.Check();
  }
}

TEST_F(ShopBooksTest, ARestartKeepsTheGoodsAndTheMoney) {
  // Restart alone goes back to the clean start, as the cases above rely on; the pause before it
  // carries the present state over.
  engine::SceneManager::SendApplicationPause(true);
  Restart();
  EXPECT_EQ(books.Reopen(), "");
  // A restart that loses a good is named.
  shop().RemoveItemSellFromTable("TableSpot2");
  engine::SceneManager::SendApplicationPause(true);
  Restart();
  // No Check runs after the removal, so Reopen is the first to see the good missing.
  EXPECT_NE(books.Reopen().find("the restart changed the goods"), std::string::npos);
}

}  // namespace
}  // namespace brew
