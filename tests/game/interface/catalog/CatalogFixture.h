#pragma once
// The game's scene at a later start with a chosen record, past the start-up, with its catalog and the
// hub's unlock sequence at hand: the catalog's order can be replaced to show one case.
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "game/interface/catalog/CatalogBox.h"
#include "game/interface/catalog/ItemCatalog.h"
#include "game/interface/screen/PanScreen.h"
#include "game/state/Database.h"
#include "tests/game/scene/GameSceneFixture.h"

namespace brew::testing {

class CatalogFixture : public GameSceneFixture {
 protected:
  // Starts the game on the record and runs past the start-up and the intro's fade.
  void Play(SaveData record) {
    WriteRecord(record);
    StartGame();
    Seconds(4);
  }
  static SaveData Rich(int money = 100000, int gem = 1000) {
    SaveData d = PlayedRecord();
    d.money = d.moneyTmp = money;
    d.gem = d.gemTmp = gem;
    return d;
  }

  static CatalogBox& catalog() { return Deref(ui().catalog); }
  static SaveData& data() { return Deref(save().data); }
  static const Database& db() { return Deref(gm().database); }
  static PanScreen& pan() { return Deref(gm().panCamera); }
  [[nodiscard]] bool Blocked() const { return Shown("Main/Canvas/Block"); }

  // The names listed, in display order.
  static std::vector<std::string> Listed() {
    std::vector<std::string> out;
    for (const auto& i : catalog().items) out.push_back(Deref(i).data.name);
    return out;
  }
  static ItemCatalog& Entry(const std::string& name) {
    for (const auto& i : catalog().items)
      if (Deref(i).data.name == name) return Deref(i);
    throw std::runtime_error("not listed: " + name);
  }
  static bool BuyEnabled(const std::string& name) { return Deref(Entry(name).buyBtn).interactable; }

  // The catalog walks `order` from its start again, its listed entries gone.
  void Reorder(std::vector<std::string> order) {
    for (const auto& i : catalog().items) scene().Destroy(Deref(i).gameObject());
    catalog().items.clear();
    catalog().curentI = 0;
    catalog().unlockDB = std::move(order);
    Frames(1);
    catalog().CalculateCatalog();
    catalog().CheckAvailableBuying();
  }
  // An entry of the authored catalog, changed.
  static UnlockData Authored(const std::string& name) { return db().catalog.At(name); }
  static void Author(const UnlockData& entry) { catalog().catalog.Set(entry.name, entry); }

  // Opens the catalog and taps the entry's buy button, as the player does.
  void BuyThroughPanel(const std::string& name) {
    Click("Main/Canvas/Panel/Buttons/ButtonCatalog");
    Seconds(0.5);
    Click("Main/Canvas/CatalogBox/Box/View/content/" + name + "/ButtonBuy");
  }
};

}  // namespace brew::testing
