// "Scene/Apothecary": the pot (which the witch walks to) with its brewing display and colour sets, the
// bottle rack with its 22 bottles, refill bar and signs, the potion tables with their potion parents,
// and the bottle panel on the HUD.
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"
#include "game/interface/panels/UIManager.h"
#include "game/scene/MainAssembly.h"
#include "game/simulation/apothecary/ApothecaryManager.h"
#include "game/simulation/apothecary/BottleUI.h"
#include "game/simulation/apothecary/ProgressBar.h"
#include "game/simulation/characters/Witch.h"
#include "game/simulation/customers/PointTarget.h"
#include "game/simulation/spots/BottleSpot.h"
#include "game/simulation/spots/PotSpot.h"
#include "game/simulation/spots/PotionTableSpot.h"
#include "game/state/ContentFile.h"

namespace brew {

namespace {

constexpr int kRackColumns = 6;
constexpr float kRackBottleSize = 0.3F;
// Four shelves of six, each bottle standing on its shelf of the rack's picture (bottlerack1).
constexpr float kRackColumnGap = 0.25F;
// The highest row, row 3, stands at -0.5 + 3 * 0.36 = 0.58.
constexpr float kRackRowGap = 0.36F;
constexpr float kRackBottom = -0.5F;
constexpr int kRackBottleOrder = 12;

// The bar under path: its fill sprite drives the width.
ProgressBar* AssembleBar(const MainAssembly& a, const std::string& path) {
  engine::GameObject* fillObj = a.Require(path + "/fill", "world");
  auto* bar = a.Require(path, "world")->AddComponent<ProgressBar>();
  auto* fill = a.Need<engine::SpriteRenderer>(fillObj, "sprite", "world");
  bar->fill = fill;
  // The full length is taken from the width the layout gave the fill, so it must be read before
  // SetWidth(0) empties the bar.
  bar->length = fill->size.x;
  bar->SetWidth(0);
  return bar;
}

// The colour sets of the pot by colour word, from content/pot_colors.json: each an array of at least
// three colours (the light's, the liquid's, the particles').
OrderedMap<std::string, std::vector<engine::Color>> LoadPotColors() {
  const ContentFile f(ContentFolder(), "pot_colors.json");
  OrderedMap<std::string, std::vector<engine::Color>> out;
  for (const auto& [word, set] : f.Object(f.root, "").items()) {
    const std::string p = ContentFile::Child("", word);
    // The size is checked before any colour is read. A set may hold more than three colours, and
    // the extra ones are kept in their order.
    if (!set.is_array() || set.size() < 3) f.Fail(p, "expected an array of at least three colours");
    std::vector<engine::Color> colours;
    for (std::size_t i = 0; i < set.size(); ++i)
      colours.push_back(f.Colour(set[i], ContentFile::Child(p, std::to_string(i))));
    out.Set(std::string(word), std::move(colours));
  }
  // "green" is the only colour word that the file must contain.
  if (!out.ContainsKey("green")) f.Fail("", "missing the colour set \"green\"");
  return out;
}

// The PotSpot component is looked up on the layout's object, while its progress bar is added here.
// The display starts hidden, after its bar and count have been found under it.
PotSpot* AssemblePot(const MainAssembly& a) {
  const std::string path = "Scene/Apothecary/PotSpot";
  engine::GameObject* o = a.Require(path, "world");
  auto* pot = a.Need<PotSpot>(o, "PotSpot", "world");
  pot->target = a.Need<PointTarget>(path + "/target", "point", "world");
  pot->ui = a.Require(path + "/ui", "world");
  pot->progress = AssembleBar(a, path + "/ui");
  pot->numTxt = a.Need<engine::WorldText>(path + "/ui/count", "text", "world");
  pot->colors = LoadPotColors();
  pot->ui->SetActive(false);
  return pot;
}

// The bottle objects are made here in code under the layout's "bottles" object, named from
// "bottle1" on; the signs and the display come from the layout.
BottleSpot* AssembleRack(const MainAssembly& a) {
  const std::string path = "Scene/Apothecary/BottleSpot";
  auto* rack = a.Need<BottleSpot>(path, "BottleSpot", "world");
  engine::GameObject* parent = a.Require(path + "/bottles", "world");
  for (int i = 0; i < BottleSpot::kMaxBottles; ++i) {
    engine::GameObject* b = a.scene.CreateGameObject("bottle" + std::to_string(i + 1), parent->transform());
    // Rows fill from the lowest shelf up and from left to right. For i = 8 the row is 1 and the
    // column 2, which gives x = (2 - 2.5) * 0.25 = -0.125 and y = -0.5 + 0.36 = -0.14.
    const int row = i / kRackColumns;
    const int column = i % kRackColumns;
    b->transform()->SetLocalPosition(
        {(static_cast<float>(column) - (kRackColumns - 1) / 2.0F) * kRackColumnGap,
         kRackBottom + static_cast<float>(row) * kRackRowGap, 0});
    auto* sprite = b->AddComponent<engine::SpriteRenderer>();
    sprite->sprite = "empty_bottle";
    sprite->size = {kRackBottleSize, kRackBottleSize};
    // Lower shelves draw in front of higher ones: row 0 gets order 12 and row 3 gets order 9.
    sprite->sortingOrder = kRackBottleOrder - row;
  }
  rack->bottleTrf = parent->transform();
  rack->ui = a.Require(path + "/ui", "world");
  rack->progress = AssembleBar(a, path + "/ui");
  rack->bottleSign = a.Require(path + "/sign", "world");
  rack->uSign = a.Require(path + "/upgrade", "world");
  // Prepare comes last, when the bottles exist and the references above are set.
  rack->Prepare();
  return rack;
}

}  // namespace

// The witch and the panel manager must already be in the assembly, because both are written to
// here. The pot and the rack are built before the tables, and the same pointers are shared: the
// manager and the witch hold the pot, the manager and the bottle panel hold the rack.
void AssembleApothecary(MainAssembly& a) {
  auto* apothecary = a.Require("Scene/Apothecary", "world")->AddComponent<ApothecaryManager>();
  PotSpot* pot = AssemblePot(a);
  apothecary->pot = pot;
  a.witch->potSpot = pot;
  BottleSpot* rack = AssembleRack(a);
  apothecary->bottle = rack;
  // A table's name serves twice, as the last part of its layout path and as its key in
  // potionTable, so the layout must use these same constants.
  for (const char* name : {ApothecaryManager::kTable1, ApothecaryManager::kTable2}) {
    const std::string path = std::string("Scene/Apothecary/") + name;
    engine::GameObject* o = a.Require(path, "world");
    auto* table = a.Need<PotionTableSpot>(o, "PotionTableSpot", "world");
    table->target = a.Need<PointTarget>(path + "/target", "point", "world");
    table->potionsTrf = a.Require(path + "/potions", "world")->transform();
    apothecary->potionTable[name] = table;
  }
  engine::GameObject* panel = a.Require("Main/Canvas/BottleUI", "hud");
  auto* bottles = panel->AddComponent<BottleUI>();
  // The panel shows the same rack that the manager holds, not one of its own.
  bottles->bottle = rack;
  a.ui->bottleUI = bottles;
  panel->SetActive(false);
}

}  // namespace brew
