#pragma once
// The game's scene from a record of a later start (no tutorial) with shop tables and goods: the shop
// floor, the customer pool and the brochure reached through the hub, and a frame loop that checks the
// shop's promises (no good and no coin lost or counted twice) on every frame.
#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "game/interface/panels/UIManager.h"
#include "game/simulation/customers/BrochureUI.h"
#include "game/simulation/customers/Character.h"
#include "game/simulation/customers/PeopleManager.h"
#include "game/simulation/money/CoinTable.h"
#include "game/simulation/shop/ItemSell.h"
#include "game/simulation/shop/ShopManager.h"
#include "game/simulation/spots/TablePlace.h"
#include "tests/game/scene/GameSceneFixture.h"

namespace brew::testing {

class ShopLoopFixture : public GameSceneFixture {
 protected:
  // A later start with tables on TableSpot1..tables and the goods on the first of them.
  static SaveData ShopRecord(int tables, const std::vector<std::string>& goods) {
    SaveData d = PlayedRecord();
    for (int i = 1; i <= tables; ++i) d.unlockedSpot.Set("TableSpot" + std::to_string(i), "table1");
    for (std::size_t i = 0; i < goods.size(); ++i)
      d.itemTable.Set("TableSpot" + std::to_string(i + 1), goods[i]);
    return d;
  }

  // Starts the game from the record and runs until play has begun. Without autoCalls the cat's
  // automatic calls never start, so that only the test brings customers in.
  void Play(const SaveData& record, bool autoCalls = false, unsigned seed = 1234) {
    engine::Random::InitState(seed);
    WriteRecord(record);
    StartGame();
    if (!autoCalls) Deref(Deref(gm().uiManager).brochure)._init = true;
    Seconds(4);  // the intro has faded and gone
    ASSERT_TRUE(gm().started());
  }
  // The save file is the record; the scene is loaded anew from it, as after a restart.
  void Restart() {
    engine::SceneManager::Shutdown();
    StartGame();
    Deref(Deref(gm().uiManager).brochure)._init = true;
    Seconds(1.05);
  }

  static ShopManager& shop() { return Deref(gm().shopManager); }
  static PeopleManager& people() { return Deref(gm().peopleManager); }
  static BrochureUI& brochure() { return Deref(Deref(gm().uiManager).brochure); }
  static SaveData& record() { return Deref(save().data); }

  // The customers present, in creation order.
  static std::vector<Character*> Customers() {
    std::vector<Character*> out;
    for (const auto& ref : people().customers)
      if (Character* c = ref.get()) out.push_back(c);
    return out;
  }
  // One customer of a random pooled kind, brought in as a full brochure does.
  static Character& Attract() {
    const std::size_t before = people().customers.size();
    people().AttractCustomer();
    if (people().customers.size() != before + 1) throw std::runtime_error("no customer came");
    return Deref(people().customers.back());
  }

  // Runs for seconds, calling check after every frame.
  void Run(double seconds, const std::function<void()>& check) {
    const int frames = static_cast<int>(seconds * 60 + 0.5);
    for (int i = 0; i < frames; ++i) {
      Frames(1);
      check();
      if (::testing::Test::HasFatalFailure()) return;
    }
  }
  void RunUntil(double maxSeconds, const std::function<bool()>& done,
                const std::function<void()>& check = {}) {
    const int frames = static_cast<int>(maxSeconds * 60 + 0.5);
    for (int i = 0; i < frames && !done(); ++i) {
      Frames(1);
      if (check) check();
    }
  }

  // What the counter, the register and the wallet hold, committed: the table coins lying or flying, the
  // register's committed cash and the wallet's committed money.
  static long long Committed() {
    long long sum = record().cashMoneyTmp + static_cast<long long>(record().moneyTmp);
    for (const auto& ref : shop().coins)
      if (const CoinTable* coin = ref.get()) sum += coin->price;
    return sum;
  }

  // Watches the goods and the money from frame to frame: every good is on a table, in a hand, or was
  // carried out by a customer who paid for it; every price paid is on the counter, in the register or
  // in the wallet. Call Step after every frame.
  struct GoodsLedger {
    std::map<std::string, int> start;
    std::map<std::string, int> sold;
    std::map<const Character*, std::pair<std::string, bool>> seen;  // good in hand, paid
    long long money = 0;  // committed at the start, plus every price paid since
    // Goods kept elsewhere that count with those on the tables and in hands (the storage chest).
    std::function<std::map<std::string, int>()> stored;

    void Step() {
      std::map<const Character*, std::pair<std::string, bool>> now;
      for (const Character* c : Customers()) {
        now[c] = {c->PickedItemName(), c->Paid()};
        const auto before = seen.find(c);
        const bool paidBefore = before != seen.end() ? before->second.second : c->Paid();
        const ItemSell* good = c->pickedItem.get();
        if (c->Paid() && !paidBefore && good != nullptr && good->itemData) money += good->itemData->price;
      }
      for (const auto& [c, held] : seen)
        if (now.count(c) == 0 && !held.first.empty()) {
          EXPECT_TRUE(held.second) << "a customer left with an unpaid " << held.first;
          ++sold[held.first];
        }
      seen = std::move(now);
      std::map<std::string, int> total = Everywhere();
      for (const auto& [name, n] : sold) total[name] += n;
      std::erase_if(total, [](const auto& e) { return e.second == 0; });
      std::erase_if(start, [](const auto& e) { return e.second == 0; });
      EXPECT_EQ(total, start);
      EXPECT_EQ(Committed(), money);
    }
    [[nodiscard]] std::map<std::string, int> Everywhere() const {
      std::map<std::string, int> out = GoodsOnTables();
      for (const auto& [name, n] : GoodsInHands()) out[name] += n;
      if (stored)
        for (const auto& [name, n] : stored()) out[name] += n;
      return out;
    }
  };
  GoodsLedger Ledger(std::function<std::map<std::string, int>()> stored = {}) const {
    GoodsLedger l;
    l.money = Committed();
    l.stored = std::move(stored);
    l.start = l.Everywhere();
    l.Step();
    return l;
  }

  // Goods by item name: on tables, and in the hands of the customers present.
  static std::map<std::string, int> GoodsOnTables() {
    std::map<std::string, int> out;
    for (const auto& ref : shop().available) {
      const TablePlace* t = ref.get();
      const ItemSell* good = t != nullptr ? t->item.get() : nullptr;
      const ItemData* item = good != nullptr ? good->itemData.get() : nullptr;
      if (item != nullptr) ++out[item->name];
    }
    return out;
  }
  static std::map<std::string, int> GoodsInHands() {
    std::map<std::string, int> out;
    for (const Character* c : Customers())
      if (!c->PickedItemName().empty()) ++out[c->PickedItemName()];
    return out;
  }
};

}  // namespace brew::testing
