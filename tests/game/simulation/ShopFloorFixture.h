#pragma once
// The spot test shop with a shop floor: a ShopManager on "Scene", each table with its customer marker,
// the parent of its good and a price tag, an entrance, two buy points and the wander and waiting
// rectangles.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/WorldText.h"
#include "game/simulation/customers/PointTarget.h"
#include "game/simulation/shop/ItemSell.h"
#include "game/simulation/shop/ShopManager.h"
#include "game/simulation/spots/TablePlace.h"
#include "tests/game/simulation/ShopSceneFixture.h"

namespace brew::testing {

class ShopFloorFixture : public ShopSceneFixture {
 protected:
  void BuildFloor() {
    BuildShop([this](engine::Scene& s, engine::GameObject& root) {
      shop = root.AddComponent<ShopManager>();
      shop->db = database;
      shop->sound = sound;
      for (int i = 1; i <= 12; ++i) {
        engine::Transform* t = root.transform()->Find("TableSpot" + std::to_string(i));
        auto* table = t->gameObject()->GetComponent<TablePlace>();
        t->SetLocalPosition({static_cast<float>(i), 0, 0});
        table->target = Child(s, t, "target", {0, -0.8F})->AddComponent<PointTarget>();
        table->place = Child(s, t, "place", {0, 0.3F})->transform();
        engine::GameObject* tag = Child(s, t, "price", {0.5F, -0.3F});
        table->priceObj = tag;
        table->priceText = tag->AddComponent<engine::WorldText>();
      }
      shop->EnterPoint = Marker(s, root, "Enter", {4, 5}, PointTarget::PointTargetType::Enter);
      for (int i = 0; i < 2; ++i) {
        shop->buyPoints.emplace_back(Marker(s, root, "Buy" + std::to_string(i), {static_cast<float>(i), 3},
                                            PointTarget::PointTargetType::Buy));
      }
      shop->LB = Child(s, root.transform(), "LB", {-2, -3})->transform();
      shop->RT = Child(s, root.transform(), "RT", {2, 1})->transform();
      shop->LB2 = Child(s, root.transform(), "LB2", {3, 2})->transform();
      shop->RT2 = Child(s, root.transform(), "RT2", {4, 3})->transform();
    });
    shop->save = save;
  }

  static engine::GameObject* Child(engine::Scene& s, engine::Transform* parent, const std::string& name,
                                   engine::Vector2 at) {
    engine::GameObject* o = s.CreateGameObject(name, parent);
    o->transform()->SetLocalPosition({at.x, at.y, 0});
    return o;
  }
  static PointTarget* Marker(engine::Scene& s, engine::GameObject& root, const std::string& name,
                             engine::Vector2 at, PointTarget::PointTargetType type) {
    auto* p = Child(s, root.transform(), name, at)->AddComponent<PointTarget>();
    p->type = type;
    p->randomRange = 0.6F;
    return p;
  }

  [[nodiscard]] TablePlace* Table(int i) const {
    return NotNull(dynamic_cast<TablePlace*>(SpotNamed("TableSpot" + std::to_string(i))));
  }
  // Places a table object on each of the first n tables (they register in that order).
  void PlaceTables(int n) const {
    for (int i = 1; i <= n; ++i) Table(i)->AddObject(Item("table1"));
  }
  [[nodiscard]] std::string Recorded(int i) const {
    const std::string* v = save->data->itemTable.Find("TableSpot" + std::to_string(i));
    return v != nullptr ? *v : "<none>";
  }

  // The shop floor's invariants: every registered table once in `available`, in `free` exactly when it
  // holds no good, booked only while stocked; numItems counts the stocked tables.
  void ExpectInvariants() const {
    int stocked = 0;
    for (const auto& ref : shop->available) {
      const TablePlace* t = Live(ref);
      const auto count = [t](const std::vector<engine::Ref<TablePlace>>& list) {
        int n = 0;
        for (const auto& r : list) n += r.get() == t ? 1 : 0;
        return n;
      };
      EXPECT_EQ(count(shop->available), 1) << t->name();
      EXPECT_EQ(count(shop->free), t->item ? 0 : 1) << t->name();
      if (!t->item) {
        EXPECT_FALSE(t->booked) << t->name();
      }
      stocked += t->item ? 1 : 0;
      EXPECT_EQ(shop->tables.at(t->name()).get(), t);
    }
    EXPECT_EQ(shop->numItems, stocked);
  }

  ShopManager* shop = nullptr;
};

}  // namespace brew::testing
