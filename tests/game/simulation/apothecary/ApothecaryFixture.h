#pragma once
// The game's scene from a record of a later start with the apothecary placed (the pot, both potion
// tables, the bottle rack) and a stocked storage chest: handles on the pot, the tables and the rack,
// and the books of the apothecary: every ingredient taken for a batch is in the pot's queue or became
// its potion, and every potion is on a potion table, in flight to the chest, in the chest, on a shop
// table, in a hand or sold.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/simulation/apothecary/ApothecaryManager.h"
#include "game/simulation/apothecary/BottleUI.h"
#include "game/simulation/apothecary/ProgressBar.h"
#include "game/simulation/money/Product.h"
#include "game/simulation/spots/BottleSpot.h"
#include "game/simulation/spots/PotSpot.h"
#include "game/simulation/spots/PotionTableSpot.h"
#include "tests/game/simulation/money/MoneyFixture.h"
#include "tests/support/LogMentions.h"

namespace brew::testing {

class ApothecaryFixture : public MoneyFixture {
 protected:
  // A later start with the pot, both potion tables (or only the first) and the rack placed, the shop
  // tables TableSpot1..shopTables, and the chest's slots.
  static SaveData Apothecary(const std::vector<ItemSlotData>& chestSlots, int shopTables = 0,
                             bool secondTable = true) {
    SaveData d = ChestOf(ShopRecord(shopTables, {}), chestSlots);
    d.unlockedSpot.Set("PotSpot", "pot1");
    d.unlockedSpot.Set("PotionTableSpot1", "potiontable1");
    if (secondTable) d.unlockedSpot.Set("PotionTableSpot2", "potiontable1");
    d.unlockedSpot.Set("BottleSpot", "bottlerack1");
    return d;
  }

  static ApothecaryManager& apothecary() { return Deref(gm().apothecaryManager); }
  static PotSpot& pot() { return Deref(apothecary().pot); }
  static BottleSpot& rack() { return Deref(apothecary().bottle); }
  static PotionTableSpot& table(int i) {
    return Deref(apothecary().potionTable.at("PotionTableSpot" + std::to_string(i)));
  }
  static std::vector<MethData>& queue() { return data().meth; }
  static std::vector<std::string> Names(const std::vector<MethData>& q) {
    std::vector<std::string> out;
    for (const MethData& m : q) out.push_back(m.itemName);
    return out;
  }
  static std::vector<std::string>& tableList(int i) {
    return data().potionTable.At("PotionTableSpot" + std::to_string(i));
  }
  static float BarWidth() { return Deref(pot().progress).width(); }
  static float RackBarWidth() { return Deref(rack().progress).width(); }
  // The count of a good in the chest, over all its slots.
  static int InChest(const std::string& name) {
    std::map<std::string, int> goods = GoodsInChest();
    return goods[name];
  }
  // The apothecary's messages with the key, in the log.
  [[nodiscard]] int Messages(const std::string& key) const {
    return Mentions(*log, "Apothecary message: " + key);
  }
  // The potion objects standing on a table's places, by place.
  static int ShownPotions(int i) {
    int n = 0;
    for (const auto& place : table(i).bottlePosition) n += place.bottle ? 1 : 0;
    return n;
  }

  // The recipe that makes a potion; null for a good no recipe makes.
  static const RecipeData* RecipeOf(const std::string& potion) {
    for (const RecipeData& r : pot().recipe)
      if (r.PotionName() == potion) return &r;
    return nullptr;
  }
  // Every good of the shop and the apothecary counted as what it was made of: an ingredient or a
  // good no recipe makes as itself, a potion as its recipe's two ingredients, a queued batch as the
  // two ingredients it took. The goods are those in the chest, on the shop tables, in the customers'
  // hands, on the potion tables and flying to the chest.
  [[nodiscard]] std::map<std::string, int> Books() const {
    std::map<std::string, int> out;
    auto add = [&out](const std::string& name, int n) {
      if (const RecipeData* r = RecipeOf(name)) {
        for (const std::string& ing : r->ingredients) out[ing] += n;
      } else {
        out[name] += n;
      }
    };
    for (const auto& [name, n] : GoodsOnTables()) add(name, n);
    for (const auto& [name, n] : GoodsInHands()) add(name, n);
    for (const auto& [name, n] : GoodsInChest()) add(name, n);
    for (int t = 1; t <= 2; ++t)
      for (const std::string& name : tableList(t))
        if (!name.empty()) add(name, 1);
    for (const Product* p : Obj("Main/Canvas/Goods").GetComponentsInChildren<Product>()) add(p->itemName, 1);
    for (const MethData& m : queue()) add(m.itemName, 1);
    return out;
  }
  // Runs for seconds, checking after every frame that the books hold what they held at the start
  // and that no chest slot counts below zero.
  void RunBooks(double seconds) {
    const std::map<std::string, int> start = Books();
    Run(seconds, [&] {
      EXPECT_EQ(Books(), start);
      for (const auto& s : chest().tmpSlot) {
        if (const ItemSlot* slot = s.get()) {
          EXPECT_GE(slot->count(), 0);
        }
      }
    });
  }
};

}  // namespace brew::testing
