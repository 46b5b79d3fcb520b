// The shop floor: tables registering from the record, goods put on and taken off, the drop-in,
// booking, the wander and waiting points, and the buy points with their queue.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/tween/Tween.h"
#include "game/simulation/customers/Character.h"
#include "game/simulation/customers/CharacterMovement.h"
#include "tests/game/simulation/ShopFloorFixture.h"
#include "tests/support/LogMentions.h"

namespace brew::testing {
namespace {

// Exercises stocking, clearing, booking and the buy points through the shop's own calls, and
// checks the tables and the record in the save data together. SetUp builds the floor without
// tables, so a test first writes the record it wants and then calls PlaceTables, which puts the
// recorded goods back. The tests at the end reuse that floor with bare characters as customers and
// follow a buy point from the free list to its holder, through the queue, and back.
class ShopFloorTest : public ShopFloorFixture {
 protected:
  void SetUp() override {
    ShopFloorFixture::SetUp();
    BuildFloor();
  }
};

// ---- Registering ----

TEST_F(ShopFloorTest, TablesRegisterInOrderAndShowTheGoodsTheRecordKeeps) {
  // The record has to be filled before PlaceTables, since a table takes up its good while it
  // registers. Tables 1 and 5 get no entry here and table 3 an empty one; both cases count as
  // free, so numItems ends at 2.
  save->data->itemTable.Set("TableSpot2", "herb3");
  save->data->itemTable.Set("TableSpot3", "");
  save->data->itemTable.Set("TableSpot4", "potion_blue_2");
  PlaceTables(5);

  ASSERT_EQ(shop->available.size(), 5U);
  for (int i = 1; i <= 5; ++i) EXPECT_EQ(shop->available[i - 1].get(), Table(i));
  EXPECT_EQ(shop->numItems, 2);
  for (const auto& [table, item, price] : std::vector<std::tuple<int, std::string, std::string>>{
           {2, "herb3", "18"}, {4, "potion_blue_2", "105"}}) {
    SCOPED_TRACE(table);
    const ItemSell* good = Live(Table(table)->item);
    EXPECT_EQ(good->itemData->name, item);
    EXPECT_EQ(good->table.get(), Table(table));
    EXPECT_EQ(good->transform()->parent(), Live(Table(table)->place));
    EXPECT_TRUE(Live(Table(table)->priceObj)->activeSelf());
    EXPECT_EQ(Live(Table(table)->priceText)->text, price);
  }
  for (int free : {1, 3, 5}) {
    EXPECT_FALSE(Table(free)->item) << free;
    EXPECT_FALSE(Live(Table(free)->priceObj)->activeSelf()) << free;
  }
  ExpectInvariants();
  // A good restored from the record stands still: no drop-in, effect or sound.
  EXPECT_FALSE(engine::Tweens::IsTweening(Live(Table(2)->item)->transform()));
  EXPECT_TRUE(audio->calls.empty());
}

TEST_F(ShopFloorTest, RestylingATableKeepsItsGoodAndRegistersItOnce) {
  save->data->itemTable.Set("TableSpot1", "herb1");
  PlaceTables(2);
  const ItemSell* good = Live(Table(1)->item);
  // AddObject runs a second time on tables that are already registered. Registering them again
  // would make available 4 long instead of 2, and table 1, still stocked, must stay out of free,
  // which leaves table 2 as its one entry.
  Table(1)->AddObject(Item("table2"));
  Table(2)->AddObject(Item("table2"));
  EXPECT_EQ(Table(1)->itemData->name, "table2");
  EXPECT_EQ(Table(1)->item.get(), good);
  EXPECT_TRUE(Live(Table(1)->priceObj)->activeSelf());
  EXPECT_EQ(shop->available.size(), 2U);
  EXPECT_EQ(shop->free.size(), 1U);
  ExpectInvariants();
}

TEST_F(ShopFloorTest, ARecordedGoodTheContentLacksLeavesTheTableFreeWithOneLogLine) {
  engine::LogCapture log;
  save->data->itemTable.Set("TableSpot1", "elixir_of_old_versions");
  PlaceTables(2);
  EXPECT_FALSE(Table(1)->item);
  EXPECT_EQ(shop->free.size(), 2U);
  EXPECT_EQ(Recorded(1), "");
  EXPECT_EQ(Mentions(log, "elixir_of_old_versions"), 1);
  ExpectInvariants();
}

// ---- Putting goods on ----

TEST_F(ShopFloorTest, AddItemRespectiveFillsTheFirstRegisteredEmptyTableWithTheDropIn) {
  PlaceTables(4);
  shop->AddItemTotable("TableSpot1", "herb1", false);
  shop->AddItemTotable("TableSpot3", "herb1", false);
  audio->calls.clear();

  shop->AddItemRespective("potion_red_1");
  ASSERT_TRUE(Table(2)->item);
  EXPECT_EQ(Recorded(2), "potion_red_1");
  engine::Transform* t = Live(Table(2)->item)->transform();
  // The good starts 1.5 units up and reaches its place after 0.3 s, then springs back from the
  // squash within another 0.2 s. The height is therefore read at 0, 0.1 and 0.3 s, the scale at
  // 0.3 and 0.5 s.
  EXPECT_FLOAT_EQ(t->localPosition().y, 1.5F);
  EXPECT_EQ(Sounds(), std::vector<std::string>{"item"});
  Seconds(0.1);
  EXPECT_GT(t->localPosition().y, 0);
  EXPECT_LT(t->localPosition().y, 1.5F);
  Seconds(0.2);
  EXPECT_FLOAT_EQ(t->localPosition().y, 0);
  EXPECT_NEAR(t->localScale().y, 0.7F, 0.02F);  // squashed at the bottom of the bounce, 0.3 s in
  Seconds(0.2);
  EXPECT_FLOAT_EQ(t->localScale().y, 1);

  shop->AddItemRespective("herb2");
  EXPECT_EQ(Live(Table(4)->item)->itemData->name, "herb2");
  EXPECT_FALSE(shop->HasFreeTable());
  shop->AddItemRespective("herb3");  // every table stocked: nothing happens
  EXPECT_EQ(shop->numItems, 4);
  ExpectInvariants();
}

TEST_F(ShopFloorTest, AGoodForAnUnregisteredOrStockedTableIsNeitherPlacedNorRecorded) {
  PlaceTables(2);
  shop->AddItemTotable("TableSpot1", "herb1", false);
  const ItemSell* first = Live(Table(1)->item);
  shop->AddItemTotable("TableSpot1", "herb2", true);
  shop->AddItemTotable("TableSpot9", "herb2", true);  // a spot that never received a table
  shop->AddItemTotable("TableSpot2", "no_such_item", true);
  EXPECT_EQ(Table(1)->item.get(), first);
  EXPECT_EQ(Recorded(1), "herb1");
  EXPECT_EQ(Recorded(9), "<none>");
  EXPECT_EQ(Recorded(2), "<none>");
  EXPECT_EQ(shop->numItems, 1);
  EXPECT_TRUE(audio->calls.empty());
  ExpectInvariants();
}

TEST_F(ShopFloorTest, AddItemToFreeTableUsesTheHeadOfTheFreeListWithoutTheDropIn) {
  PlaceTables(3);
  shop->AddItemTotable("TableSpot1", "herb1", false);
  // free goes from 1, 2, 3 to 2, 3 when table 1 is stocked, and to 2, 3, 1 when it is cleared. Its
  // head is now table 2, while the first empty table in registration order is table 1, so the
  // result shows which order the call follows.
  shop->RemoveItemSellFromTable("TableSpot1");  // table 1 rejoins `free` at its end
  shop->AddItemToFreeTable("herb2");
  EXPECT_EQ(Live(Table(2)->item)->itemData->name, "herb2");
  EXPECT_FALSE(engine::Tweens::IsTweening(Live(Table(2)->item)->transform()));
  EXPECT_TRUE(audio->SfxNames().empty());
  ExpectInvariants();
}

// ---- Taking goods off ----

TEST_F(ShopFloorTest, RemovingAGoodFreesAndUnbooksTheTableAndLeavesTheGoodToItsHolder) {
  PlaceTables(2);
  shop->AddItemTotable("TableSpot2", "herb1", false);
  Table(2)->booked = true;
  ItemSell* good = Live(Table(2)->item);
  shop->RemoveItemSellFromTable("TableSpot2");
  EXPECT_FALSE(Table(2)->item);
  // The link is cut on both sides, yet the object lives on. Destruction would take effect at the
  // end of a frame, so one has to pass before the good is checked again.
  EXPECT_FALSE(good->table);
  EXPECT_FALSE(Table(2)->booked);
  EXPECT_FALSE(Live(Table(2)->priceObj)->activeSelf());
  EXPECT_EQ(Recorded(2), "");
  EXPECT_EQ(shop->free.back().get(), Table(2));
  EXPECT_EQ(shop->numItems, 0);
  Frames(1);
  EXPECT_NE(good->gameObject(), nullptr);  // not destroyed
  // A second removal of the same table changes nothing.
  shop->RemoveItemSellFromTable("TableSpot2");
  EXPECT_EQ(shop->numItems, 0);
  ExpectInvariants();
}

// ---- Booking ----

TEST_F(ShopFloorTest, GetItemTableBooksOnlyAStockedUnbookedTableHitByItsSingleDraw) {
  PlaceTables(4);
  shop->AddItemTotable("TableSpot3", "herb1", false);
  // The fixed seed makes the draws repeatable. A call that draws an empty table gives null instead
  // of drawing again, so several calls may be needed; the cap of 200 turns a booking that never
  // succeeds into a failure rather than an endless loop.
  engine::Random::InitState(7);
  int hits = 0;
  int calls = 0;
  while (hits == 0 && calls < 200) {
    ++calls;
    TablePlace* t = shop->GetItemTable();
    if (t == nullptr) continue;
    EXPECT_EQ(t, Table(3));
    ++hits;
  }
  ASSERT_EQ(hits, 1);
  EXPECT_GT(calls, 0);
  EXPECT_TRUE(Table(3)->booked);
  for (int i = 0; i < 100; ++i) EXPECT_EQ(shop->GetItemTable(), nullptr);  // booked: nobody else gets it
  ExpectInvariants();
}

TEST_F(ShopFloorTest, GetItemTableOnAShopWithoutTablesReturnsNone) {
  // With no tables the tutorial call returns before it advances, so iTut stays at -1.
  EXPECT_EQ(shop->GetItemTable(), nullptr);
  EXPECT_EQ(shop->GetItemTableTutorial(), nullptr);
  EXPECT_EQ(shop->iTut, -1);
}

TEST_F(ShopFloorTest, TutorialBookingWalksTheTablesInRegistrationOrderFailedCallsIncluded) {
  PlaceTables(3);
  shop->AddItemTotable("TableSpot1", "herb1", false);
  shop->AddItemTotable("TableSpot3", "herb2", false);
  // iTut goes from -1 up by one per call: 0 books table 1, 1 fails on table 2, 2 books table 3,
  // and 3 is past the end. Had the call skipped empty tables, the second one would already return
  // table 3.
  EXPECT_EQ(shop->GetItemTableTutorial(), Table(1));
  EXPECT_EQ(shop->GetItemTableTutorial(), nullptr);  // table 2 holds no good; the call still advances
  EXPECT_EQ(shop->GetItemTableTutorial(), Table(3));
  EXPECT_EQ(shop->iTut, 2);
  EXPECT_EQ(shop->GetItemTableTutorial(), nullptr);  // past the last table
  EXPECT_EQ(shop->iTut, 3);
  EXPECT_TRUE(Table(1)->booked);
  EXPECT_TRUE(Table(3)->booked);
}

// ---- Points ----

TEST_F(ShopFloorTest, RandomPositionsStayInsideTheirRectanglesAndReachBothEnds) {
  engine::Random::InitState(3);
  // Both limits start outside the rectangle, so the first sample replaces them. With 2000 even
  // draws over a width of 4, coming within 0.1 of both ends is practically certain.
  float minX = 100, maxX = -100;
  for (int i = 0; i < 2000; ++i) {
    const engine::Vector2 p = shop->RandomPosition();
    ASSERT_GE(p.x, -2);
    ASSERT_LE(p.x, 2);
    ASSERT_GE(p.y, -3);
    ASSERT_LE(p.y, 1);
    minX = std::min(minX, p.x);
    maxX = std::max(maxX, p.x);
    const engine::Vector2 q = shop->RandomPosition2();
    ASSERT_GE(q.x, 3);
    ASSERT_LE(q.x, 4);
    ASSERT_GE(q.y, 2);
    ASSERT_LE(q.y, 3);
  }
  EXPECT_LT(minX, -1.9F);
  EXPECT_GT(maxX, 1.9F);
}

TEST_F(ShopFloorTest, PositionRandomSpreadsAlongTheMarkerOnly) {
  const PointTarget* enter = Live(shop->EnterPoint);
  for (int i = 0; i < 200; ++i) {
    const engine::Vector2 p = enter->PositionRandom();
    ASSERT_GE(p.x, 4 - 0.3F - 1e-5F);
    ASSERT_LE(p.x, 4 + 0.3F + 1e-5F);
    ASSERT_FLOAT_EQ(p.y, 5);
  }
}

// Customers standing in for the queue: a character with its path follower.
class BuyPointTest : public ShopFloorTest {
 protected:
  Character* Customer(const std::string& name) {
    engine::GameObject* o = scene().CreateGameObject(name);
    o->AddComponent<CharacterMovement>();
    return o->AddComponent<Character>();
  }
};

TEST_F(BuyPointTest, BuyPointsAreHeldOneCustomerEachAndNoNewcomerOvertakesTheQueue) {
  // A set drops duplicates, so a size of 2 proves that the two calls gave different points.
  std::set<PointTarget*> taken;
  for (int i = 0; i < 2; ++i) {
    PointTarget* p = shop->RandomBuyPoint();
    ASSERT_NE(p, nullptr);
    taken.insert(p);
  }
  EXPECT_EQ(taken.size(), 2U);
  EXPECT_EQ(shop->RandomBuyPoint(), nullptr);

  // One returned point with somebody queued goes to the queue's head, never back to the free list.
  Character* first = Customer("first");
  Character* second = Customer("second");
  shop->AddCustomerQueue(first);
  shop->AddCustomerQueue(second);
  first->_waitToBuy = second->_waitToBuy = true;
  PointTarget* returned = *taken.begin();
  shop->ReturnBuyPoint(returned);
  EXPECT_EQ(first->selectedBuyPoint.get(), returned);
  EXPECT_FALSE(first->_waitToBuy);
  EXPECT_FALSE(second->selectedBuyPoint);
  ASSERT_EQ(shop->queue.size(), 1U);
  EXPECT_EQ(shop->queue.front().get(), second);
  EXPECT_TRUE(shop->buyPoints.empty());

  // A point comes free while somebody still queues: a newcomer gets none.
  shop->buyPoints.emplace_back(returned);
  // The point was put into the list by hand, because ReturnBuyPoint would have passed it to the
  // second customer. It is cleared out again below, or the final count of free points would be 2
  // instead of 1.
  EXPECT_EQ(shop->RandomBuyPoint(), nullptr);
  shop->buyPoints.clear();

  shop->ReturnBuyPoint(*taken.rbegin());
  EXPECT_EQ(second->selectedBuyPoint.get(), *taken.rbegin());
  EXPECT_TRUE(shop->queue.empty());
  shop->ReturnBuyPoint(returned);  // nobody queues: back to the free list
  ASSERT_EQ(shop->buyPoints.size(), 1U);
  EXPECT_EQ(shop->buyPoints.front().get(), returned);
}

TEST_F(BuyPointTest, AQueuedCustomerWhoseObjectIsGoneIsPassedOver) {
  PointTarget* p = shop->RandomBuyPoint();
  Character* gone = Customer("gone");
  Character* next = Customer("next");
  shop->AddCustomerQueue(gone);
  shop->AddCustomerQueue(next);
  // The object goes at the end of the frame, so the frame must run before the point is returned.
  // The head of the queue is then a handle without a target; it is dropped, and the next live
  // customer gets the point.
  scene().Destroy(gone->gameObject());
  Frames(1);
  shop->ReturnBuyPoint(p);
  EXPECT_EQ(next->selectedBuyPoint.get(), p);
  EXPECT_TRUE(shop->queue.empty());
}

}  // namespace
}  // namespace brew::testing
