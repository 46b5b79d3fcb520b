// "Scene" and the shop floor "Scene/Shop": the spots' manager with the theme chooser, the tables with
// their markers and price tags, the entrance, the buy points and the two rectangles of the floor, the
// counter, the cash register and the cat.
#include <string>

#include "engine/render/WorldText.h"
#include "game/interface/theme/ThemeBox.h"
#include "game/scene/MainAssembly.h"
#include "game/simulation/characters/Cat.h"
#include "game/simulation/customers/BrochureUI.h"
#include "game/simulation/customers/PointTarget.h"
#include "game/simulation/shop/ShopManager.h"
#include "game/simulation/spots/Counter.h"
#include "game/simulation/spots/TablePlace.h"
#include "game/simulation/spots/UpgradeManager.h"
#include "game/state/Database.h"

namespace brew {

namespace {

// The layout must hold "TableSpot1" to "TableSpot12" and "BuyPoint1" to "BuyPoint3", because each
// of them is looked up by number. Change these counts together with the layout.
constexpr int kTables = 12;
constexpr int kBuyPoints = 3;

// The TablePlace is fetched, not added: the layout's "spot" entry has to have put it on the object
// already. This function only connects it to its child objects.
void AssembleTable(const MainAssembly& a, const std::string& path) {
  auto* table = a.Need<TablePlace>(path, "TablePlace spot", "world");
  table->target = a.Need<PointTarget>(path + "/target", "point", "world");
  table->place = a.Require(path + "/place", "world")->transform();
  // The table keeps the price tag both as an object and as its text component, and both come from
  // this one lookup.
  engine::GameObject* tag = a.Require(path + "/price", "world");
  table->priceObj = tag;
  table->priceText = a.Need<engine::WorldText>(tag, "text", "world");
}

}  // namespace

// Needs a.db to be set and must run after AssemblePeople, which creates the a.brochure that
// receives the shop below.
void AssembleShop(MainAssembly& a) {
  engine::GameObject* themeObj = a.Require("Main/Canvas/ThemeBox", "hud");
  a.themeBox = themeObj->AddComponent<ThemeBox>();
  a.themeBox->themes = a.db->themes;
  // The theme box has to exist by now, as the upgrade manager is given it straight away.
  a.Require("Scene", "world")->AddComponent<UpgradeManager>()->theme = a.themeBox;

  auto* shop = a.Require("Scene/Shop", "world")->AddComponent<ShopManager>();
  a.brochure->shop = shop;
  shop->LB = a.Require("Scene/Shop/LB", "world")->transform();
  shop->RT = a.Require("Scene/Shop/RT", "world")->transform();
  shop->LB2 = a.Require("Scene/Shop/LB2", "world")->transform();
  shop->RT2 = a.Require("Scene/Shop/RT2", "world")->transform();
  shop->EnterPoint = a.Need<PointTarget>("Scene/Shop/EnterPoint", "point", "world");
  // The points are appended in the order of their numbers, so in a list that starts empty
  // BuyPoint1 sits at index 0 and BuyPoint3 at index 2.
  for (int i = 1; i <= kBuyPoints; ++i)
    shop->buyPoints.emplace_back(
        a.Need<PointTarget>("Scene/Shop/BuyPoint" + std::to_string(i), "point", "world"));
  for (int i = 1; i <= kTables; ++i) AssembleTable(a, "Scene/Shop/TableSpot" + std::to_string(i));

  // Like the tables, the counter's own component comes from the layout, and only its references
  // are set here.
  auto* counter = a.Need<Counter>("Scene/Shop/Counter", "Counter spot", "world");
  shop->counter = counter;
  counter->target = a.Need<PointTarget>("Scene/Shop/Counter/target", "point", "world");
  counter->finger = a.Require("Scene/Shop/Counter/finger", "world");
  // The cash register lies under the counter's "group" in the layout, although it is the shop that
  // keeps it.
  shop->cashier = a.Require("Scene/Shop/Counter/group/cash_register", "world")->transform();
  engine::GameObject* catObj = a.Require("Scene/Shop/Counter/group/Cat", "world");
  auto* cat = catObj->AddComponent<Cat>();
  // Both pictures are looked up relative to the cat's own object, not from the scene's root as the
  // paths above are.
  cat->cat = a.layout.Require(catObj->transform(), "cat", "world");
  cat->cat_angry = a.layout.Require(catObj->transform(), "cat_angry", "world");
}

}  // namespace brew
