/*
 * Keeps double-entry books on the shop: what the goods and money should come to, against what the
 * scene and the save record hold. Open takes the baseline; each Check then moves it by the events
 * it can see, such as payments, departures, sowings and plot upgrades, and compares the totals.
 * Two calls around a register tap account for the doubled transfer, and Reopen compares the books
 * across a restart before starting them afresh. The remaining checks test the shop's own lists and
 * the chest against each other. An empty string means that all agrees.
 */
#include "tools/soak/ShopBooks.h"

#include <algorithm>
#include <sstream>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "game/interface/catalog/CatalogBox.h"
#include "game/interface/panels/UIManager.h"
#include "game/simulation/customers/Character.h"
#include "game/simulation/customers/PeopleManager.h"
#include "game/simulation/customers/PointTarget.h"
#include "game/simulation/greenhouse/PlantUI.h"
#include "game/simulation/hub/GameManager.h"
#include "game/simulation/money/CashierUI.h"
#include "game/simulation/money/Coin.h"
#include "game/simulation/money/CoinTable.h"
#include "game/simulation/money/Product.h"
#include "game/simulation/shop/ItemSell.h"
#include "game/simulation/shop/ShopManager.h"
#include "game/simulation/spots/PlantSpot.h"
#include "game/simulation/spots/TablePlace.h"
#include "game/simulation/storage/ItemSlot.h"
#include "game/simulation/storage/StorageManager.h"
#include "game/state/Database.h"
#include "game/state/SaveData.h"
#include "game/state/SaveManager.h"

namespace brew::soak {
namespace {

GameManager* Hub() { return GameManager::Ins.get(); }
ShopManager* Shop() {
  const GameManager* hub = Hub();
  return hub != nullptr ? hub->shopManager.get() : nullptr;
}
UIManager* Ui() {
  const GameManager* hub = Hub();
  return hub != nullptr ? hub->uiManager.get() : nullptr;
}

// Dead references are skipped, so the pointers returned are not null.
std::vector<Character*> Customers() {
  std::vector<Character*> out;
  const GameManager* hub = Hub();
  if (PeopleManager* people = hub != nullptr ? hub->peopleManager.get() : nullptr)
    for (const auto& ref : people->customers)
      if (Character* c = ref.get()) out.push_back(c);
  return out;
}

std::string Show(const std::map<std::string, int>& m) {
  std::ostringstream s;
  s << "{";
  for (const auto& [k, v] : m) s << " " << k << ":" << v;
  s << " }";
  return s.str();
}

// The wallet coins flying now, summed.
long long FlyingWalletMoney() {
  long long sum = 0;
  engine::Scene* scene = engine::SceneManager::active();
  engine::GameObject* coins = scene != nullptr ? scene->Find("Main/Canvas/Coins") : nullptr;
  // Only those flying objects that say they are coins add their value.
  if (coins != nullptr)
    for (const Coin* c : coins->GetComponentsInChildren<Coin>())
      if (c->isCoin()) sum += c->value;
  return sum;
}

template <class T>
bool HasDuplicates(const std::vector<engine::Ref<T>>& list) {
  // Null references compare equal here, so a list with two dead entries also counts as having a
  // duplicate.
  std::set<const T*> seen;
  for (const auto& r : list)
    if (!seen.insert(r.get()).second) return true;
  return false;
}

}  // namespace

// Goods counted as what they were made of: a potion that a recipe makes counts as the recipe's two
// ingredients, so that brewing (two ingredients into one potion) keeps the count.
std::map<std::string, int> Expanded(const std::map<std::string, int>& goods) {
  // Without a database no recipe is known, and the goods keep their own names.
  const GameManager* hub = Hub();
  const Database* db = hub != nullptr ? hub->database.get() : nullptr;
  std::map<std::string, int> out;
  for (const auto& [name, n] : goods) {
    const RecipeData* made = nullptr;
    if (db != nullptr)
      for (const RecipeData& r : db->recipe)
        if (r.PotionName() == name) made = &r;
    if (made == nullptr) {
      out[name] += n;
      continue;
    }
    // Three potions made of A and B add three A and three B; a recipe naming A twice would add six
    // A. Ingredients are not expanded any further.
    for (const std::string& ing : made->ingredients) out[ing] += n;
  }
  // Entries of zero are dropped because the maps are compared with ==, where a name with count 0
  // differs from a missing name.
  std::erase_if(out, [](const auto& e) { return e.second == 0; });
  return out;
}

// Adds up the goods wherever they can be: on tables, in customers' hands, in the chest, in the
// record's apothecary and plots, and in flight. The total holds only if a good on the move is
// counted in exactly one of these places at the moment of the call.
std::map<std::string, int> ShopBooks::Goods() {
  std::map<std::string, int> out;
  if (ShopManager* shop = Shop())
    for (const auto& [key, ref] : shop->tables) {
      // A table whose reference is dead, or whose good has no item data, adds nothing.
      const TablePlace* t = ref.get();
      const ItemSell* good = t != nullptr ? t->item.get() : nullptr;
      if (good != nullptr && good->itemData) ++out[good->itemData->name];
    }
  for (const Character* c : Customers())
    if (!c->PickedItemName().empty()) ++out[c->PickedItemName()];
  const UIManager* ui = Ui();
  if (StorageManager* chest = ui != nullptr ? ui->storage.get() : nullptr)
    for (const auto& s : chest->tmpSlot)
      if (const ItemSlot* slot = s.get(); slot != nullptr && !slot->itemName.empty())
        out[slot->itemName] += slot->count();
  // The apothecary: the potions on the potion tables, the queued batches and the goods flying to the
  // chest.
  if (const SaveData* d = RecordOf(SaveManager::Ins)) {
    // An empty name in a potion table's list stands for no potion.
    for (const auto& [table, list] : d->potionTable)
      for (const std::string& name : list)
        if (!name.empty()) ++out[name];
    for (const MethData& m : d->meth) ++out[m.itemName];
    // The herbs growing on the plots, from their sowing to their harvest.
    for (const auto& [name, plot] : d->plot)
      if (plot.growStep > PlantSpot::kUnplanted)
        for (const std::string& herb : plot.tree)
          if (!herb.empty()) ++out[herb];
  }
  if (engine::Scene* scene = engine::SceneManager::active())
    if (engine::GameObject* flying = scene->Find("Main/Canvas/Goods"))
      for (const Product* p : flying->GetComponentsInChildren<Product>())
        if (p->flying()) ++out[p->itemName];
  return Expanded(out);
}

// Compares each plot with its state at the last call and books what changed. A plot met for the
// first time is only remembered, so its herbs and level are taken as part of the baseline.
void ShopBooks::CountPlotWork() {
  const SaveData* d = RecordOf(SaveManager::Ins);
  if (d == nullptr) return;
  for (const auto& [name, plot] : d->plot) {
    const auto before = plots_.find(name);
    if (before != plots_.end()) {
      const auto [step, level] = before->second;
      // Sowing brings new herbs into the count, so the expected goods rise by the same herbs that
      // Goods now finds on the plot, and the expected money falls by the planting price.
      if (step == PlantSpot::kUnplanted && plot.growStep > PlantSpot::kUnplanted) {
        for (const std::string& herb : plot.tree)
          if (!herb.empty()) ++start_[herb];
        money_ -= PlantUI::PlantPrice(plot.level);
      }
      // Each level costs the level it starts from times the upgrade price, so going from 1 to 3
      // between two calls takes 1 + 2 = 3 times that price.
      for (int l = level; l < plot.level; ++l) money_ -= static_cast<long long>(l) * PlantUI::kUpgradePrice;
    }
    plots_[name] = {plot.growStep, plot.level};
  }
}

// Sums the register's and the wallet's held amounts and the coins on the counter. Money passing
// from one to another leaves the sum alone, so the shown amounts, which lag behind while coins
// fly, are not used.
long long ShopBooks::Committed() {
  const SaveData* d = RecordOf(SaveManager::Ins);
  if (d == nullptr) return 0;
  long long sum = static_cast<long long>(d->cashMoneyTmp) + d->moneyTmp;
  if (ShopManager* shop = Shop())
    for (const auto& ref : shop->coins)
      if (const CoinTable* coin = ref.get()) sum += coin->price;
  return sum;
}

// Takes the present state as correct and starts the books from it.
void ShopBooks::Open() {
  sold_.clear();
  seen_.clear();
  start_ = Goods();
  money_ = Committed();
  // With the plots forgotten first, the call below only records them. Otherwise a sowing already
  // counted by Goods would be added to the baseline a second time.
  plots_.clear();
  CountPlotWork();
  buyPoints_.clear();
  // The full set of buy points is the free ones plus those held by customers; CheckRegisters later
  // expects exactly this set.
  if (ShopManager* shop = Shop())
    for (const auto& p : shop->buyPoints) buyPoints_.insert(p.get());
  for (const Character* c : Customers())
    if (const PointTarget* p = c->selectedBuyPoint.get()) buyPoints_.insert(p);
  // Dead references in the free list leave a null, which is no buy point.
  buyPoints_.erase(nullptr);
  // Remembering who has already paid keeps the next check from adding their price again, as the
  // baseline already has it.
  for (const Character* c : Customers()) seen_[c] = {c->PickedItemName(), c->Paid()};
}

// Describes where the money is, for messages only. Wallet and register are each given as shown
// amount, then held amount.
std::string ShopBooks::Holdings() {
  const SaveData* d = RecordOf(SaveManager::Ins);
  if (d == nullptr) return "no record";
  long long counter = 0;
  int n = 0;
  if (ShopManager* shop = Shop())
    for (const auto& ref : shop->coins)
      if (const CoinTable* coin = ref.get()) {
        counter += coin->price;
        ++n;
      }
  return "wallet " + std::to_string(d->money) + "/" + std::to_string(d->moneyTmp) + ", register " +
         std::to_string(d->cashMoney) + "/" + std::to_string(d->cashMoneyTmp) + ", counter " +
         std::to_string(counter) + " in " + std::to_string(n) + " coins, wallet coins flying " +
         std::to_string(FlyingWalletMoney());
}

// Compares the goods and money found after a restart with what the books expected, then opens new
// books whatever the result, so one difference is not reported again by later checks.
std::string ShopBooks::Reopen() {
  // The baseline still includes what was sold since Open, so that is taken off first: 5 at the
  // start with 2 sold leaves 3 to be found.
  std::map<std::string, int> before = start_;
  for (const auto& [name, n] : Expanded(sold_)) before[name] -= n;
  std::erase_if(before, [](const auto& e) { return e.second == 0; });
  const std::map<std::string, int> now = Goods();
  std::string error;
  if (now != before)
    error = "the restart changed the goods: " + Show(before) + " before, " + Show(now) + " after";
  else if (Committed() != money_)
    error = "the restart changed the committed money: " + std::to_string(money_) + " before (" + before_ +
            "), " + std::to_string(Committed()) + " after (" + Holdings() + ")";
  Open();
  return error;
}

// Notes, before a tap, how much the register would transfer and whether that would be doubled.
// AfterRegisterTap must follow once the tap has been handled.
void ShopBooks::BeforeRegisterTap() {
  const SaveData* d = RecordOf(SaveManager::Ins);
  const UIManager* ui = Ui();
  const CashierUI* cashier = ui != nullptr ? ui->cashierUI.get() : nullptr;
  tapDoubles_ = false;
  tapCash_ = 0;
  // No transfer is expected when the panel is already up, coins are still leaving, or the register
  // shows nothing; the cleared fields then make AfterRegisterTap add nothing.
  if (d == nullptr || cashier == nullptr || cashier->shown() || cashier->numCoin > 0 || d->cashMoney <= 0)
    return;
  const CatalogBox* catalog = ui->catalog.get();
  // The transfer doubles unless the catalog has everything bought.
  tapDoubles_ = catalog == nullptr || !catalog->AllBought();
  tapCash_ = d->cashMoney;
}

// Only the extra half is new money: 40 leaving the register and reaching the wallet as 80 raises
// the committed sum by 40. Clearing the flag keeps a second call from adding it again.
void ShopBooks::AfterRegisterTap() {
  const UIManager* ui = Ui();
  const CashierUI* cashier = ui != nullptr ? ui->cashierUI.get() : nullptr;
  // The register's panel opened with the tap: the transfer ran, doubled when it doubles.
  if (tapDoubles_ && cashier != nullptr && cashier->shown()) money_ += tapCash_;
  tapDoubles_ = false;
}

// Brings the books up to date, then compares them. Payments, departures and plot work have to be
// booked before the totals are taken, or a proper change would read as a loss.
std::string ShopBooks::CheckGoodsAndMoney() {
  std::map<const Character*, std::pair<std::string, bool>> now;
  const GameManager* hub = Hub();
  const Database* db = hub != nullptr ? hub->database.get() : nullptr;
  for (const Character* c : Customers()) {
    now[c] = {c->PickedItemName(), c->Paid()};
    const auto before = seen_.find(c);
    // A customer not seen before counts as not having paid, so one who arrives and pays between
    // two checks is still credited.
    const bool paidBefore = before != seen_.end() ? before->second.second : false;
    if (c->Paid() && !paidBefore) {
      const ItemSell* good = c->pickedItem.get();
      if (good == nullptr || !good->itemData) return "a customer paid without a good in hand";
      money_ += good->itemData->price;
      if (db != nullptr && db->items.At(good->itemData->name).price != good->itemData->price)
        return "a customer paid a price the content does not give for " + good->itemData->name;
    }
  }
  // Whoever was seen last time and is gone now has left. Leaving with empty hands is fine; a good
  // taken away must have been paid for by the last check, and then counts as sold.
  for (const auto& [c, held] : seen_)
    if (now.count(c) == 0 && !held.first.empty()) {
      if (!held.second) return "a customer left with an unpaid " + held.first;
      ++sold_[held.first];
    }
  // Replaced only after the loop above, which needs the earlier state to find who left.
  seen_ = std::move(now);
  CountPlotWork();
  // Goods still in the shop plus those sold must equal the baseline: 3 found and 2 sold match 5 at
  // the start. Sold potions are expanded too, because the baseline counts ingredients.
  std::map<std::string, int> total = Goods();
  for (const auto& [name, n] : Expanded(sold_)) total[name] += n;
  std::erase_if(total, [](const auto& e) { return e.second == 0; });
  if (total != start_)
    return "goods lost or counted twice: " + Show(start_) + " expected (sold ones included), " + Show(total) +
           " found";
  // This also catches a price paid that never became a coin on the counter or money in the
  // register.
  if (Committed() != money_)
    return "money lost or counted twice: " + std::to_string(money_) + " expected committed, " +
           std::to_string(Committed()) + " found";
  return {};
}

// Checks that the shown balances differ from the held ones only by coins on their way.
std::string ShopBooks::CheckBalances() {
  const SaveData* d = RecordOf(SaveManager::Ins);
  if (d == nullptr) return {};
  const long long flying = FlyingWalletMoney();
  // With 50 held and a coin of 10 still flying, the wallet has to show 40.
  if (d->money + flying != d->moneyTmp)
    return "the wallet shows " + std::to_string(d->money) + " with " + std::to_string(flying) +
           " flying, but holds " + std::to_string(d->moneyTmp);
  // The wallet may go below zero: planting does not test the balance.
  if (d->cashMoney < 0 || d->cashMoneyTmp < 0) return "the register's balance is negative";
  const UIManager* ui = Ui();
  const CashierUI* cashier = ui != nullptr ? ui->cashierUI.get() : nullptr;
  // While coins are leaving or flying the register's two amounts may differ, so they are compared
  // only when neither is happening.
  if (cashier != nullptr && cashier->numCoin == 0 && flying == 0 && d->cashMoney != d->cashMoneyTmp)
    return "no coin leaves the register, but it shows " + std::to_string(d->cashMoney) + " and holds " +
           std::to_string(d->cashMoneyTmp);
  return {};
}

// Tests the shop's lists against each other and against the customers present, and returns the
// first contradiction.
std::string ShopBooks::CheckRegisters() {
  ShopManager* shop = Shop();
  if (shop == nullptr) return {};
  // available: every registered table once; free: exactly those without a good; numItems: those with one.
  if (shop->available.size() != shop->tables.size() || HasDuplicates(shop->available))
    return "available does not list every registered table once";
  int stocked = 0;
  std::set<const TablePlace*> empty;
  for (const auto& ref : shop->available) {
    const TablePlace* t = ref.get();
    if (t == nullptr) return "available lists a table that is gone";
    const auto it = shop->tables.find(t->name());
    if (it == shop->tables.end() || it->second.get() != t) return "available lists an unregistered table";
    if (t->item)
      ++stocked;
    else
      empty.insert(t);
    if (t->booked && !t->item) return "table " + t->name() + " is booked but holds no good";
  }
  if (stocked != shop->numItems)
    return "numItems is " + std::to_string(shop->numItems) + " but " + std::to_string(stocked) +
           " tables hold a good";
  if (HasDuplicates(shop->free)) return "free lists a table twice";
  // With duplicates ruled out, comparing sets is enough and the order does not matter. A dead
  // reference in free also fails here, since the set of empty tables has no null.
  std::set<const TablePlace*> freeSet;
  for (const auto& ref : shop->free) freeSet.insert(ref.get());
  if (freeSet != empty) return "free does not list exactly the tables without a good";
  // Buy points: each is free or held by one customer; queued customers hold none.
  const std::vector<Character*> customers = Customers();
  std::set<const Character*> present(customers.begin(), customers.end());
  std::map<const PointTarget*, int> holders;
  std::map<const TablePlace*, int> bookers;
  for (const Character* c : customers) {
    if (const PointTarget* p = c->selectedBuyPoint.get()) ++holders[p];
    // A customer already holding a good is left out, even if the selected table still points to a
    // table that someone else has booked since.
    if (const TablePlace* t = c->selectedTable.get(); t != nullptr && t->booked && !c->pickedItem)
      ++bookers[t];
  }
  for (const auto& [t, n] : bookers)
    if (n > 1) return "table " + t->name() + " is booked by " + std::to_string(n) + " customers";
  if (HasDuplicates(shop->buyPoints)) return "a buy point is listed free twice";
  // Gathers free and held points into one set, to be compared with the set recorded by Open.
  std::set<const PointTarget*> all;
  for (const auto& p : shop->buyPoints) {
    if (p.get() == nullptr) return "a free buy point is gone";
    if (holders.count(p.get()) != 0) return "a buy point is free and held at once";
    all.insert(p.get());
  }
  for (const auto& [p, n] : holders) {
    if (n > 1) return "a buy point is held by " + std::to_string(n) + " customers";
    all.insert(p);
  }
  // Skipped when Open found no buy points, as there is then nothing to compare with.
  if (!buyPoints_.empty() && all != buyPoints_)
    return "buy points lost or made: " + std::to_string(buyPoints_.size()) + " at the counter, " +
           std::to_string(all.size()) + " free or held";
  if (HasDuplicates(shop->queue)) return "a customer queues twice";
  // Being in the queue is not enough: the customer must also be among those the people manager
  // lists.
  for (const auto& ref : shop->queue) {
    const Character* c = ref.get();
    if (c == nullptr || present.count(c) == 0) return "the queue holds a customer who is gone";
    if (c->selectedBuyPoint) return "a queued customer holds a buy point";
  }
  if (HasDuplicates(shop->waiting)) return "a customer waits to pay twice";
  for (const auto& ref : shop->waiting)
    if (ref.get() == nullptr || present.count(ref.get()) == 0) return "a customer waiting to pay is gone";
  return {};
}

// Tests each chest slot on its own, without using the books, so it can run at any time.
std::string ShopBooks::CheckChest() {
  const UIManager* ui = Ui();
  const StorageManager* chest = ui != nullptr ? ui->storage.get() : nullptr;
  if (chest == nullptr) return {};
  for (const auto& s : chest->tmpSlot) {
    const ItemSlot* slot = s.get();
    if (slot == nullptr) continue;
    // A slot that holds an item holds at least one of it; a claim without goods waits for goods in flight.
    if (!slot->itemName.empty() && slot->count() <= 0)
      return "the slot of " + slot->itemName + " holds " + std::to_string(slot->count());
    // The claim is the pending name while the slot's own name is still empty; it is valid only
    // while at least one good is in flight to the slot.
    if (!slot->tmpItemName.empty() && slot->itemName.empty() && slot->inFlight() <= 0)
      return "a slot is claimed for " + slot->tmpItemName + " with no good flying to it";
  }
  return {};
}

// Stops at the first fault. When the chest fails, CheckGoodsAndMoney does not run, so the books
// stay at the last check that reached it.
std::string ShopBooks::Check() {
  // The chest first: a slot out of its rules is named as such, before the goods it miscounts.
  std::string e = CheckChest();
  if (e.empty()) e = CheckGoodsAndMoney();
  if (e.empty()) e = CheckBalances();
  if (e.empty()) e = CheckRegisters();
  return e;
}

}  // namespace brew::soak
