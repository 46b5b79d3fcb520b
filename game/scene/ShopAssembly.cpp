// "Scene" and the shop floor "Scene/Shop": the spots' manager with the theme chooser, the counter, the
// cash register and the cat.
#include "game/interface/theme/ThemeBox.h"
#include "game/scene/MainAssembly.h"
#include "game/simulation/characters/Cat.h"
#include "game/simulation/customers/BrochureUI.h"
#include "game/simulation/shop/ShopManager.h"
#include "game/simulation/spots/Counter.h"
#include "game/simulation/spots/UpgradeManager.h"

namespace brew {

void AssembleShop(MainAssembly& a) {
  engine::GameObject* themeObj = a.Require("Main/Canvas/ThemeBox", "hud");
  a.themeBox = themeObj->AddComponent<ThemeBox>();
  a.themeBox->themes = a.themes;
  themeObj->SetActive(false);  // the theme chooser opens from the HUD once the catalog is done
  a.Require("Scene", "world")->AddComponent<UpgradeManager>()->theme = a.themeBox;

  auto* shop = a.Require("Scene/Shop", "world")->AddComponent<ShopManager>();
  a.brochure->shop = shop;
  shop->counter = a.Need<Counter>("Scene/Shop/Counter", "Counter spot", "world");
  shop->cashier = a.Require("Scene/Shop/Counter/group/cash_register", "world")->transform();
  engine::GameObject* catObj = a.Require("Scene/Shop/Counter/group/Cat", "world");
  auto* cat = catObj->AddComponent<Cat>();
  cat->cat = a.layout.Require(catObj->transform(), "cat", "world");
  cat->cat_angry = a.layout.Require(catObj->transform(), "cat_angry", "world");
}

}  // namespace brew
