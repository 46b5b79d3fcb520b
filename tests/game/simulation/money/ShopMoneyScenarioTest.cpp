// The shop loop with its money and its chest, headless on the fixed clock: goods sent from the chest
// onto the tables, customers paying two coins that fly into the register, payments held back by a full
// counter, a full register, and a save in the middle of it all. Every frame checks that no coin a
// customer paid and no good is lost or counted twice.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "game/simulation/customers/PointTarget.h"
#include "game/simulation/money/Product.h"
#include "game/simulation/spots/Counter.h"
#include "tests/game/simulation/money/MoneyFixture.h"

namespace brew {
namespace {

using testing::MoneyFixture;

class ShopMoneyScenarioTest : public MoneyFixture {
 protected:
  // A later start with tables on TableSpot1..tables, the goods on the first of them, and the chest.
  static SaveData Shop(int tables, const std::vector<std::string>& goods,
                       const std::vector<ItemSlotData>& chestSlots, int cash = 0) {
    SaveData d = ChestOf(ShopRecord(tables, goods), chestSlots);
    d.cashMoney = d.cashMoneyTmp = cash;
    return d;
  }

  static ItemSlot& Slot(const std::string& name) {
    ItemSlot* slot = chest().GetItemByName(name);
    if (slot == nullptr) throw std::runtime_error("no slot holds " + name);
    return *slot;
  }

  [[nodiscard]] static std::string TableGood(const std::string& table) {
    const ItemSell* good = Deref(shop().tables.at(table)).item.get();
    return good != nullptr && good->itemData ? good->itemData->name : std::string();
  }

  // The promises of the shop, checked after every frame: every good is in the chest, on a table, in a
  // hand or sold; every coin paid is on the counter, flying, in the register or in the wallet (the
  // register's doubling adds its bonus); the wallet's shown money and its coins in flight make its
  // committed money.
  struct Books {
    ShopMoneyScenarioTest* test = nullptr;
    GoodsLedger ledger;

    void Step() {
      ledger.Step();
      int flying = 0;
      for (int v : test->FlyingWalletCoins()) flying += v;
      EXPECT_EQ(data().money + flying, data().moneyTmp);
    }
    // A tap on the register: a doubled transfer adds the register's cash once more.
    void Tap() {
      const int cash = data().cashMoney;
      const bool doubles = cashier().numCoin == 0 && cash > 0;
      cashier().Toggle();
      if (doubles) ledger.money += cash;
    }
  };
  Books Open() {
    Books b{this, Ledger(GoodsInChest)};
    b.Step();
    return b;
  }
  void Run(Books& books, double seconds) {
    MoneyFixture::Run(seconds, [&] { books.Step(); });
  }
  using MoneyFixture::Until;
  bool Until(Books& books, const std::function<bool()>& done, double seconds) {
    RunUntil(seconds, done, [&] { books.Step(); });
    return done();
  }
};

TEST_F(ShopMoneyScenarioTest, TheChestSendsGoodsToTheFirstFreeTables) {
  Play(Shop(4, {"", "herb2"},
            {ItemSlotData("herb1", 3), ItemSlotData("potion_red_1", 1), ItemSlotData("", 1)}));
  Books books = Open();
  chest().Toggle();
  Run(books, 0.3);
  ItemSlot& herbs = Slot("herb1");
  herbs.OnSelect();
  herbs.OnSelect();  // a good from this slot is still flying: nothing
  EXPECT_EQ(CountSfx("pop1"), 1);
  Run(books, 0.35);
  EXPECT_EQ(TableGood("TableSpot1"), "herb1");
  herbs.OnSelect();
  Run(books, 0.35);
  herbs.OnSelect();
  EXPECT_FALSE(Deref(herbs.image).gameObject()->activeSelf());  // the last one: icon and count go at once
  Run(books, 0.35);
  // Registration order, skipping the stocked table.
  EXPECT_EQ(TableGood("TableSpot2"), "herb2");
  EXPECT_EQ(TableGood("TableSpot3"), "herb1");
  EXPECT_EQ(TableGood("TableSpot4"), "herb1");
  EXPECT_EQ(chest().GetItemByName("herb1"), nullptr);
  EXPECT_EQ(data().itemTable.At("TableSpot4"), "herb1");
  // Every table is taken: a tap on a slot closes the chest instead.
  Slot("potion_red_1").OnSelect();
  EXPECT_FALSE(chest()._show);
  EXPECT_EQ(Slot("potion_red_1").count(), 1);
  Run(books, 0.5);
}

// A good from the chest that finds no free table when it arrives goes back to its slot, and a slot
// emptied while its good flies places nothing.
TEST_F(ShopMoneyScenarioTest, AGoodThatFindsNoTableStaysInTheChest) {
  Play(Shop(2, {"herb2"}, {ItemSlotData("herb1", 1), ItemSlotData("herb3", 2), ItemSlotData("", 1)}));
  Books books = Open();
  chest().Toggle();
  // Two slots tapped while only one table is free: both goods fly, one table takes the first.
  Slot("herb1").OnSelect();
  Slot("herb3").OnSelect();
  Run(books, 0.4);
  EXPECT_EQ(TableGood("TableSpot2"), "herb1");
  EXPECT_EQ(Slot("herb3").count(), 2);
  EXPECT_TRUE(Deref(Slot("herb3").image).gameObject()->activeSelf());
  EXPECT_FALSE(Slot("herb3").tw.IsActive());
  // The pot takes the last good of a slot while it flies: no good is placed, the table stays free.
  shop().RemoveItemSellFromTable("TableSpot2");
  books.ledger.start["herb1"] -= 1;  // taken off by hand for the test
  ItemSlot& last = Deref(chest().tmpSlot[1]);
  ASSERT_EQ(last.itemName, "herb3");
  last.RemoveNum(1);
  last.OnSelect();
  last.RemoveNum(1);
  books.ledger.start["herb3"] -= 2;  // the pot's
  Run(books, 0.4);
  EXPECT_EQ(TableGood("TableSpot2"), "");
  EXPECT_TRUE(shop().HasFreeTable());
  EXPECT_EQ(shop().numItems, 1);
  for (const auto& [key, name] : data().itemTable)
    EXPECT_NE(key == "TableSpot2" ? std::string("x") : name, "");
}

// The last good of a slot is tapped, and a good of its kind lands while the first flies to the table:
// the slot keeps that one, and shows it.
TEST_F(ShopMoneyScenarioTest, ASlotWhoseLastGoodFliesShowsTheGoodThatLandsMeanwhile) {
  Play(Shop(3, {}, {ItemSlotData("herb1", 1), ItemSlotData("", 1)}));
  chest().Toggle();
  ItemSlot& herbs = Slot("herb1");
  ASSERT_EQ(chest().GetItemSlotAvailableByName("herb1"), &herbs);
  herbs.Reserve("herb1");
  maker().CreateProduct("herb1", {0, 0});  // lands 0.7 s from now
  Seconds(0.5);
  herbs.OnSelect();
  EXPECT_FALSE(Deref(herbs.image).gameObject()->activeSelf());
  Seconds(0.25);
  ASSERT_EQ(herbs.count(), 2);  // landed; the tapped one still flies
  Seconds(0.3);
  EXPECT_EQ(TableGood("TableSpot1"), "herb1");
  EXPECT_EQ(herbs.count(), 1);
  EXPECT_EQ(herbs.itemName, "herb1");
  EXPECT_TRUE(Deref(herbs.image).gameObject()->activeSelf());
  EXPECT_TRUE(Deref(herbs.numTxt).gameObject()->activeSelf());
  EXPECT_EQ(Deref(herbs.numTxt).text, "1");
  // It goes out like any other good.
  herbs.OnSelect();
  Seconds(0.35);
  EXPECT_EQ(TableGood("TableSpot2"), "herb1");
  EXPECT_EQ(chest().GetItemByName("herb1"), nullptr);
}

TEST_F(ShopMoneyScenarioTest, AGoodFlyingAtASaveLandsInTheChestOnceAndItsFlightEndsThere) {
  Play(Shop(1, {}, {ItemSlotData("herb1", 1), ItemSlotData("", 1)}));
  maker().CreateProduct("herb1", {0, 0});
  Seconds(0.3);
  const std::vector<Product*> goods = Obj("Main/Canvas/Goods").GetComponentsInChildren<Product>();
  ASSERT_EQ(goods.size(), 1U);
  const engine::Sequence flight = goods[0]->flight;
  ASSERT_GT(flight.Remaining(), 0);
  engine::SceneManager::SendApplicationPause(true);  // the save lands it first
  EXPECT_FALSE(flight.IsActive());
  EXPECT_EQ(flight.Remaining(), 0);
  EXPECT_EQ(GoodsInChest()["herb1"], 2);
  EXPECT_EQ(ReadRecord().storage.at(0)->num, 2);  // the file holds it where it was going
  Seconds(1);
  EXPECT_EQ(GoodsInChest()["herb1"], 2);
  EXPECT_TRUE(maker().GoodsInFlight().empty());
}

TEST_F(ShopMoneyScenarioTest, ACustomerPaysTwoCoinsByItsBuyPointThatFlyIntoTheRegister) {
  Play(Shop(1, {"potion_red_1"}, {ItemSlotData("", 1)}));
  Books books = Open();
  Character& customer = Attract();
  ASSERT_TRUE(Until(
      books, [&] { return customer.Paid(); }, 60));
  ASSERT_EQ(TableCoins(), (std::vector<int>{25, 25}));
  for (const auto& c : shop().coins) {
    const CoinTable& coin = Deref(c);
    EXPECT_LE(coin.pos.y, 1.4F + 0.15F + 1e-4F);
    EXPECT_GE(coin.pos.y, 1.4F - 0.15F - 1e-4F);
  }
  ASSERT_TRUE(Until(
      books, [] { return shop().coins.empty(); }, 2));
  EXPECT_EQ(data().cashMoney, 50);
  EXPECT_EQ(data().cashMoneyTmp, 50);
  // The register pays out doubled; the shown balances catch up coin by coin.
  books.Tap();
  ASSERT_TRUE(Until(
      books, [] { return cashier().numCoin == 0; }, 1.5));
  EXPECT_EQ(data().money, 2000 + 100);
  Run(books, 10);
}

TEST_F(ShopMoneyScenarioTest, TwentyOneCoinsOnTheCounterHoldPaymentsBackUntilTheLastOneLands) {
  Play(Shop(2, {"potion_red_1", "herb1"}, {ItemSlotData("", 1)}, 199));
  for (int i = 0; i < 11; ++i) Pay(2);  // 22 coins of 1 that a register at 199 refuses
  Books books = Open();
  Character& first = Attract();
  Character& second = Attract();
  ASSERT_TRUE(Until(
      books, [] { return shop().waiting.size() == 2; }, 60));
  Run(books, 3);
  EXPECT_FALSE(first.Paid());
  EXPECT_FALSE(second.Paid());
  const std::vector<Character*> order = {shop().waiting[0].get(), shop().waiting[1].get()};
  ASSERT_TRUE(order[0] != nullptr && order[1] != nullptr);
  // The register pays out; the last wallet coin sends the counter's coins on; the last of them to land
  // releases both customers in the frame it lands, in the order they arrived.
  books.Tap();
  ASSERT_TRUE(Until(
      books, [] { return shop().coins.size() < 22; }, 3));
  ASSERT_TRUE(Until(
      books, [&] { return first.Paid() || second.Paid(); }, 3));
  EXPECT_TRUE(first.Paid());
  EXPECT_TRUE(second.Paid());
  EXPECT_TRUE(shop().waiting.empty());
  const int p0 = Deref(database()).items.At(order[0]->PickedItemName()).price;
  const int p1 = Deref(database()).items.At(order[1]->PickedItemName()).price;
  EXPECT_EQ(TableCoins(), (std::vector<int>{p0 / 2, p0 - p0 / 2, p1 / 2, p1 - p1 / 2}));
  ASSERT_TRUE(Until(
      books, [] { return shop().coins.empty(); }, 2));
  EXPECT_EQ(data().cashMoney, 22 + 50 + 10);
  Run(books, 15);
}

TEST_F(ShopMoneyScenarioTest, AFullRegisterRefusesTheCustomersCoinsWithTheSignAndTheAngryCat) {
  Play(Shop(1, {"potion_red_1"}, {ItemSlotData("", 1)}, 180));
  WitchAway();
  Books books = Open();
  Character& customer = Attract();
  ASSERT_TRUE(Until(
      books, [&] { return customer.Paid(); }, 60));
  Run(books, 1);
  EXPECT_EQ(TableCoins(), (std::vector<int>{25, 25}));
  EXPECT_TRUE(SignShown());
  EXPECT_TRUE(CatAngry());
  EXPECT_EQ(CountSfx("cash_register"), 1);
  // The witch comes back to the counter: the coins try again, still in vain, and the cat calms only
  // when the counter is clear.
  Deref(gm().witch).targetPoint = Deref(shop().counter).target;
  shop().CheckCoinsOnTable();
  EXPECT_TRUE(CatAngry());
  books.Tap();
  ASSERT_TRUE(Until(
      books, [] { return shop().coins.empty(); }, 4));
  EXPECT_FALSE(CatAngry());
  EXPECT_FALSE(SignShown());
  EXPECT_EQ(data().cashMoney, 50);
}

TEST_F(ShopMoneyScenarioTest, ASaveInTheMiddleOfItAllRestoresCoinsRegisterAndChest) {
  Play(Shop(3, {"potion_red_1", "potion_blue_1"}, {ItemSlotData("herb1", 2), ItemSlotData("", 1)}, 120));
  Books books = Open();
  Attract();
  Attract();
  // Customers pay, goods fly to the chest and from it, coins fly to the wallet.
  ASSERT_TRUE(Until(
      books, [] { return !shop().coins.empty(); }, 60));
  books.Tap();
  chest().Toggle();
  Slot("herb1").OnSelect();
  ItemSlot* slot = chest().GetItemSlotAvailableByName("herb2");
  ASSERT_NE(slot, nullptr);
  slot->Reserve("herb2");
  maker().CreateProduct("herb2", {0, 0});
  Run(books, 0.1);
  const long long committed = Committed();
  std::map<std::string, int> goods = books.ledger.Everywhere();
  goods["herb2"] += 1;  // still flying to the chest: the save lands it
  PauseAndRestart();
  EXPECT_EQ(data().money, data().moneyTmp);
  EXPECT_EQ(data().cashMoney, data().cashMoneyTmp);
  EXPECT_EQ(Committed(), committed);
  // The herb flying from the chest to a table was still in its slot at the save.
  std::map<std::string, int> after = books.ledger.Everywhere();
  EXPECT_EQ(after, goods);
  // The coins on the counter fly again and land.
  const int cash = data().cashMoneyTmp;
  const int onCounter = TableCoinSum();
  ASSERT_TRUE(Until([] { return shop().coins.empty(); }, 3));
  EXPECT_EQ(data().cashMoney, cash + onCounter);
}

}  // namespace
}  // namespace brew
