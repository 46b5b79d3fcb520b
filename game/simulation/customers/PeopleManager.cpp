/*
 * Keeps the customers present and the pool of kinds that may still come, so that a kind is not in
 * both at once. Init builds the pool from the save record and then restores the saved customers,
 * which takes their kinds out again. AttractCustomer moves a random name from the pool into the
 * shop, and RemoveCustomer brings it back when the customer leaves. CreateCustomer serves both
 * arrivals and restores and raises the count that RemoveCustomer lowers. SaveData writes the list
 * that Restore reads, and CheckNewCustomer widens the pool as gems grow.
 */
#include "game/simulation/customers/PeopleManager.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "game/interface/panels/UIManager.h"
#include "game/interface/tutorial/Tutorial.h"
#include "game/simulation/customers/BrochureUI.h"
#include "game/simulation/customers/Character.h"
#include "game/simulation/customers/PointTarget.h"
#include "game/simulation/hub/GameManager.h"
#include "game/simulation/shop/ShopManager.h"
#include "game/state/Database.h"
#include "game/state/SaveManager.h"

namespace brew {

namespace {

constexpr int kTutorialStep = 17;
constexpr int kTutorialCustomers = 3;
constexpr int kFirstGemRequire = 30;

bool Contains(const std::vector<std::string>& list, const std::string& name) {
  return std::find(list.begin(), list.end(), name) != list.end();
}

}  // namespace

void PeopleManager::Start() { Services(); }

// The hub has to be found before the database, which is reached through it.
void PeopleManager::Services() {
  Fill(save, SaveManager::Ins);
  Fill(gm, GameManager::Ins);
  if (const GameManager* hub = gm.get()) Fill(database, hub->database);
}

// Without a database no kind is known, so Init leaves the pool empty and Restore skips everyone.
bool PeopleManager::KnownKind(const std::string& name) const {
  const Database* db = database.get();
  return db != nullptr && db->people.ContainsKey(name);
}

bool PeopleManager::InPool(const std::string& name) const { return Contains(customer_available, name); }

// A missing shop counts as no goods. With 19 customers present one more may come, with 20 none.
bool PeopleManager::IsAvailable() const {
  const GameManager* hub = HubOf(gm);
  const ShopManager* shop = ShopOf(hub);
  return numCustomer < kMaxCustomers && shop != nullptr && shop->HasItem();
}

Character* PeopleManager::CreateCustomer(const std::string& customerName) {
  Services();
  const Database* db = database.get();
  std::shared_ptr<const PersonData> kind = db != nullptr ? db->people.Share(customerName) : nullptr;
  if (!kind) {
    engine::Log::Warning("PeopleManager: the content has no customer kind \"" + customerName + "\"");
    return nullptr;
  }
  const engine::Template* t = engine::Resources::Load(customerPrefab);
  engine::GameObject* o = t != nullptr ? scene().Instantiate(*t, transform()) : nullptr;
  Character* customer = o != nullptr ? o->GetComponent<Character>() : nullptr;
  if (customer == nullptr) {
    engine::Log::Warning("PeopleManager: no customer template \"" + customerPrefab + "\"");
    // An instance without a Character is of no use here; it is destroyed so that it does not stay
    // in the scene uncounted.
    if (o != nullptr) scene().Destroy(o);
    return nullptr;
  }
  customer->Init(std::move(kind));
  // Counted only once the customer is complete, so the early returns above leave the count and the
  // list unchanged.
  ++numCustomer;
  customers.emplace_back(customer);
  return customer;
}

// The pool must be filled before the restoring loop, because Restore erases the kinds of returning
// customers from it; in the other order they could be attracted a second time.
void PeopleManager::Init() {
  Services();
  brew::SaveData* record = RecordOf(save);
  if (record == nullptr) return;
  customer_available.clear();
  for (const std::string& name : record->unlockedCustomer) {
    if (KnownKind(name)) {
      customer_available.push_back(name);
    } else {
      engine::Log::Warning("PeopleManager: unlocked customer kind \"" + name +
                           "\" is not in the content; it stays out of the pool");
    }
  }
  // A copy: restoring writes nothing into the list, but the record must not move under the loop.
  const std::vector<PersonSaveData> saved = record->customers;
  for (const PersonSaveData& person : saved) Restore(person);
}

void PeopleManager::Restore(const PersonSaveData& person) {
  const std::string& name = person.customerName;
  if (!KnownKind(name)) {
    engine::Log::Warning("PeopleManager: saved customer of kind \"" + name +
                         "\" is not in the content; skipped");
    return;
  }
  const brew::SaveData* record = RecordOf(save);
  if (record != nullptr && !Contains(record->unlockedCustomer, name))
    engine::Log::Warning("PeopleManager: saved customer of kind \"" + name +
                         "\" is not unlocked; the kind does not join the pool when it leaves");
  // The kind is in the shop again, so it must not be drawn from the pool as well.
  std::erase(customer_available, name);
  Character* customer = CreateCustomer(name);
  if (customer == nullptr) return;
  if (record != nullptr && !Contains(record->visibleCustomer, name)) customer->NewCharacter();
  // The position is set before the next step is chosen, since a walk begun there starts from where
  // the customer stands.
  customer->transform()->SetPosition({person.position.x, person.position.y, 0});
  // A good the content no longer has is not made (CreateItem logs it): the customer's hand is empty.
  const bool holding = !person.pickedItem.empty() && customer->StartPickItem(person.pickedItem);
  // A customer who paid before the save carries the good out paid for.
  customer->_paid = holding && person.paid;
  // An unpaid good in the hand resumes at the counter. A customer on the way out keeps leaving,
  // with or without a good, and the rest go back to browsing.
  if (holding && !person.paid && !person.goingOut) {
    customer->StartSelectBuyPoint();
  } else if (person.goingOut) {
    customer->GoOut();
  } else {
    customer->Decision();
  }
}

bool PeopleManager::AttractCustomer() {
  if (customer_available.empty() || !IsAvailable()) return false;
  // The draw is used directly as an index, so it relies on an exclusive upper bound: with 3 names,
  // i is 0, 1 or 2.
  const auto i =
      static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(customer_available.size())));
  // Copied, because the erase on the next line would leave a reference pointing at another name or
  // past the end.
  const std::string name = customer_available[i];
  customer_available.erase(customer_available.begin() + static_cast<std::ptrdiff_t>(i));
  if (Character* customer = CreateCustomer(name)) {
    const brew::SaveData* record = RecordOf(save);
    if (record != nullptr && !Contains(record->visibleCustomer, name)) customer->NewCharacter();
    const GameManager* hub = gm.get();
    const ShopManager* shop = ShopOf(hub);
    const PointTarget* enter = shop != nullptr ? shop->EnterPoint.get() : nullptr;
    const engine::Vector2 at = enter != nullptr ? enter->PositionRandom() : engine::Vector2{};
    customer->transform()->SetPosition({at.x, at.y, 0});
    customer->Decision();
  }
  const GameManager* hub = gm.get();
  if (Tutorial* tut = TutorialOf(hub)) {
    // Counts only while the tutorial stands at this step. The third pass makes tutN 3 and moves
    // the tutorial on; testing for equality keeps later passes from calling Step18 again.
    if (tut->nStep == kTutorialStep) {
      ++tutN;
      if (tutN == kTutorialCustomers) tut->Step18();
    }
  }
  // False here means the pool has just run empty. The early return also gives false when the shop
  // is full or has no goods, even with names left.
  return !customer_available.empty();
}

void PeopleManager::RemoveCustomer(Character* customer) {
  if (customer == nullptr) return;
  const auto before = customers.size();
  // Matches by object, not by kind. Refs that no longer resolve are not hit, because customer is
  // not null here.
  std::erase_if(customers, [customer](const engine::Ref<Character>& r) { return r.get() == customer; });
  if (customers.size() == before) return;  // not one of ours, or removed already
  const std::string name = customer->Name();
  // Only an unlocked kind goes back to the pool: a restored customer of another kind leaves for good.
  const brew::SaveData* record = RecordOf(save);
  const bool unlocked = record == nullptr || Contains(record->unlockedCustomer, name);
  // The pool check keeps a name from being listed twice, which would let two customers of one kind
  // in.
  if (unlocked && !InPool(name)) customer_available.push_back(name);
  if (!customer_available.empty()) {
    const GameManager* hub = gm.get();
    if (BrochureUI* brochure = BrochureOf(hub)) brochure->enableButton(true);
  }
  --numCustomer;
}

// Rebuilds the record's list from scratch, so customers who have left drop out of it. Only x and y
// are kept; Restore puts z back to 0.
void PeopleManager::SaveData() {
  Services();
  brew::SaveData* record = RecordOf(save);
  if (record == nullptr) return;
  record->customers.clear();
  for (const engine::Ref<Character>& ref : customers) {
    const Character* customer = ref.get();
    if (customer == nullptr) continue;
    PersonSaveData person(customer->Name(), customer->PickedItemName(), customer->Paid(),
                          customer->GoingOut());
    const engine::Vector3 p = customer->transform()->position();
    person.position = {p.x, p.y};
    record->customers.push_back(std::move(person));
  }
}

// Walks the rows from curentI and stops at the first one whose requirement is not met, which is
// why the table must rise. With rows at 30, 50 and 70 and 55 gems, the first two kinds join and
// curentI becomes 2. Rows already unlocked are passed over without moving curentI by themselves,
// so a later check may walk them again.
void PeopleManager::CheckNewCustomer() {
  Services();
  brew::SaveData* record = RecordOf(save);
  if (record == nullptr) return;
  // A negative start would turn into a huge index in the cast below.
  int i = std::max(curentI, 0);
  while (i < static_cast<int>(unlock.size())) {
    const CustomerUnlock& row = unlock[static_cast<std::size_t>(i)];
    if (record->gem < row.gemRequire) break;
    ++i;
    if (Contains(record->unlockedCustomer, row.customerName)) continue;
    record->unlockedCustomer.push_back(row.customerName);
    customer_available.push_back(row.customerName);
    curentI = i;
  }
}

// Overwrites the requirement of each row by its position; gem is the step here, not the player's
// total. With a step of 20 the rows get 30, 50, 70.
void PeopleManager::Calculate() {
  for (std::size_t i = 0; i < unlock.size(); ++i)
    unlock[i].gemRequire = kFirstGemRequire + static_cast<int>(i) * gem;
}

}  // namespace brew
