#pragma once
// The game's scene from a record of a later start with greenhouse plots placed: handles on the witch,
// the mole, the plots, the plot panel and the greenhouse badge, the camera moved between the shop and
// the greenhouse, and records of plots at any stage.
#include <map>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "game/simulation/characters/Mole.h"
#include "game/simulation/characters/Witch.h"
#include "game/simulation/customers/CharacterMovement.h"
#include "game/simulation/customers/PointTarget.h"
#include "game/simulation/greenhouse/GreenhouseManager.h"
#include "game/simulation/greenhouse/PlantUI.h"
#include "game/simulation/money/Product.h"
#include "game/simulation/spots/PlantSpot.h"
#include "tests/game/simulation/money/MoneyFixture.h"

namespace brew::testing {

class GreenhouseFixture : public MoneyFixture {
 protected:
  static constexpr float kShopY = 0;
  static constexpr float kGreenhouseY = -33;
  // The three herbs a grown level-1 plot of herb1 bears.
  inline static const std::vector<std::string> kThreeHerbs{"herb1", "herb1", "herb1"};

  // A later start with plots PlantSpot1..plots placed, every one unplanted at level 1.
  static SaveData Garden(int plots) {
    SaveData d = PlayedRecord();
    for (int i = 1; i <= plots; ++i) d.unlockedSpot.Set(PlotName(i), "plot1");
    return d;
  }
  static std::string PlotName(int i) { return "PlantSpot" + std::to_string(i); }
  // Plot i of the record at a stage with its trees.
  static PlotData& SetPlot(SaveData& d, int i, int growStep, std::vector<std::string> trees,
                           float growthTime = 30, float timeleft = 30, int level = 1) {
    PlotData& p = d.plot[PlotName(i)];
    p.growStep = growStep;
    p.tree = std::move(trees);
    p.growthTime = growthTime;
    p.timeleft = timeleft;
    p.level = level;
    return p;
  }

  static Witch& witch() { return Deref(gm().witch); }
  static Mole& mole() { return Deref(gm().mole); }
  static GreenhouseManager& house() { return Deref(gm().greenhouseManager); }
  static PlantUI& panel() { return Deref(ui().plantUI); }
  PlantSpot& plot(int i) const { return Get<PlantSpot>("Scene/Greenhouse/" + PlotName(i)); }
  static PlotData& plotData(int i) { return record().plot.At(PlotName(i)); }
  [[nodiscard]] bool PanelShown() const { return Obj("Main/Canvas/PlantUI").activeSelf(); }
  [[nodiscard]] bool BadgeShown() const {
    return Obj("Main/Canvas/Panel/Buttons/ButtonPlant/AlertPlant").activeSelf();
  }

  // The mole stays in its burrow: no walk, no pending call, no plot of its own.
  static void StopMole() {
    Mole& m = mole();
    engine::Tweens::Kill(&m);
    m.plants.clear();
    m.ClearTargetPoint();
    m._action = false;
    if (CharacterMovement* walk = m.movement.get()) walk->canMove = false;
  }

  // The main camera centred on the world height y.
  static void LookAt(float y) {
    engine::Camera* cam = engine::Camera::main();
    if (cam == nullptr) throw std::runtime_error("no main camera");
    engine::Vector3 p = cam->transform()->position();
    cam->transform()->SetPosition({0, y, p.z});
  }
  static engine::Vector3 ViewPoint(float x, float y) {
    return Deref(engine::Ref<engine::Camera>(engine::Camera::main())).ViewportToWorldPoint({x, y, 0});
  }
  static engine::Vector3 WitchAt() { return witch().transform()->position(); }
  // The witch stands on the greenhouse floor (out of the shop).
  static void PutWitchAt(engine::Vector2 p) {
    Witch& w = witch();
    if (CharacterMovement* walk = w.movement.get()) walk->Teleport({p.x, p.y, 0}, false);
    w.transform()->SetPosition({p.x, p.y, 0});
  }

  // Sends the witch to plot i with the greenhouse in view and runs until she has arrived.
  bool WitchWorksAt(int i, double seconds = 20) {
    LookAt(kGreenhouseY);
    witch().GoToPlantSpot(&plot(i));
    return Until([] { return witch()._reached; }, seconds);
  }

  // Goods flying to the chest, by item name.
  [[nodiscard]] std::map<std::string, int> GoodsFlying() const {
    std::map<std::string, int> out;
    for (const Product* p : Obj("Main/Canvas").GetComponentsInChildren<Product>())
      if (p->flying()) ++out[p->itemName];
    return out;
  }
};

}  // namespace brew::testing
