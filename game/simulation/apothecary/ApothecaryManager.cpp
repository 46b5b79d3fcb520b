/*
 * Coordinates the pot, the bottle rack and two potion tables through references that may be empty,
 * so each is tested before use. Init restores the rack and the tables first and the pot last.
 * Afterwards finished potions go to the first table with room, and a newly placed table or an
 * ended collection prompts the pot through the same Init call.
 */
#include "game/simulation/apothecary/ApothecaryManager.h"

#include "game/simulation/hub/GameManager.h"
#include "game/simulation/spots/BottleSpot.h"
#include "game/simulation/spots/PotSpot.h"
#include "game/simulation/spots/PotionTableSpot.h"
#include "game/state/SaveData.h"
#include "game/state/SaveManager.h"

namespace brew {

// Called from both Start and Init, so Init does not depend on Start having run. The database is
// reached through the hub and stays unset without one.
void ApothecaryManager::Services() {
  Fill(save, SaveManager::Ins);
  Fill(gm, GameManager::Ins);
  if (const GameManager* hub = gm.get()) Fill(db, hub->database);
}

void ApothecaryManager::Start() { Services(); }

PotionTableSpot* ApothecaryManager::Table(const char* name) const {
  // Uses find so that an unknown name adds no empty entry to the map.
  const auto it = potionTable.find(name);
  return it != potionTable.end() ? it->second.get() : nullptr;
}

void ApothecaryManager::Init() {
  Services();
  const brew::SaveData* record = RecordOf(save);
  if (BottleSpot* rack = bottle.get(); rack != nullptr && record != nullptr)
    rack->SetNumBottle(record->bottles);
  for (const char* name : {kTable1, kTable2})
    if (PotionTableSpot* table = Table(name)) table->Init();
  // Set only after the tables are restored, so a TablePlaced call during their setup does not
  // start the pot early.
  _init = true;
  if (PotSpot* p = pot.get()) p->Init();
}

PotionTableSpot* ApothecaryManager::FreeTable() const {
  for (const char* name : {kTable1, kTable2})
    if (PotionTableSpot* table = Table(name); table != nullptr && table->IsAvailable()) return table;
  return nullptr;
}

bool ApothecaryManager::AnyTableAvailable() const { return FreeTable() != nullptr; }

void ApothecaryManager::AddPotionToTable(const std::string& potionName) {
  // With no free table the potion is not stored anywhere, so AnyTableAvailable should be asked
  // beforehand.
  if (PotionTableSpot* table = FreeTable()) table->AddPotion(potionName);
}

void ApothecaryManager::ContinueMeth() {
  if (PotSpot* p = pot.get()) p->Init();
}

void ApothecaryManager::DecreaseBottle() {
  if (BottleSpot* rack = bottle.get()) rack->Decrease();
}

void ApothecaryManager::TablePlaced() {
  if (_init) ContinueMeth();
}

void ApothecaryManager::SaveData() {
  if (PotSpot* p = pot.get()) p->SaveData();
  if (BottleSpot* rack = bottle.get()) rack->SaveData();
}

}  // namespace brew
