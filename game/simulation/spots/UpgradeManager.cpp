/*
 * Looks up spots by name and puts authored items on them. Awake fills uSpots, which Init,
 * AddObject, UpgradeBottle and ChangeTheme all read, so it has to run first. Init also supplies
 * db, without which AddObject finds no item. ChangeTheme writes the items it places into the save
 * layout, while AddObject itself places an item without recording it.
 */
#include "game/simulation/spots/UpgradeManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "game/interface/theme/ThemeBox.h"
#include "game/simulation/hub/GameManager.h"
#include "game/simulation/services/SoundManager.h"
#include "game/simulation/spots/BottleSpot.h"
#include "game/simulation/spots/FloorSpot.h"
#include "game/simulation/spots/UpgradedSpot.h"
#include "game/simulation/spots/WallSpot.h"
#include "game/state/Database.h"
#include "game/state/SaveManager.h"

namespace brew {

namespace {

constexpr int kTableSpots = 12;

std::string Quoted(const std::string& s) { return "\"" + s + "\""; }

}  // namespace

void UpgradeManager::Awake() {
  for (engine::GameObject* o : scene().FindGameObjectsWithTag("UpgradedSpot")) {
    auto* spot = o->GetComponent<UpgradedSpot>();
    if (spot == nullptr) {
      engine::Log::Warning("UpgradeManager: " + Quoted(o->name) + " is tagged UpgradedSpot but is no spot");
    } else if (uSpots.ContainsKey(o->name)) {
      engine::Log::Warning("UpgradeManager: a second spot named " + Quoted(o->name) + " is not registered");
    } else {
      uSpots.Set(o->name, engine::Ref<UpgradedSpot>(spot));
    }
  }
}

UpgradedSpot* UpgradeManager::Spot(const std::string& key) const {
  const engine::Ref<UpgradedSpot>* spot = uSpots.Find(key);
  return spot != nullptr ? spot->get() : nullptr;
}

void UpgradeManager::Init() {
  Fill(save, SaveManager::Ins);
  Fill(gm, GameManager::Ins);
  if (GameManager* hub = gm.get(); hub != nullptr && hub->database) db = hub->database;
  SaveData* record = RecordOf(save);
  if (record == nullptr || !db) {
    engine::Log::Error("UpgradeManager: no save record or no authored data; the layout is not replayed");
    return;
  }
  const auto& layout = record->unlockedSpot;
  for (const std::string& key : layout.Keys()) {
    const std::string* objName = layout.Find(key);
    // A copy is passed, so placing the object does not depend on the layout's own string staying
    // in place.
    if (objName != nullptr) AddObject(key, std::string(*objName), false);
  }
}

UpgradedSpot* UpgradeManager::AddObject(const std::string& key, const std::string& objName, bool fx) {
  if (objName.empty()) return nullptr;
  UpgradedSpot* spot = Spot(key);
  if (spot == nullptr) {
    engine::Log::Warning("UpgradeManager: no spot " + Quoted(key) + " for the item " + Quoted(objName));
    return nullptr;
  }
  const Database* data = db.get();
  // The item stays null both without a database and for an unknown name, so one check covers both.
  ItemPtr item = data != nullptr ? ItemPtr(data->items.Share(objName)) : nullptr;
  if (!item) {
    engine::Log::Warning("UpgradeManager: no item " + Quoted(objName) + " for the spot " + Quoted(key));
    return nullptr;
  }
  spot->AddObject(std::move(item));
  // The reveal scales the object just placed, so it has to follow AddObject.
  if (fx) spot->FX();
  return spot;
}

BottleSpot* UpgradeManager::UpgradeBottle() {
  // The cast gives null for a missing spot and for one of another class, so both are logged alike.
  auto* bottle = dynamic_cast<BottleSpot*>(Spot("BottleSpot"));
  if (bottle == nullptr) {
    engine::Log::Warning("UpgradeManager: no bottle rack spot \"BottleSpot\"");
    return nullptr;
  }
  bottle->Upgrade();
  return bottle;
}

void UpgradeManager::ChangeTheme(int ind, bool sound) {
  Fill(save, SaveManager::Ins);
  SaveData* record = RecordOf(save);
  if (record == nullptr) {
    engine::Log::Error("UpgradeManager: no save record; the theme is not changed");
    return;
  }
  SaveData& data = *record;
  if (ind == data.themeInd) return;
  // A theme is applied whole or not at all: an index some spot has no object for changes nothing.
  const ThemeBox* chooser = theme.get();
  // This check has to stay ahead of the first write, and the index ind - 1 below relies on it.
  if (chooser == nullptr || !chooser->IsTheme(ind)) {
    engine::Log::Warning("UpgradeManager: theme " + std::to_string(ind) +
                         " is not an authored theme; the shop keeps its look");
    return;
  }
  data.themeInd = ind;
  {
    for (const auto& [key, list] : chooser->themes) {
      // Themes count from 1 and the lists from 0, so theme 2 takes entry 1. An empty entry gives
      // the name "", which AddObject skips when Init replays the layout, so nothing is placed
      // there after a restart.
      const ItemPtr& entry = list[static_cast<std::size_t>(ind - 1)];
      const std::string itemName = entry ? entry->name : std::string();
      // Restyles one spot through place(spot) and records its item in the layout.
      auto apply = [&](const std::string& spotName, auto&& place) {
        UpgradedSpot* spot = Spot(spotName);
        if (spot == nullptr) {
          engine::Log::Warning("UpgradeManager: no spot " + Quoted(spotName) + " for the item " +
                               Quoted(itemName));
          return;
        }
        // A spot that refuses the item keeps its old entry in the layout.
        if (!place(*spot)) return;
        data.unlockedSpot.Set(spotName, itemName);
      };
      auto add = [&](UpgradedSpot& spot) {
        spot.AddObject(entry);
        return true;
      };
      // The floor and the wall switch at once, without the cross-fade.
      auto changeAs = [&](const std::string& spotName, auto* asClass) {
        apply(spotName, [&](UpgradedSpot& spot) {
          // asClass is a null pointer used only for its type, which picks the spot class whose
          // ChangeObject is called.
          auto* s = dynamic_cast<decltype(asClass)>(&spot);
          if (s == nullptr) {
            engine::Log::Warning("UpgradeManager: the spot " + Quoted(spotName) + " is no " + spotName +
                                 "; the item " + Quoted(itemName) + " is skipped");
            return false;
          }
          s->ChangeObject(entry);
          return true;
        });
      };
      // The key TableSpot stands for the twelve spots TableSpot1 to TableSpot12; each other key
      // names one spot.
      if (key == "TableSpot") {
        for (int i = 1; i <= kTableSpots; ++i) apply("TableSpot" + std::to_string(i), add);
      } else if (key == "WallSpot") {
        changeAs(key, static_cast<WallSpot*>(nullptr));
      } else if (key == "FloorSpot") {
        changeAs(key, static_cast<FloorSpot*>(nullptr));
      } else {
        apply(key, add);
      }
    }
  }
  if (sound) {
    GameManager* hub = gm.get();
    SoundManager* s = SoundOf(hub);
    // The single sound instance serves when the hub gives none.
    if (s == nullptr) s = SoundManager::Ins.get();
    if (s != nullptr) s->PlaySFX("gem");
  }
}

}  // namespace brew
