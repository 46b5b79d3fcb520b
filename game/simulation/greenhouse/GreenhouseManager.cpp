/*
 * Ties each plot to a plot record in the save data, found by the name of the plot's object, and
 * keeps the HUD badge in step with the number of grown plots. AddFullGrowth and RemoveFullGrowth
 * have to be called in pairs, since the badge goes only when the count is back at zero.
 */
#include "game/simulation/greenhouse/GreenhouseManager.h"

#include <algorithm>
#include <memory>

#include "engine/core/GameObject.h"
#include "game/interface/panels/UIManager.h"
#include "game/simulation/hub/GameManager.h"
#include "game/simulation/spots/PlantSpot.h"
#include "game/state/SaveData.h"
#include "game/state/SaveManager.h"

namespace brew {

void GreenhouseManager::Start() { Services(); }

void GreenhouseManager::Services() {
  Fill(gm, GameManager::Ins);
  if (const GameManager* hub = gm.get(); hub != nullptr && !db) db = hub->database;
  Fill(save, SaveManager::Ins);
}

void GreenhouseManager::AddTree(PlantSpot* spot) {
  if (spot == nullptr) return;
  Services();
  if (std::find(spots.begin(), spots.end(), spot) != spots.end()) return;
  spots.emplace_back(spot);
  brew::SaveData* record = RecordOf(save);
  if (record == nullptr) return;
  // The object's name is the save key, so renaming a plot in the scene parts it from its saved
  // record.
  const std::string& key = spot->gameObject()->name;
  std::shared_ptr<PlotData> plot = record->plot.Share(key);
  if (!plot) {
    PlotData fresh;
    fresh.level = 1;
    // A new plot gets one empty entry for each of its kTrees places.
    fresh.tree.assign(PlantSpot::kTrees, std::string());
    plot = record->plot.Set(key, std::move(fresh));
  }
  spot->AddTree(std::move(plot));
}

void GreenhouseManager::AddFullGrowth() {
  AlertPlant(true);
  ++numFullGrowth;
}

void GreenhouseManager::RemoveFullGrowth() {
  --numFullGrowth;
  if (numFullGrowth == 0) AlertPlant(false);
}

// Refs that no longer resolve are skipped.
void GreenhouseManager::SaveData() {
  for (const engine::Ref<PlantSpot>& s : spots)
    if (PlantSpot* spot = s.get()) spot->UpdateSaveData();
}

void GreenhouseManager::AlertPlant(bool shown) const {
  const GameManager* hub = HubOf(gm);
  if (UIManager* ui = PanelsOf(hub)) ui->AlertPlant(shown);
}

}  // namespace brew
