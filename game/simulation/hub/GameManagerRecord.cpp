// The record as a save would write it, taken without saving (the automation's dump).
#include <algorithm>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/interface/panels/UIManager.h"
#include "game/simulation/hub/GameManager.h"
#include "game/simulation/money/ProductManager.h"
#include "game/simulation/storage/ItemSlot.h"
#include "game/simulation/storage/StorageManager.h"
#include "game/state/Database.h"
#include "game/state/SaveManager.h"

namespace brew {

namespace {

// Puts back what the copy steps write into the live record: the customers, the plots' timers, the
// table coins, the brewing queue's timers and the bottle refill. The record's entries stay the same
// objects, as the scene holds handles on them.
void PutBackCopiedState(SaveData& live, const SaveData& before) {
  live.customers = before.customers;
  live.coins = before.coins;
  live.meth = before.meth;
  live.waitBottle = before.waitBottle;
  for (auto&& [name, plot] : live.plot)
    if (const PlotData* old = before.plot.Find(name)) plot.timeleft = old->timeleft;
}

}  // namespace

std::unique_ptr<SaveData> GameManager::RecordAsSaved() {
  SaveData* live = RecordOf(save);
  if (live == nullptr) return nullptr;
  // The copy steps write into the record the scene shares; what they write is read off and put back.
  const SaveData before = *live;
  CopyLiveState();
  auto copy = std::make_unique<SaveData>(*live);
  PutBackCopiedState(*live, before);
  if (!(*live == before))
    engine::Log::Error(
        "the record changed when it was copied for a look: a copy step writes a field that is not put back");
  CountGoodsInFlight(*copy);
  copy->saveDate = SaveManager::FormatSaveDate(std::time(nullptr));
  return copy;
}

void GameManager::CountGoodsInFlight(SaveData& copy) const {
  const ProductManager* rewards = productManager.get();
  const AStorage* chest = ChestOf(this);
  const SaveData* live = RecordOf(save);
  const Database* db = database.get();
  if (rewards == nullptr || chest == nullptr || live == nullptr || db == nullptr) return;
  // Entries this look has filled, as a landing would have named the slot.
  std::vector<const ItemSlotData*> filled;
  for (const std::string& name : rewards->GoodsInFlight()) {
    const ItemSlot* slot = chest->LandingSlot(name);
    if (slot == nullptr || !slot->data || db->items.Find(name) == nullptr) continue;  // lost when it lands
    const auto at = std::find(live->storage.begin(), live->storage.end(), slot->data);
    const auto index = static_cast<std::size_t>(at - live->storage.begin());
    if (at == live->storage.end() || index >= copy.storage.size() || !copy.storage[index]) continue;
    ItemSlotData& entry = *copy.storage[index];
    const bool named = std::find(filled.begin(), filled.end(), slot->data.get()) != filled.end();
    if (named && entry.name != name) continue;  // the landing would take the next free slot
    if (named || (slot->tmpItemName == name && !slot->itemName.empty())) {
      entry.num += 1;
    } else {
      entry.name = name;
      entry.num = 1;
      filled.push_back(slot->data.get());
    }
  }
}

}  // namespace brew
