// "Scene/Greenhouse": the plots with their stand points, plant parents, level tags and hint fingers,
// the seed template, the mole's round and rest point, and the plot panel on the HUD.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/interface/panels/UIManager.h"
#include "game/scene/MainAssembly.h"
#include "game/simulation/characters/Mole.h"
#include "game/simulation/customers/PointTarget.h"
#include "game/simulation/greenhouse/GreenhouseManager.h"
#include "game/simulation/greenhouse/PlantUI.h"
#include "game/simulation/spots/PlantSpot.h"

namespace brew {

namespace {

// The plots are numbered from 1, so the layout has to provide PlantSpot1 to PlantSpot10.
constexpr int kPlots = 10;
constexpr const char* kSeedTemplate = "seed";
constexpr int kSeedOrder = 6;

void RegisterSeedTemplate() {
  engine::Resources::Register(kSeedTemplate, [](engine::Scene& s) {
    engine::GameObject* o = s.CreateGameObject(kSeedTemplate);
    engine::GameObject* picture = s.CreateGameObject("seed", o->transform());
    // The picture is a raised child, so the seed's own position stays the point it is placed at,
    // 0.15 below the picture's.
    picture->transform()->SetLocalPosition({0, 0.15F, 0});
    auto* r = picture->AddComponent<engine::SpriteRenderer>();
    r->sprite = "seed";
    r->size = {0.5F, 0.5F};
    r->sortingOrder = kSeedOrder;
    return o;
  });
}

PlantSpot* AssemblePlot(const MainAssembly& a, const std::string& path) {
  // Need looks for a spot that the layout's "spot" key has already attached, so the world must be
  // built before this runs.
  auto* plot = a.Need<PlantSpot>(path, "PlantSpot spot", "world");
  plot->target = a.Need<PointTarget>(path + "/target", "point", "world");
  plot->tree = a.Require(path + "/tree", "world")->transform();
  engine::GameObject* level = a.Require(path + "/level", "world");
  plot->levelObj = level;
  plot->levelTxt = a.Need<engine::WorldText>(level, "text", "world");
  plot->finger = a.Require(path + "/finger", "world");
  return plot;
}

// Wires the HUD's plot panel; a.ui and the HUD nodes come from AssembleCanvases, which must have
// run.
void AssemblePlotPanel(const MainAssembly& a) {
  const std::string path = "Main/Canvas/PlantUI";
  engine::GameObject* panelObj = a.Require(path, "hud");
  auto* panel = panelObj->AddComponent<PlantUI>();
  panel->plantBtn = a.Need<engine::Button>(path + "/Plant", "button", "hud");
  panel->upgradeBtn = a.Need<engine::Button>(path + "/Upgrade", "button", "hud");
  panel->plantTxt = a.Need<engine::Text>(path + "/Plant/Label", "text", "hud");
  panel->plantPrice = a.Need<engine::Text>(path + "/Plant/Price", "text", "hud");
  panel->upgradeTxt = a.Need<engine::Text>(path + "/Upgrade/Label", "text", "hud");
  panel->upgradePrice = a.Need<engine::Text>(path + "/Upgrade/Price", "text", "hud");
  // The buttons call straight into the panel, which is also given as the listener's owner.
  panel->plantBtn->onClick.AddListener(panel, [panel] { panel->Plant(); });
  panel->upgradeBtn->onClick.AddListener(panel, [panel] { panel->Upgrade(); });
  a.ui->plantUI = panel;
  // The panel starts hidden; this comes last, once its children are found and wired.
  panelObj->SetActive(false);
}

}  // namespace

void AssembleGreenhouse(MainAssembly& a) {
  // Registered first, so that the name given to seedPrefab below already stands for a template.
  RegisterSeedTemplate();
  auto* house = a.Require("Scene/Greenhouse", "world")->AddComponent<GreenhouseManager>();
  house->seedPrefab = kSeedTemplate;
  // The mole is looked up, not made, so it must already stand under "People" with its Mole
  // component.
  auto* mole = a.Need<Mole>("People/mole", "Mole", "world");
  mole->restTarget = a.Need<PointTarget>("Scene/Greenhouse/RestPoint", "point", "world");
  // Plots are appended in number order, PlantSpot1 before PlantSpot2, and the end is inclusive
  // because counting starts at 1.
  for (int i = 1; i <= kPlots; ++i)
    mole->plants.emplace_back(AssemblePlot(a, "Scene/Greenhouse/PlantSpot" + std::to_string(i)));
  AssemblePlotPanel(a);
}

}  // namespace brew
