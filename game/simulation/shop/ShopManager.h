#pragma once
// ShopManager: the shop floor. It registers the shop tables, puts goods on them and takes them off,
// lets customers book a stocked table, hands out wander and waiting points and the buy points at the
// counter, with a first-come-first-served queue when none is free; and it keeps the table coins.
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/simulation/services/PooledComponents.h"

namespace engine {
class ObjectPool;
class Transform;
}  // namespace engine

namespace brew {

class Character;
class CoinTable;
class Counter;
class Database;
class GameManager;
class ItemSell;
class PointTarget;
class SaveManager;
class SoundManager;
class TablePlace;

class ShopManager : public engine::Component {
 public:
  engine::Ref<engine::Transform> LB;
  engine::Ref<engine::Transform> RT;
  engine::Ref<engine::Transform> LB2;
  engine::Ref<engine::Transform> RT2;
  engine::Ref<PointTarget> EnterPoint;
  // The buy points that are free now; a point leaves the list while a customer holds it.
  std::vector<engine::Ref<PointTarget>> buyPoints;
  engine::Ref<Counter> counter;
  engine::Ref<engine::Transform> cashier;
  engine::Ref<engine::ObjectPool> coinPool;
  // Registered tables by object name, in registration order, and those without a good.
  std::map<std::string, engine::Ref<TablePlace>> tables;
  std::vector<engine::Ref<TablePlace>> available;
  std::vector<engine::Ref<TablePlace>> free;
  // Customers waiting for a buy point, first come first served.
  std::vector<engine::Ref<Character>> queue;
  // Customers at a buy point whose payment is held back.
  std::vector<engine::Ref<Character>> waiting;
  std::vector<engine::Ref<CoinTable>> coins;
  engine::Ref<GameManager> gm;
  engine::Ref<Database> db;
  engine::Ref<SaveManager> save;
  engine::Ref<SoundManager> sound;
  // Goods standing on tables.
  int numItems = 0;
  // Index of the table last offered to a tutorial customer.
  int iTut = -1;

  // Registers a table once; a good that the record keeps for it stands there again, without the drop-in.
  void AddTable(TablePlace* table);
  // Puts a good on the table named key, with the drop-in when anim; nothing when no table of that name
  // is registered, it holds a good already, or the content has no such item.
  // Whether the good was placed.
  bool AddItemTotable(const std::string& key, const std::string& itemName, bool anim);
  // A good, with the drop-in, on the first empty table in registration order; whether it was placed
  // (not when every table holds a good, nor when the good cannot be made).
  bool AddItemRespective(const std::string& itemName);
  // A good, without the drop-in, on the first table of `free`.
  void AddItemToFreeTable(const std::string& itemName);
  // An instance of the item's object under parent, its ItemSell pointing at the item; nullptr (logged)
  // when the content has no such item or its object has no ItemSell.
  ItemSell* CreateItem(const std::string& itemName, engine::Transform* parent);
  // Takes the good off the table named key; the good object stays with whoever holds it.
  void RemoveItemSellFromTable(const std::string& key);

  // Books a stocked, unbooked table for a customer: one random draw, none when it misses.
  TablePlace* GetItemTable();
  // The same while the tutorial runs: the tables in registration order, one per call.
  TablePlace* GetItemTableTutorial();

  // A random point of the wander rectangle (LB, RT) and of the waiting rectangle (LB2, RT2).
  [[nodiscard]] engine::Vector2 RandomPosition() const;
  [[nodiscard]] engine::Vector2 RandomPosition2() const;
  // A random free buy point, taken out of `buyPoints`; none when none is free or someone queues.
  PointTarget* RandomBuyPoint();
  // A paying customer's point goes to the head of the queue, else back to `buyPoints`.
  void ReturnBuyPoint(PointTarget* target);
  void AddCustomerQueue(Character* customer);
  void AddWaitingCustomer(Character* customer);

  [[nodiscard]] bool HasFreeTable() const { return !free.empty(); }
  [[nodiscard]] bool HasItem() const { return numItems > 0; }

  // ---- Table coins and the cash register (ShopManagerCoins.cpp) ----
  // Brings the saved table coins back.
  void Init();
  // A sale's two coins, laid on the counter by the buy point.
  void CreateCoins(PointTarget* target, int price);
  // The same by a point (x, y) of the counter.
  void CreateCoinsAt(engine::Vector2 buyPoint, int price);
  // One restored coin at its rest position; it tries to fly at once.
  void CreateCoin(engine::Vector3 position, int price);
  // A landed coin leaves the counter.
  void RemoveCoin(CoinTable* coin);
  // The customers whose payment was held back pay, in arrival order.
  void CheckWaitingCustomer();
  // Every coin on the counter tries to fly into the register.
  void CheckCoinsOnTable();
  // More than 20 coins are on the counter or flying to the register: payments wait.
  [[nodiscard]] bool IsLimitedCoin() const;
  // Some table coin is still on the counter (lying there or on its way to the register).
  [[nodiscard]] bool AnyCoinOnCounter() const;
  // The register's bounce.
  void CashierGetFX();
  // Writes the table coins into the save record.
  void SaveData();
  // ---- end of the table coins ----

 protected:
  void Start() override;

 private:
  // Fills the service fields still empty.
  void Services();
  [[nodiscard]] TablePlace* Registered(const std::string& key) const;
  // The drop-in of a good that has just been put on a table.
  void DropIn(ItemSell* item);
  // Takes a coin from the pool under the counter, with its value, listed in `coins`.
  CoinTable* SpawnCoin(int price);
  // The table coin on each object the coin pool handed out.
  PooledComponents<CoinTable> pooledCoins_;
};

}  // namespace brew
