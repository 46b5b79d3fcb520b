/*
 * Runs the stock of the shop tables and shares out tables and buying places among customers.
 * Tables register through AddTable, which also restores the good saved for them. From then on
 * AddItemTotable and RemoveItemSellFromTable are the pair that fills and empties a table, and they
 * keep the table, the save record, the free list and the item count in step. Buying places are
 * lent out one by one, and a returned one goes to the queue first.
 */
#include "game/simulation/shop/ShopManager.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "game/simulation/customers/Character.h"
#include "game/simulation/customers/PointTarget.h"
#include "game/simulation/hub/GameManager.h"
#include "game/simulation/services/ParticlesManager.h"
#include "game/simulation/services/SoundManager.h"
#include "game/simulation/shop/ItemSell.h"
#include "game/simulation/spots/TablePlace.h"
#include "game/state/Database.h"
#include "game/state/SaveManager.h"

namespace brew {

namespace {

constexpr float kDropHeight = 1.5F;
constexpr float kDropSeconds = 0.25F;
constexpr float kSquashY = 0.7F;
constexpr float kSquashSeconds = 0.1F;
constexpr float kSquashDelay = 0.2F;

template <class T>
bool Holds(const std::vector<engine::Ref<T>>& list, const T* value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

// A random point in the rectangle between two corners, given in either order: (3, -1) and (-2, 4)
// give x from -2 to 3 and y from -1 to 4. Without b the result is the point a itself.
engine::Vector2 RandomIn(const engine::Transform* a, const engine::Transform* b) {
  const engine::Vector3 p = a != nullptr ? a->position() : engine::Vector3{};
  const engine::Vector3 q = b != nullptr ? b->position() : p;
  return {engine::Random::Range(std::min(p.x, q.x), std::max(p.x, q.x)),
          engine::Random::Range(std::min(p.y, q.y), std::max(p.y, q.y))};
}

}  // namespace

void ShopManager::Start() { Services(); }

// AddTable and CreateItem call this too, so they do not depend on Start having run.
void ShopManager::Services() {
  Fill(save, SaveManager::Ins);
  Fill(gm, GameManager::Ins);
  if (const GameManager* hub = gm.get()) Fill(db, hub->database);
  Fill(sound, SoundManager::Ins);
}

TablePlace* ShopManager::Registered(const std::string& key) const {
  const auto it = tables.find(key);
  return it != tables.end() ? it->second.get() : nullptr;
}

void ShopManager::AddTable(TablePlace* table) {
  // A second registration is ignored; it would put the table into the lists twice.
  if (table == nullptr || Holds(available, table)) return;
  Services();
  available.emplace_back(table);
  // The table must be known by name before the restore below, because AddItemTotable looks it up
  // by that key.
  tables[table->name()] = table;
  brew::SaveData* record = RecordOf(save);
  const std::string* saved = record != nullptr ? record->itemTable.Find(table->name()) : nullptr;
  if (saved != nullptr && !saved->empty()) {
    // Restored without the drop, its effect and its sound, as the good was already standing there.
    AddItemTotable(table->name(), *saved, false);
    if (table->item) return;
    // The content no longer has the good: the table stands empty, and the record says so.
    record->itemTable.Set(table->name(), "");
  }
  free.emplace_back(table);
}

ItemSell* ShopManager::CreateItem(const std::string& itemName, engine::Transform* parent) {
  Services();
  const Database* data = db.get();
  ItemPtr item = data != nullptr ? ItemPtr(data->items.Share(itemName)) : nullptr;
  if (!item) {
    engine::Log::Warning("ShopManager: the content has no item \"" + itemName + "\"; no good is made");
    return nullptr;
  }
  const engine::Template* t = item->obj.empty() ? nullptr : engine::Resources::Load(item->obj);
  if (t == nullptr) {
    engine::Log::Warning("ShopManager: item \"" + itemName + "\" has no object template \"" + item->obj +
                         "\"");
    return nullptr;
  }
  engine::GameObject* o = scene().Instantiate(*t, parent);
  auto* sell = o->GetComponent<ItemSell>();
  // A template may bring its own ItemSell; one that has none gets it here.
  if (sell == nullptr) sell = o->AddComponent<ItemSell>();
  sell->itemData = std::move(item);
  return sell;
}

// Fails on an unknown key, a table already taken or a good that cannot be made. All three are
// checked before the first change, so a failure leaves the table, the record and the count as they
// were.
bool ShopManager::AddItemTotable(const std::string& key, const std::string& itemName, bool anim) {
  TablePlace* table = Registered(key);
  if (table == nullptr || table->item) return false;
  engine::Transform* place = table->place ? table->place.get() : table->transform();
  ItemSell* good = CreateItem(itemName, place);
  if (good == nullptr) return false;
  // Table and good point at each other; RemoveItemSellFromTable undoes both links.
  table->item = good;
  good->table = table;
  table->SetPrice(good->itemData->price);
  if (brew::SaveData* record = RecordOf(save)) record->itemTable.Set(key, itemName);
  if (anim) DropIn(good);
  ++numItems;
  // During AddTable the table is not in the free list yet, and then this removes nothing.
  std::erase(free, table);
  return true;
}

void ShopManager::DropIn(ItemSell* item) {
  engine::Transform* t = item->transform();
  t->SetLocalPosition({0, kDropHeight, 0});
  engine::LocalMoveY(t, 0, kDropSeconds).SetEase(engine::Ease::InCirc);
  // The squash starts at 0.2 s, 0.05 s before the 0.25 s fall ends, and its two Yoyo loops take
  // the height to 0.7 and back.
  engine::ScaleY(t, kSquashY, kSquashSeconds).SetLoops(2, engine::LoopType::Yoyo).SetDelay(kSquashDelay);
  if (GameManager* hub = gm.get()) {
    // The position is read while the good is still raised, so the effect appears where the fall
    // begins.
    if (ParticlesManager* fx = hub->particles.get()) fx->CreateParticles("magiccreate", t->position());
  }
  if (SoundManager* s = sound.get()) s->PlaySFX("item", 1);
}

// Takes the first empty table in order of registration. If the good cannot be made there, the
// result is false and no further table is tried.
bool ShopManager::AddItemRespective(const std::string& itemName) {
  for (const engine::Ref<TablePlace>& ref : available) {
    const TablePlace* table = ref.get();
    if (table == nullptr || table->item) continue;
    return AddItemTotable(table->name(), itemName, true);
  }
  return false;
}

void ShopManager::AddItemToFreeTable(const std::string& itemName) {
  if (free.empty()) return;
  // Emptied tables join at the back of the list, so the front one has been free the longest.
  if (const TablePlace* table = free.front().get()) AddItemTotable(table->name(), itemName, false);
}

void ShopManager::RemoveItemSellFromTable(const std::string& key) {
  TablePlace* table = Registered(key);
  if (table == nullptr || !table->item) return;
  // Only the link is cut: the good's object is not destroyed here and stays with whoever picked it
  // up.
  if (ItemSell* good = table->item.get()) good->table.reset();
  table->item.reset();
  // Without this, the next good on the table could never be chosen by a customer.
  table->booked = false;
  table->HidePrice();
  if (brew::SaveData* record = RecordOf(save)) {
    if (record->itemTable.ContainsKey(key)) record->itemTable.Set(key, "");
  }
  --numItems;
  if (!Holds(free, static_cast<const TablePlace*>(table))) free.emplace_back(table);
}

// Makes a single random draw and gives nullptr if that table is empty or booked, even when others
// have goods: with one stocked table out of four, about three calls in four give nothing. A table
// that is returned stays booked until its good is removed.
TablePlace* ShopManager::GetItemTable() {
  if (available.empty()) return nullptr;
  // The draw is used as an index, so this relies on Range leaving out its upper bound.
  const int i = engine::Random::Range(0, static_cast<int>(available.size()));
  TablePlace* table = available[static_cast<std::size_t>(i)].get();
  if (table == nullptr || !table->item || table->booked) return nullptr;
  table->booked = true;
  return table;
}

TablePlace* ShopManager::GetItemTableTutorial() {
  if (available.empty()) return nullptr;
  // Moves on at each call, even when the table reached is empty or booked, so the tables are
  // offered once each in order of registration. After the last one the result stays nullptr.
  ++iTut;
  if (iTut >= static_cast<int>(available.size())) return nullptr;
  TablePlace* table = available[static_cast<std::size_t>(iTut)].get();
  if (table == nullptr || !table->item || table->booked) return nullptr;
  table->booked = true;
  return table;
}

engine::Vector2 ShopManager::RandomPosition() const { return RandomIn(LB.get(), RT.get()); }

engine::Vector2 ShopManager::RandomPosition2() const { return RandomIn(LB2.get(), RT2.get()); }

PointTarget* ShopManager::RandomBuyPoint() {
  // While customers are queued nobody gets a place from here, so a newcomer cannot overtake them.
  if (buyPoints.empty() || !queue.empty()) return nullptr;
  const auto i = static_cast<std::ptrdiff_t>(engine::Random::Range(0, static_cast<int>(buyPoints.size())));
  PointTarget* point = buyPoints[static_cast<std::size_t>(i)].get();
  // The place now belongs to the caller alone; it must come back through ReturnBuyPoint to be used
  // again.
  buyPoints.erase(buyPoints.begin() + i);
  return point;
}

void ShopManager::ReturnBuyPoint(PointTarget* target) {
  if (target == nullptr) return;
  while (!queue.empty()) {
    Character* first = queue.front().get();
    // Taken off the queue before the call below, so that the customer is no longer counted as
    // queued when it starts.
    queue.erase(queue.begin());
    if (first == nullptr) continue;  // a queued customer whose object is gone takes nothing
    first->StartQueueBuyPoint(target);
    return;
  }
  // Reached only when no living customer was queued; a place handed on directly never enters the
  // list in between.
  buyPoints.emplace_back(target);
}

void ShopManager::AddCustomerQueue(Character* customer) { queue.emplace_back(customer); }

void ShopManager::AddWaitingCustomer(Character* customer) { waiting.emplace_back(customer); }

}  // namespace brew
