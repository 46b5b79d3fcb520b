#pragma once
// The game's scene "_Main" started from a record of a later start (the tutorial done), with handles on
// the shop floor's coins, the register, the wallet, the flying rewards and the storage chest, and a
// count of where every coin a customer paid is.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/pool/ObjectPool.h"
#include "engine/ui/Text.h"
#include "game/interface/panels/UIManager.h"
#include "game/simulation/characters/Cat.h"
#include "game/simulation/characters/Witch.h"
#include "game/simulation/money/CashierUI.h"
#include "game/simulation/money/Coin.h"
#include "game/simulation/money/CoinTable.h"
#include "game/simulation/money/MoneyUI.h"
#include "game/simulation/money/ProductManager.h"
#include "game/simulation/shop/ShopManager.h"
#include "game/simulation/storage/ItemSlot.h"
#include "game/simulation/storage/StorageManager.h"
#include "game/state/Database.h"
#include "tests/game/simulation/customers/ShopLoopFixture.h"

namespace brew::testing {

class MoneyFixture : public ShopLoopFixture {
 protected:
  // Saves as a pause does, drops the scene and starts again from the written file.
  void PauseAndRestart() {
    engine::SceneManager::SendApplicationPause(true);
    Restart();
  }
  // Runs frames until the condition holds (at most `seconds`); whether it came true.
  bool Until(const std::function<bool()>& condition, double seconds = 5) {
    RunUntil(seconds, condition);
    return condition();
  }
  // Every table coin is on its way to the register.
  static bool AllTableCoinsFlying() {
    for (const engine::Ref<CoinTable>& c : shop().coins)
      if (const CoinTable* coin = c.get(); coin == nullptr || !coin->flight.IsActive()) return false;
    return !shop().coins.empty();
  }

  static CashierUI& cashier() { return Deref(ui().cashierUI); }
  static MoneyUI& wallet() { return Deref(ui().moneyUI); }
  static StorageManager& chest() { return Deref(ui().storage); }
  static ProductManager& maker() { return Deref(gm().productManager); }
  static SaveData& data() { return record(); }
  static engine::Ref<Database> database() { return gm().database; }

  // The witch leaves the counter (her errand goes elsewhere), so that a full register angers the cat.
  static void WitchAway() { Deref(gm().witch).targetPoint.reset(); }

  [[nodiscard]] bool CatAngry() const { return Obj("Scene/Shop/Counter/group/Cat/cat_angry").activeSelf(); }
  [[nodiscard]] bool CatCalm() const { return Obj("Scene/Shop/Counter/group/Cat/cat").activeSelf(); }
  [[nodiscard]] bool SignShown() const {
    return Obj("Scene/Shop/Counter/group/cash_register/full").activeSelf();
  }

  // The values of the table coins on the counter (lying or flying), in list order.
  static std::vector<int> TableCoins() {
    std::vector<int> out;
    for (const engine::Ref<CoinTable>& c : shop().coins)
      if (const CoinTable* coin = c.get()) out.push_back(coin->price);
    return out;
  }
  static int TableCoinSum() {
    int sum = 0;
    for (int v : TableCoins()) sum += v;
    return sum;
  }
  // The wallet coins flying now, by value.
  [[nodiscard]] std::vector<int> FlyingWalletCoins() const {
    std::vector<int> out;
    for (const Coin* c : Obj("Main/Canvas/Coins").GetComponentsInChildren<Coin>())
      if (c->isCoin()) out.push_back(c->value);
    return out;
  }

  // Lays a sale's two coins by a point of the counter, as a paying customer does.
  static void Pay(int price, engine::Vector2 at = {-1.2F, 2.5F}) { shop().CreateCoinsAt(at, price); }

  // The record with its chest's slots replaced by these, in this order.
  static SaveData ChestOf(SaveData d, const std::vector<ItemSlotData>& slots) {
    d.storage.clear();
    for (const ItemSlotData& s : slots) d.storage.push_back(std::make_shared<ItemSlotData>(s));
    return d;
  }
  // Goods in the chest's slots, by item name.
  static std::map<std::string, int> GoodsInChest() {
    std::map<std::string, int> out;
    for (const auto& s : chest().tmpSlot)
      if (const ItemSlot* slot = s.get(); slot != nullptr && !slot->itemName.empty())
        out[slot->itemName] += slot->count();
    return out;
  }

  // A record of a later start with the register's cash and the wallet's balance.
  static SaveData Record(int cash = 0, int money = 2000) {
    SaveData d = PlayedRecord();
    d.cashMoney = d.cashMoneyTmp = cash;
    d.money = d.moneyTmp = money;
    return d;
  }
};

}  // namespace brew::testing
