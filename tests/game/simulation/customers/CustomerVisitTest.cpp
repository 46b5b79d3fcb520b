// One customer's visit in the running game: remarks by price and language, the glides and waits at the
// table, leaving after the fifth failed search, the new-customer badge, the exit, and the pool's
// bookkeeping (kinds in and out, the gem table, restored records the content no longer knows).
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/WorldText.h"
#include "engine/ui/Button.h"
#include "game/interface/tutorial/Tutorial.h"
#include "game/simulation/customers/CharacterMovement.h"
#include "game/simulation/customers/PointTarget.h"
#include "game/simulation/money/CashierUI.h"
#include "game/simulation/money/CoinTable.h"
#include "game/state/Database.h"
#include "tests/game/simulation/customers/ShopLoopFixture.h"
#include "tests/support/LogMentions.h"

namespace brew::testing {
namespace {

using CustomerVisitTest = ShopLoopFixture;

bool Holds(const std::vector<std::string>& list, const std::string& what) {
  return std::find(list.begin(), list.end(), what) != list.end();
}

// ---- Walking ----

std::string ClipName(const engine::Animation& anim) {
  const engine::AnimationClip* clip = anim.currentClip();
  return clip != nullptr ? clip->name : std::string();
}

TEST_F(CustomerVisitTest, EveryWalkDrawsItsSpeedAndPlaysTheWalkClipAndEveryStopTheIdleClip) {
  Play(ShopRecord(2, {"herb1"}));
  Character& c = Attract();
  const engine::Animation& anim = Deref(c.anim);
  const CharacterMovement& m = Deref(c.movement);
  std::set<float> speeds;
  int walks = c._reached ? 0 : 1;  // the first walk started with the visit
  bool wasReached = c._reached;
  RunUntil(
      60, [&] { return people().numCustomer == 0; },
      [&] {
        if (wasReached && !c._reached) ++walks;
        if (!c._reached) {
          speeds.insert(m.maxSpeed);
          EXPECT_GE(m.maxSpeed, c.moveSpeed.x);
          EXPECT_LE(m.maxSpeed, c.moveSpeed.y);
          EXPECT_EQ(ClipName(anim), c.animClips[1].name);
        }
        wasReached = c._reached;
        if (people().numCustomer == 0) return;
        // Standing at the buy point: the idle clip (at the table it comes after the glide).
        if (c._reached && c.selectedBuyPoint) {
          EXPECT_EQ(ClipName(anim), c.animClips[0].name);
        }
      });
  EXPECT_GE(walks, 3);  // to the table, to the buy point, out
  EXPECT_GE(speeds.size(), 2U);
}

// ---- Remarks ----

TEST_F(CustomerVisitTest, RemarksComeFromThePriceTierInThePlayersLanguage) {
  Play(ShopRecord(1, {"herb1"}));
  Character& c = Attract();
  const Database& db = Deref(gm().database);
  struct Case {
    int price;
    const CustomerMessageScript* tier;
  };
  const std::vector<Case> prices = {{1, &db.messageLow},   {60, &db.messageLow},   {61, &db.messageMid},
                                    {150, &db.messageMid}, {151, &db.messageHigh}, {900, &db.messageHigh}};
  struct Lang {
    const char* code;
    std::vector<std::string> CustomerMessageScript::*lines;
  };
  const std::vector<Lang> langs = {{"TH", &CustomerMessageScript::TH}, {"EN", &CustomerMessageScript::EN},
                                   {"ES", &CustomerMessageScript::ES}, {"FR", &CustomerMessageScript::FR},
                                   {"DE", &CustomerMessageScript::EN}, {"", &CustomerMessageScript::EN}};
  engine::WorldText& bubble = Deref(c.text);
  for (const Case& p : prices)
    for (const Lang& l : langs) {
      SCOPED_TRACE(std::to_string(p.price) + " " + l.code);
      save().lang = l.code;
      bubble.gameObject()->SetActive(false);
      c.RandomMessage(p.price);
      EXPECT_TRUE(bubble.gameObject()->activeSelf());
      EXPECT_TRUE(Holds(p.tier->*l.lines, bubble.text)) << bubble.text;
    }
}

// ---- At the table ----

// From the arrival at the table to the pick: 4 s with a remark (2 s glide, 2 s wait), 1.6 to 2.0 s without.
TEST_F(CustomerVisitTest, TheGlideAndTheWaitAtTheTableLastLongerWithARemark) {
  bool sawRemark = false;
  bool sawSilent = false;
  for (unsigned seed = 1; seed < 40 && !(sawRemark && sawSilent); ++seed) {
    SCOPED_TRACE(seed);
    Play(ShopRecord(1, {"potion_red_1"}), false, seed);
    Character& c = Attract();
    const TablePlace& table = Deref(shop().tables.at("TableSpot1"));
    RunUntil(30, [&] { return c.selectedTable && c._reached; });
    ASSERT_TRUE(c.selectedTable);
    EXPECT_FALSE(Deref(c.movement).canMove);
    int frames = 0;
    bool remark = false;
    RunUntil(
        10, [&] { return !c.PickedItemName().empty(); },
        [&] {
          ++frames;
          remark = remark || Deref(c.text).gameObject()->activeSelf();
        });
    const double seconds = frames / 60.0;
    if (remark) {
      sawRemark = true;
      EXPECT_NEAR(seconds, 4.0, 0.05);
    } else {
      sawSilent = true;
      EXPECT_GE(seconds, 1.6 - 0.05);
      EXPECT_LE(seconds, 2.0 + 0.05);
    }
    // At the pick the customer stands on the table's marker; the bubble is gone and the good is in hand.
    const engine::Vector2 marker = Deref(table.target).Position();
    EXPECT_NEAR(c.transform()->position().x, marker.x, 1e-3F);
    EXPECT_NEAR(c.transform()->position().y, marker.y, 1e-3F);
    EXPECT_FALSE(Deref(c.text).gameObject()->activeSelf());
    EXPECT_EQ(Deref(c.pickedItem).transform()->parent(), c.itemTrf.get());
    EXPECT_FALSE(Deref(c.pickedItem).transform()->Find("shadow")->gameObject()->activeSelf());
    EXPECT_FALSE(table.item);
    engine::SceneManager::Shutdown();
  }
  EXPECT_TRUE(sawRemark);
  EXPECT_TRUE(sawSilent);
}

TEST_F(CustomerVisitTest, ACustomerWhoFindsNothingLeavesAfterItsFifthFailedSearch) {
  Play(ShopRecord(2, {"herb1"}));
  Character& c = Attract();
  Deref(shop().tables.at("TableSpot1")).booked = true;  // taken by somebody else: nothing to book
  int lastCount = c.c;
  RunUntil(
      60, [&] { return c.GoingOut(); },
      [&] {
        EXPECT_FALSE(c.selectedTable);
        EXPECT_GE(c.c, lastCount);
        lastCount = c.c;
      });
  EXPECT_TRUE(c.GoingOut());
  EXPECT_EQ(c.c, 5);
  EXPECT_FALSE(c.Paid());
  EXPECT_EQ(c.PickedItemName(), "");
}

// After a search that finds nothing the customer wanders to a point of the shop two times in three,
// and otherwise idles for one to three seconds before it looks again: counted over many seeded visits.
TEST_F(CustomerVisitTest, AFailedSearchWandersTwoTimesInThreeAndOtherwiseIdlesOneToThreeSeconds) {
  constexpr int kVisits = 60;
  Play(ShopRecord(2, {"herb1"}));
  Deref(shop().tables.at("TableSpot1")).booked = true;  // nothing to book: every search fails
  int wanders = 0;
  int idleSearches = 0;
  std::vector<double> idles;  // seconds from an idle search to the next search
  for (unsigned seed = 1; seed <= kVisits && !HasFailure(); ++seed) {
    engine::Random::InitState(seed);
    RunUntil(10, [] { return people().numCustomer == 0; });
    Character& c = Attract();
    const engine::Animation& anim = Deref(c.anim);
    int idleFrames = -1;  // frames since an idle search, while one runs
    const auto outcome = [&] {
      if (ClipName(anim) == c.animClips[1].name) {
        ++wanders;
      } else {
        ++idleSearches;
        idleFrames = 0;
      }
    };
    // The first search ran as the customer came in.
    ASSERT_EQ(c.c, 1);
    outcome();
    int searches = c.c;
    RunUntil(
        60, [&] { return c.c >= 5; },
        [&] {
          if (idleFrames >= 0) ++idleFrames;
          if (c.c == searches) return;
          searches = c.c;
          if (idleFrames >= 0) idles.push_back(idleFrames / 60.0);
          idleFrames = -1;
          if (c.c < 5) outcome();  // the fifth sends the customer out
        });
    ASSERT_EQ(c.c, 5);
    ASSERT_TRUE(c.GoingOut());
  }
  ASSERT_EQ(wanders + idleSearches, kVisits * 4);
  ASSERT_EQ(static_cast<int>(idles.size()), idleSearches);
  // Two in three: 160 of 240, within four standard deviations (about 7.3 each).
  EXPECT_GE(wanders, 130);
  EXPECT_LE(wanders, 190);
  ASSERT_FALSE(idles.empty());
  double sum = 0;
  for (double t : idles) {
    EXPECT_GE(t, 1.0 - 1.0 / 60);
    EXPECT_LE(t, 3.0 + 1.0 / 60);
    sum += t;
  }
  EXPECT_NEAR(sum / static_cast<double>(idles.size()), 2.0, 0.25);
  EXPECT_LT(*std::min_element(idles.begin(), idles.end()), 1.4);
  EXPECT_GT(*std::max_element(idles.begin(), idles.end()), 2.6);
}

// ---- The exit ----

TEST_F(CustomerVisitTest, AtTheEntranceTheCustomerHidesLeavesThePoolAndGoesOneSecondLater) {
  Play(ShopRecord(2, {"herb1"}));
  Character& c = Attract();
  const std::string kind = c.Name();
  EXPECT_FALSE(Holds(people().customer_available, kind));
  c.GoOut();
  engine::GameObject* o = c.gameObject();
  engine::Ref<engine::GameObject> alive(o);
  RunUntil(20, [&] { return people().numCustomer == 0; });
  ASSERT_EQ(people().numCustomer, 0);
  EXPECT_TRUE(Holds(people().customer_available, kind));
  EXPECT_FALSE(o->transform()->Find("body")->gameObject()->activeSelf());
  EXPECT_FALSE(o->transform()->Find("shadow")->gameObject()->activeSelf());
  Seconds(0.9);
  EXPECT_TRUE(alive);
  Seconds(0.2);
  EXPECT_FALSE(alive);
}

// ---- The new-customer badge ----

TEST_F(CustomerVisitTest, TheBadgeComesOffAtTheBuyPointOnlyWhileTheCustomerIsOnScreen) {
  for (const bool onScreen : {true, false}) {
    SCOPED_TRACE(onScreen ? "on screen" : "off screen");
    SaveData d = ShopRecord(1, {"herb1"});
    d.unlockedCustomer = {"c1"};
    d.visibleCustomer = {};
    Play(d);
    audio->calls.clear();
    Character& c = Attract();
    ASSERT_TRUE(c._new);
    EXPECT_EQ(audio->SfxNames(), std::vector<std::string>{"noti"});
    engine::GameObject* badge = c._new.get();
    engine::Ref<engine::GameObject> alive(badge);
    EXPECT_EQ(badge->transform()->parent(), c.body.get());
    if (!onScreen) {
      // The camera looks at the greenhouse.
      scene().FindWithTag("MainCamera")->transform()->SetLocalPosition({0, -33, -10});
    }
    RunUntil(40, [&] { return c.Paid(); });
    ASSERT_TRUE(c.Paid());
    Frames(1);
    EXPECT_EQ(static_cast<bool>(alive), !onScreen);
    EXPECT_EQ(Holds(record().visibleCustomer, "c1"), onScreen);
    engine::SceneManager::Shutdown();
  }
}

// ---- The coin limit ----

// The record with its register one short of its cap, with `coins` table coins of 1 lying refused on the
// counter, and one kind that has never been seen.
SaveData CrowdedCounter(SaveData d, int coins) {
  d.cashMaxLV = 0;
  d.cashMoney = d.cashMoneyTmp = 199;
  for (int i = 0; i < coins; ++i) {
    CoinData coin(1);
    coin.position = {-1.5F + 0.1F * static_cast<float>(i % 10), 2.3F, 0};
    d.coins.push_back(coin);
  }
  d.unlockedCustomer = {"c1", "c2"};
  d.visibleCustomer = {};
  return d;
}

TEST_F(CustomerVisitTest, WithTwentyCoinsOnTheCounterACustomerPaysOneSecondAfterArriving) {
  Play(CrowdedCounter(ShopRecord(3, {"herb1", "herb2"}), 20));
  ASSERT_EQ(shop().coins.size(), 20U);
  Character& c = Attract();
  RunUntil(40, [&] { return c.selectedBuyPoint && c._reached; });
  ASSERT_TRUE(c.selectedBuyPoint);
  EXPECT_TRUE(shop().waiting.empty());
  Seconds(0.95);
  EXPECT_FALSE(c.Paid());
  Seconds(0.1);
  EXPECT_TRUE(c.Paid());
  EXPECT_EQ(shop().coins.size(), 22U);
}

TEST_F(CustomerVisitTest, BeyondTwentyCoinsCustomersWaitAndAllPayInOrderWhenTheLastCoinLands) {
  // Every table stocked, so that the second customer finds a good whatever the tables drawn.
  Play(CrowdedCounter(ShopRecord(3, {"herb1", "herb2", "herb3"}), 21));
  ASSERT_TRUE(shop().IsLimitedCoin());
  Character& first = Attract();
  RunUntil(40, [&] { return !shop().waiting.empty(); });
  Character& second = Attract();
  RunUntil(40, [&] { return shop().waiting.size() == 2; });
  ASSERT_EQ(shop().waiting.size(), 2U);
  EXPECT_EQ(shop().waiting[0].get(), &first);
  EXPECT_EQ(shop().waiting[1].get(), &second);
  Seconds(3);  // held back, however long they stand
  EXPECT_FALSE(first.Paid());
  EXPECT_FALSE(second.Paid());
  EXPECT_TRUE(first._new);

  // The register is emptied into the wallet; then the coins on the counter fly, and when the last of
  // them has landed both customers pay in the same frame, first come first.
  Deref(Deref(gm().uiManager).cashierUI).Show();
  const engine::Vector2 firstPoint = Deref(first.selectedBuyPoint).Position();
  RunUntil(
      20, [&] { return first.Paid(); }, [&] { EXPECT_EQ(second.Paid(), first.Paid()); });
  ASSERT_TRUE(first.Paid());
  EXPECT_TRUE(second.Paid());
  EXPECT_TRUE(shop().waiting.empty());
  ASSERT_EQ(shop().coins.size(), 4U);
  for (int i = 0; i < 2; ++i)
    EXPECT_NEAR(Deref(shop().coins[i]).transform()->position().x, firstPoint.x, 0.55F);
  // Paid without the badge step: their badges stay on and their kinds stay unseen.
  Frames(1);
  EXPECT_TRUE(first._new);
  EXPECT_TRUE(second._new);
  EXPECT_TRUE(record().visibleCustomer.empty());
}

// ---- The pool ----

TEST_F(CustomerVisitTest, AFullGaugeWithAnEmptyPoolBringsNobodyAndTurnsTheButtonOff) {
  SaveData d = ShopRecord(3, {"herb1", "herb2"});
  d.unlockedCustomer = {"c1", "c2"};
  for (const char* kind : {"c1", "c2"}) {
    PersonSaveData p(kind);
    p.position = {0, -3};
    d.customers.push_back(p);
  }
  Play(d);
  EXPECT_TRUE(people().customer_available.empty());
  EXPECT_TRUE(Deref(brochure().btn).interactable);
  for (int i = 0; i < 5; ++i) brochure().Click(false);
  EXPECT_EQ(people().numCustomer, 2);
  EXPECT_EQ(brochure().n, 0);
  EXPECT_FALSE(Deref(brochure().btn).interactable);
  // The first customer to leave gives its kind back, and the button comes on again.
  Character& first = *Customers().front();
  first.GoOut();
  RunUntil(30, [] { return people().numCustomer < 2; });
  EXPECT_TRUE(Deref(brochure().btn).interactable);
  EXPECT_EQ(people().customer_available.size(), 1U);
}

TEST_F(CustomerVisitTest, GemsReleaseTheKindsOfTheGemTableInOrderAlsoWhenPlayBegins) {
  SaveData d = ShopRecord(1, {"herb1"});
  // The record's gems already reach the first two rows, earned by a gem that had not landed at the save.
  const std::vector<CustomerUnlock> rows = {{"c6", 30}, {"c7", 50}, {"c8", 70}};
  // The wallet shows the committed gems from the start: the one still flying at the save counts.
  d.gem = 45;
  d.gemTmp = 55;
  WriteRecord(d);
  StartGame();
  people().unlock = rows;
  brochure()._init = true;
  Seconds(1.05);
  ASSERT_TRUE(gm().started());
  EXPECT_EQ(record().unlockedCustomer, (std::vector<std::string>{"c1", "c2", "c3", "c4", "c5", "c6", "c7"}));
  EXPECT_TRUE(Holds(people().customer_available, "c6"));
  EXPECT_TRUE(Holds(people().customer_available, "c7"));
  EXPECT_EQ(people().curentI, 2);
  // Two rows met at once release both, in table order.
  people().unlock.push_back({"c9", 80});
  record().gem = 90;
  people().CheckNewCustomer();
  EXPECT_EQ(record().unlockedCustomer,
            (std::vector<std::string>{"c1", "c2", "c3", "c4", "c5", "c6", "c7", "c8", "c9"}));
  EXPECT_EQ(people().curentI, 4);
  // A scan from the first row again (as after a restart) passes over the kinds already unlocked.
  people().curentI = 0;
  people().CheckNewCustomer();
  EXPECT_EQ(record().unlockedCustomer.size(), 9U);
  EXPECT_EQ(people().customer_available.size(), 9U);
  EXPECT_EQ(people().curentI, 0);
}

TEST_F(CustomerVisitTest, SavedCustomersAndGoodsTheContentNoLongerHasAreSkippedWithOneLogLineEach) {
  SaveData d = ShopRecord(2, {"herb1"});
  d.unlockedCustomer.push_back("c99");
  PersonSaveData ghost("c99");
  PersonSaveData holder("c2", "elixir_gone");
  holder.position = {1, -2};
  PersonSaveData fine("c3", "herb2");
  fine.position = {-1, -2};
  d.customers = {ghost, holder, fine};
  Play(d);
  EXPECT_EQ(Mentions(*log, "\"c99\""), 2);  // once as an unlocked kind, once as a saved customer
  EXPECT_EQ(Mentions(*log, "elixir_gone"), 1);
  ASSERT_EQ(Customers().size(), 2U);
  EXPECT_EQ(Customers()[0]->Name(), "c2");
  EXPECT_EQ(Customers()[0]->PickedItemName(), "");  // browses again with an empty hand
  EXPECT_FALSE(Customers()[0]->GoingOut());
  EXPECT_EQ(Customers()[1]->PickedItemName(), "herb2");
  EXPECT_FALSE(Holds(people().customer_available, "c99"));
}

TEST_F(CustomerVisitTest, OnlyCustomersAttractedAtTutorialStep17AreCounted) {
  Play(ShopRecord(4, {"herb1", "herb2", "herb3", "herb4"}));
  engine::GameObject* o = scene().CreateGameObject("TutorialStandIn");
  auto* tut = o->AddComponent<Tutorial>();
  gm().tut = tut;
  tut->nStep = 16;
  Attract();
  EXPECT_EQ(people().tutN, 0);
  tut->nStep = 17;
  Attract();
  Attract();
  EXPECT_EQ(people().tutN, 2);
  // While the tutorial runs, customers take the tables in registration order.
  RunUntil(10, [] {
    for (const Character* c : Customers())
      if (c->selectedTable) return true;
    return false;
  });
  EXPECT_GE(shop().iTut, 0);
}

}  // namespace
}  // namespace brew::testing
