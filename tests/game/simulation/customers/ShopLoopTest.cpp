// The shop loop in the running game: the brochure bringing customers in, customers booking tables,
// taking goods and queueing for the buy points, and a save in the middle of it all restarted.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/RecordingAudioBackend.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/interface/tutorial/Tutorial.h"
#include "game/simulation/customers/PointTarget.h"
#include "game/simulation/spots/Counter.h"
#include "tests/game/simulation/customers/ShopLoopFixture.h"
#include "tests/support/LogMentions.h"

namespace brew::testing {
namespace {

using ShopLoopTest = ShopLoopFixture;

// ---- The brochure ----

TEST_F(ShopLoopTest, FiveCountedTapsAttractOneCustomer) {
  Play(ShopRecord(3, {"herb1", "herb2"}));
  const engine::Image& gauge = Deref(brochure().f);
  audio->calls.clear();
  for (int tap = 1; tap <= 4; ++tap) {
    Click("Main/Canvas/Panel/Footer/Brochure");
    EXPECT_NEAR(gauge.fillAmount(), 0.2F * static_cast<float>(tap), 1e-5F) << tap;
    EXPECT_EQ(people().numCustomer, 0) << tap;
  }
  Click("Main/Canvas/Panel/Footer/Brochure");
  EXPECT_EQ(people().numCustomer, 1);
  ASSERT_EQ(Customers().size(), 1U);
  EXPECT_EQ(gauge.fillAmount(), 0);
  EXPECT_EQ(brochure().n, 0);
  EXPECT_EQ(CountSfx("card"), 5);
  // The customer's kind has left the pool; it starts at the entrance.
  const Character* c = Customers().front();
  EXPECT_EQ(std::count(people().customer_available.begin(), people().customer_available.end(), c->Name()), 0);
  EXPECT_NEAR(c->transform()->position().y, Deref(shop().EnterPoint).Position().y, 0.2F);
  EXPECT_TRUE(Deref(brochure().btn).interactable);
}

TEST_F(ShopLoopTest, TapsCountOnlyWhileACustomerCouldCome) {
  struct Case {
    const char* what;
    std::vector<std::string> goods;
    int present;  // customers already in the shop
  };
  for (const Case& c :
       {Case{"no good on any table", {}, 0}, Case{"twenty customers present", {"herb1"}, 20}}) {
    SCOPED_TRACE(c.what);
    SaveData d = ShopRecord(3, c.goods);
    for (int i = 0; i < c.present; ++i) {
      d.unlockedCustomer.push_back("c" + std::to_string(6 + i % 15));
      PersonSaveData p("c" + std::to_string(1 + i % 20));
      p.position = {0, -2};
      d.customers.push_back(p);
    }
    Play(d);
    audio->calls.clear();
    for (int tap = 0; tap < 6; ++tap) Click("Main/Canvas/Panel/Footer/Brochure");
    EXPECT_EQ(brochure().n, 0);
    EXPECT_EQ(people().numCustomer, c.present);
    EXPECT_EQ(CountSfx("card"), 0);
    engine::SceneManager::Shutdown();
  }
}

TEST_F(ShopLoopTest, TheCatsCallsBringCustomersWhileGoodsStand) {
  Play(ShopRecord(4, {"herb1", "herb2", "herb3", "potion_red_1"}), true);
  Seconds(4);  // five calls of 0.5 to 1.0 s each fill the gauge once within 5 s of play
  EXPECT_GE(people().numCustomer, 1);
  EXPECT_EQ(CountSfx("card"), 0);  // the cat's taps are silent
}

// ---- Tables and goods ----

TEST_F(ShopLoopTest, OneStockedTableIsBookedByOneCustomerOnly) {
  Play(ShopRecord(4, {"", "potion_blue_2"}));
  for (int i = 0; i < 4; ++i) Attract();
  GoodsLedger ledger = Ledger();
  const TablePlace* table = &Deref(shop().tables.at("TableSpot2"));
  std::set<const Character*> bookers;
  std::set<const Character*> holders;
  Run(40, [&] {
    int booking = 0;
    for (const Character* c : Customers()) {
      if (c->selectedTable.get() == table) {
        ++booking;
        bookers.insert(c);
      }
      if (!c->PickedItemName().empty()) holders.insert(c);
    }
    EXPECT_LE(booking, 1);
    if (booking == 1) {
      EXPECT_TRUE(table->booked);
    }
    ledger.Step();
  });
  EXPECT_EQ(bookers.size(), 1U);
  EXPECT_EQ(holders.size(), 1U);
  EXPECT_EQ(bookers, holders);
  EXPECT_FALSE(table->item);
  EXPECT_EQ(record().itemTable.At("TableSpot2"), "");
  // The three who found nothing left after their fifth failed search; the buyer paid and left.
  EXPECT_EQ(people().numCustomer, 0);
  EXPECT_EQ(ledger.sold, (std::map<std::string, int>{{"potion_blue_2", 1}}));
}

TEST_F(ShopLoopTest, TheQueueIsServedStrictlyInTheOrderCustomersJoinedIt) {
  Play(ShopRecord(6, {"herb1", "herb2", "herb3", "herb4", "herb5", "herb6"}));
  // One buy point only, so that every other customer queues.
  ShopManager& s = shop();
  s.buyPoints.resize(1);
  const PointTarget* point = s.buyPoints.front().get();
  for (int i = 0; i < 5; ++i) Attract();
  GoodsLedger ledger = Ledger();
  std::vector<const Character*> joined;
  std::vector<const Character*> served;
  std::set<const Character*> queuedOnce;
  std::vector<const Character*> servedFromQueue;
  Run(90, [&] {
    for (const auto& ref : s.queue)
      if (const Character* c = ref.get(); c != nullptr && queuedOnce.insert(c).second) joined.push_back(c);
    int holding = 0;
    for (const Character* c : Customers()) {
      if (c->selectedBuyPoint.get() != point) continue;
      ++holding;
      if (std::find(served.begin(), served.end(), c) != served.end()) continue;
      served.push_back(c);
      if (queuedOnce.count(c) != 0)
        servedFromQueue.push_back(c);
      else
        EXPECT_TRUE(s.queue.empty()) << "a newcomer took the point ahead of the queue";
    }
    EXPECT_LE(holding, 1);
    ledger.Step();
  });
  ASSERT_GE(joined.size(), 2U);
  // The first to hold the point never queued; those who queued came to it in the order they joined,
  // and one who never queued took it only while nobody waited.
  EXPECT_EQ(queuedOnce.count(served.front()), 0U);
  EXPECT_EQ(servedFromQueue, joined);
  EXPECT_EQ(people().numCustomer, 0);
  EXPECT_TRUE(s.queue.empty());
  EXPECT_EQ(s.buyPoints.size(), 1U);
  int sold = 0;
  for (const auto& [name, n] : ledger.sold) sold += n;
  EXPECT_EQ(sold, static_cast<int>(served.size()));  // everyone served paid and carried the good out
}

// ---- The counter ----

TEST_F(ShopLoopTest, TappingTheCounterWhileTheWitchStandsThereDoesNothing) {
  Play(ShopRecord(1, {"herb1"}));
  engine::GameObject* tutObj = scene().CreateGameObject("TutorialStandIn");
  auto* tut = tutObj->AddComponent<Tutorial>();
  gm().tut = tut;
  tut->nStep = 11;
  Counter& counter = Deref(shop().counter);
  engine::GameObject& finger = Deref(counter.finger);
  finger.SetActive(true);
  // A tap between the cat and the register, on the counter's own box.
  const auto at =
      engine::Input::ScreenPointOfWorld(counter.transform()->position() + engine::Vector3{0.2F, -0.3F, 0});
  ASSERT_TRUE(at.has_value());
  engine::Input::PointerDown(*at);
  engine::Input::PointerUp(*at);
  Frames(1);
  EXPECT_TRUE(finger.activeSelf());
  EXPECT_EQ(tut->nStep, 11);
  gm().tut.reset();
}

// ---- Saving mid-visit ----

TEST_F(ShopLoopTest, ASaveMidVisitRestoresTheCustomersAsTheyWere) {
  SaveData d = ShopRecord(6, {"herb1", "potion_red_1", "herb3", "potion_blue_2"});
  d.visibleCustomer = {"c1", "c2"};  // c3 to c5 have never been seen
  Play(d);
  shop().buyPoints.resize(1);
  for (int i = 0; i < 4; ++i) Attract();
  // Play until one holds a good on the way to pay while others still browse.
  RunUntil(40, [] {
    int holding = 0;
    for (const Character* c : Customers()) holding += !c->PickedItemName().empty() && !c->Paid() ? 1 : 0;
    return holding >= 1 && Customers().size() >= 3;
  });
  struct Seen {
    std::string good;
    bool paid, goingOut;
    engine::Vector2 at;
  };
  std::map<std::string, Seen> before;
  for (const Character* c : Customers()) {
    const engine::Vector3 p = c->transform()->position();
    before[c->Name()] = {c->PickedItemName(), c->Paid(), c->GoingOut(), {p.x, p.y}};
  }
  ASSERT_GE(before.size(), 2U);
  const std::map<std::string, int> onTables = GoodsOnTables();
  engine::SceneManager::SendApplicationPause(true);
  const SaveData written = ReadRecord();
  ASSERT_EQ(written.customers.size(), before.size());
  for (const PersonSaveData& p : written.customers) {
    SCOPED_TRACE(p.customerName);
    const Seen& s = before.at(p.customerName);
    EXPECT_EQ(p.pickedItem, s.good);
    EXPECT_EQ(p.paid, s.paid);
    EXPECT_EQ(p.goingOut, s.goingOut);
    EXPECT_NEAR(p.position.x, s.at.x, 1e-4F);
    EXPECT_NEAR(p.position.y, s.at.y, 1e-4F);
  }

  audio->calls.clear();
  Restart();
  ASSERT_EQ(Customers().size(), before.size());
  int unseen = 0;
  for (const Character* c : Customers()) {
    SCOPED_TRACE(c->Name());
    const Seen& s = before.at(c->Name());
    EXPECT_EQ(c->PickedItemName(), s.good);
    EXPECT_EQ(std::count(people().customer_available.begin(), people().customer_available.end(), c->Name()),
              0);
    const bool neverSeen = c->Name() != "c1" && c->Name() != "c2";
    EXPECT_EQ(static_cast<bool>(c->_new), neverSeen);
    unseen += neverSeen ? 1 : 0;
    if (!s.good.empty() && !s.paid && !s.goingOut) {
      // Back to the counter: a free buy point or the queue.
      EXPECT_TRUE(c->selectedBuyPoint || c->_waitToBuy);
    } else if (s.goingOut) {
      EXPECT_TRUE(c->GoingOut());
    } else {
      EXPECT_LE(c->c, 1);  // a fresh count: at most the search made at the restore has failed
      EXPECT_FALSE(c->GoingOut());
    }
  }
  EXPECT_EQ(CountSfx("noti"), unseen);
  // Nothing is booked or queued from before; the goods stand where they stood.
  EXPECT_EQ(GoodsOnTables(), onTables);
  GoodsLedger ledger = Ledger();
  Run(60, [&] { ledger.Step(); });
  EXPECT_EQ(people().numCustomer, 0);
}

TEST_F(ShopLoopTest, ACustomerWhoPaidBeforeASaveLeavesPaidAfterTheRestart) {
  Play(ShopRecord(2, {"herb1"}));
  Attract();
  RunUntil(60, [] { return !Customers().empty() && Customers().front()->Paid(); });
  ASSERT_TRUE(!Customers().empty() && Customers().front()->Paid());
  const long long committed = Committed();
  engine::SceneManager::SendApplicationPause(true);
  Restart();
  ASSERT_EQ(Customers().size(), 1U);
  const Character& c = *Customers().front();
  EXPECT_EQ(c.PickedItemName(), "herb1");
  EXPECT_TRUE(c.Paid());
  EXPECT_TRUE(c.GoingOut());
  // The next save says so too, and the good goes out without a second payment.
  engine::SceneManager::SendApplicationPause(true);
  ASSERT_EQ(ReadRecord().customers.size(), 1U);
  EXPECT_TRUE(ReadRecord().customers.front().paid);
  RunUntil(30, [] { return Customers().empty(); });
  EXPECT_TRUE(Customers().empty());
  EXPECT_EQ(Committed(), committed);
}

// A restored customer of a kind the record has not unlocked (an edited record) still comes back, but
// leaving does not unlock its kind.
TEST_F(ShopLoopTest, ARestoredCustomerOfALockedKindLeavesWithoutUnlockingIt) {
  SaveData d = ShopRecord(2, {"herb1"});
  ASSERT_EQ(std::count(d.unlockedCustomer.begin(), d.unlockedCustomer.end(), "c12"), 0);
  PersonSaveData stranger("c12", "", false, true);
  stranger.position = {0, -2};
  d.customers.push_back(stranger);
  const std::vector<std::string> unlocked = d.unlockedCustomer;
  Play(d);
  EXPECT_EQ(Mentions(*log, "\"c12\" is not unlocked"), 1);
  ASSERT_EQ(Customers().size(), 1U);
  RunUntil(60, [] { return Customers().empty(); });
  ASSERT_TRUE(Customers().empty());
  EXPECT_EQ(std::count(people().customer_available.begin(), people().customer_available.end(), "c12"), 0);
  EXPECT_EQ(record().unlockedCustomer, unlocked);
}

}  // namespace
}  // namespace brew::testing
