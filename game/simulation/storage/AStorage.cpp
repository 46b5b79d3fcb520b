/*
 * Keeps goods in slots under two names: itemName is what a slot holds now, tmpItemName what it is
 * claimed for, which can be set while goods still fly. Choosing a slot goes by the claim; counting
 * and removing goods go by the stored name. A landing good enters through AddItem, which tops up a
 * filled slot or fills an empty one. _hasSlotFull is a cached answer that CheckSlotFull works out
 * again from the counts.
 */
#include "game/simulation/storage/AStorage.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "game/simulation/hub/GameManager.h"
#include "game/simulation/storage/ItemSlot.h"
#include "game/state/Database.h"
#include "game/state/SaveManager.h"

namespace brew {

namespace {

// A slot takes another reservation while its claimed count is at most this.
constexpr int kReserveUpTo = 9;

}  // namespace

void AStorage::Start() { Services(); }

void AStorage::Services() {
  // gm comes first because the database is reached through it.
  Fill(gm, GameManager::Ins);
  if (const GameManager* hub = gm.get()) Fill(db, hub->database);
  Fill(save, SaveManager::Ins);
}

// Dead references are skipped, so an index into this list can differ from the index in tmpSlot.
std::vector<ItemSlot*> AStorage::Slots() const {
  std::vector<ItemSlot*> out;
  out.reserve(tmpSlot.size());
  for (const engine::Ref<ItemSlot>& s : tmpSlot)
    if (ItemSlot* slot = s.get()) out.push_back(slot);
  return out;
}

ItemSlot* AStorage::GetItemSlotAvailableByName(const std::string& name) const {
  const std::vector<ItemSlot*> all = Slots();
  // The first slot claimed for the name settles the answer. At tmpItemNumber 9 it is still
  // offered, and the reservation makes it 10; the next call then gets nullptr.
  for (ItemSlot* slot : all)
    if (slot->tmpItemName == name) return slot->tmpItemNumber <= kReserveUpTo ? slot : nullptr;
  for (ItemSlot* slot : all)
    if (slot->tmpItemName.empty()) return slot;
  return nullptr;
}

ItemSlot* AStorage::LandingSlot(const std::string& itemName) const {
  const std::vector<ItemSlot*> all = Slots();
  const auto claimed =
      std::find_if(all.begin(), all.end(), [&](const ItemSlot* s) { return s->tmpItemName == itemName; });
  // Unlike GetItemSlotAvailableByName, this ignores room, because a good that already flew here
  // must still land.
  if (claimed != all.end()) return *claimed;
  const auto unclaimed =
      std::find_if(all.begin(), all.end(), [](const ItemSlot* s) { return s->tmpItemName.empty(); });
  return unclaimed != all.end() ? *unclaimed : nullptr;
}

void AStorage::AddItem(const std::string& itemName, int num) {
  ItemSlot* slot = LandingSlot(itemName);
  // A slot can be claimed yet hold nothing, for example when it was emptied during a flight. It
  // then needs AddData below to restore its picture, price and type.
  if (slot != nullptr && slot->tmpItemName == itemName && !slot->itemName.empty()) {
    slot->data->num += num;
    slot->UpdateAmount();
    // Adding goods cannot clear the flag, so a rescan is needed only while it is unset.
    if (!_hasSlotFull && slot->count() > ItemSlot::kFullAbove) CheckSlotFull();
    slot->Landed();
    return;
  }
  const Database* d = db.get();
  std::shared_ptr<const ItemData> item = d != nullptr ? d->items.Share(itemName) : nullptr;
  if (slot == nullptr || item == nullptr) {
    engine::Log::Warning("storage: no slot takes \"" + itemName + "\"; the good is lost");
    return;
  }
  slot->AddData(item, num);
  slot->Landed();
}

// Scans every slot because one slot dropping to 9 does not clear the flag while another still
// holds 10.
void AStorage::CheckSlotFull() {
  const std::vector<ItemSlot*> all = Slots();
  _hasSlotFull = std::any_of(all.begin(), all.end(),
                             [](const ItemSlot* s) { return s->count() > ItemSlot::kFullAbove; });
}

void AStorage::Show(bool value) {
  Services();
  if (value) SortItems();
}

void AStorage::SortItems() {
  // Sorting tmpSlot itself also changes the order in which lookups scan. Empty slots carry
  // kEmptyPrice (999), and the stable sort keeps their order among themselves.
  std::stable_sort(tmpSlot.begin(), tmpSlot.end(),
                   [](const engine::Ref<ItemSlot>& a, const engine::Ref<ItemSlot>& b) {
                     const ItemSlot* x = a.get();
                     const ItemSlot* y = b.get();
                     // Live slots go before dead references; two dead ones compare as equal, which
                     // keeps the ordering valid for the sort.
                     if (x == nullptr || y == nullptr) return x != nullptr;
                     if (x->price != y->price) return x->price < y->price;
                     return x->itemName < y->itemName;
                   });
  PlaceSlots();
}

void AStorage::PlaceSlots() {
  int i = 0;
  for (ItemSlot* slot : Slots()) {
    slot->transform()->SetSiblingIndex(i++);
    slot->gameObject()->name = ItemSlot::kObjectName + std::to_string(i);
  }
}

// Goes by itemName, so a slot claimed only by flying goods counts as free here but not in
// AnyFreeSlot.
int AStorage::NumFreeSlot() const {
  const std::vector<ItemSlot*> all = Slots();
  return static_cast<int>(
      std::count_if(all.begin(), all.end(), [](const ItemSlot* s) { return s->itemName.empty(); }));
}

int AStorage::NumUsedSlot() const { return static_cast<int>(Slots().size()) - NumFreeSlot(); }

bool AStorage::AllSlotFree() const { return NumFreeSlot() == static_cast<int>(Slots().size()); }

bool AStorage::AnyFreeSlot() const {
  const std::vector<ItemSlot*> all = Slots();
  return std::any_of(all.begin(), all.end(), [](const ItemSlot* s) { return s->tmpItemName.empty(); });
}

ItemSlot* AStorage::GetItemByName(const std::string& name) const {
  for (ItemSlot* slot : Slots())
    if (slot->itemName == name) return slot;
  return nullptr;
}

// Counts slots, not goods: a single slot with 7 goods gives 1, where GetTotalNumItemByName gives
// 7.
int AStorage::GetNumItemByName(const std::string& name) const {
  const std::vector<ItemSlot*> all = Slots();
  return static_cast<int>(
      std::count_if(all.begin(), all.end(), [&](const ItemSlot* s) { return s->itemName == name; }));
}

int AStorage::GetTotalNumItemByName(const std::string& name) const {
  int total = 0;
  for (const ItemSlot* slot : Slots())
    if (slot->itemName == name) total += slot->count();
  return total;
}

std::vector<ItemSlot*> AStorage::GetItemListByType(NameList::ItemType type) const {
  std::vector<ItemSlot*> out;
  for (ItemSlot* slot : Slots())
    if (slot->type == type) out.push_back(slot);
  return out;
}

bool AStorage::IsSlotFullByName(const std::string& name) const {
  for (const ItemSlot* slot : Slots())
    if (slot->tmpItemName == name && slot->count() <= ItemSlot::kFullAbove) return false;
  return !AnyFreeSlot();
}

// Empties slots in list order until num is covered. With slots of 4 and 8 and num 6, the first is
// emptied, left becomes 2, and the second keeps 6. A shortfall is not reported.
void AStorage::RemoveItemByName(const std::string& name, int num) {
  int left = num;
  for (ItemSlot* slot : Slots()) {
    if (left <= 0) break;
    if (slot->itemName != name) continue;
    if (slot->count() < left) {
      // Must come before RemoveNum, which brings count() to 0.
      left -= slot->count();
      slot->RemoveNum(-1);
      continue;
    }
    slot->RemoveNum(left);
    break;
  }
}

}  // namespace brew
