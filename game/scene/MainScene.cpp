#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Template.h"
#include "engine/input/TouchCamera.h"
#include "engine/nav/Pathfinding.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/cloud/ClearData.h"
#include "game/interface/language/LanguageSelector.h"
#include "game/interface/panels/UIManager.h"
#include "game/interface/screen/CameraSizeScaler.h"
#include "game/interface/screen/PanScreen.h"
#include "game/interface/theme/ThemeBox.h"
#include "game/interface/tutorial/Tutorial.h"
#include "game/scene/LayoutBuilder.h"
#include "game/scene/Scenes.h"
#include "game/simulation/apothecary/ApothecaryManager.h"
#include "game/simulation/characters/Cat.h"
#include "game/simulation/characters/Mole.h"
#include "game/simulation/characters/Witch.h"
#include "game/simulation/customers/BrochureUI.h"
#include "game/simulation/customers/PeopleManager.h"
#include "game/simulation/greenhouse/GreenhouseManager.h"
#include "game/simulation/hub/GameManager.h"
#include "game/simulation/money/ProductManager.h"
#include "game/simulation/services/EffectTemplates.h"
#include "game/simulation/services/ParticlesManager.h"
#include "game/simulation/services/SoundManager.h"
#include "game/simulation/shop/ShopManager.h"
#include "game/simulation/spots/BottleSpot.h"
#include "game/simulation/spots/ChestSpot.h"
#include "game/simulation/spots/Counter.h"
#include "game/simulation/spots/FloorSpot.h"
#include "game/simulation/spots/ItemTemplates.h"
#include "game/simulation/spots/PlantSpot.h"
#include "game/simulation/spots/PotSpot.h"
#include "game/simulation/spots/PotionTableSpot.h"
#include "game/simulation/spots/PoundSpot.h"
#include "game/simulation/spots/TablePlace.h"
#include "game/simulation/spots/UpgradeManager.h"
#include "game/simulation/spots/UpgradedSpot.h"
#include "game/simulation/spots/WallSpot.h"
#include "game/state/ContentLoader.h"
#include "game/state/Database.h"
#include "game/state/SaveManager.h"

namespace brew {

using engine::GameObject;
using engine::Transform;

namespace {

// The spot component of the class a layout object names.
void AddSpot(const LayoutBuilder& layout, GameObject* o, const std::string& cls, const std::string& path) {
  if (cls == "UpgradedSpot")
    o->AddComponent<UpgradedSpot>();
  else if (cls == "Counter")
    o->AddComponent<Counter>();
  else if (cls == "TablePlace")
    o->AddComponent<TablePlace>();
  else if (cls == "PlantSpot")
    o->AddComponent<PlantSpot>();
  else if (cls == "PotSpot")
    o->AddComponent<PotSpot>();
  else if (cls == "PotionTableSpot")
    o->AddComponent<PotionTableSpot>();
  else if (cls == "BottleSpot")
    o->AddComponent<BottleSpot>();
  else if (cls == "FloorSpot")
    o->AddComponent<FloorSpot>();
  else if (cls == "WallSpot")
    o->AddComponent<WallSpot>();
  else if (cls == "ChestSpot")
    o->AddComponent<ChestSpot>();
  else if (cls == "PoundSpot")
    o->AddComponent<PoundSpot>();
  else
    layout.file().Fail(path, "unknown spot class \"" + cls + "\"");
}

template <class T>
T* Need(const LayoutBuilder& layout, GameObject* o, const std::string& what, const std::string& section) {
  T* c = o->GetComponent<T>();
  if (c == nullptr) layout.file().Fail("/" + section, "\"" + o->name + "\" has no " + what);
  return c;
}

// An interface root: a canvas laid out for the portrait reference resolution.
engine::RectTransform* MakeCanvas(engine::Scene& s, const std::string& name, Transform* parent, int order) {
  engine::RectTransform* r = engine::CreateUiObject(s, name, parent);
  auto* canvas = r->gameObject()->AddComponent<engine::Canvas>();
  canvas->sortingOrder = order;
  auto* scaler = r->gameObject()->AddComponent<engine::CanvasScaler>();
  scaler->SetReferenceResolution({1080, 1920});
  scaler->SetMatchWidthOrHeight(0.5F);
  return r;
}

}  // namespace

void RegisterTemplates() {
  engine::Resources::Register("Tutorial", [](engine::Scene& s) {
    engine::RectTransform* r = engine::CreateUiObject(s, "Tutorial");
    r->SetAnchors({0, 0}, {1, 1});
    r->SetSizeDelta({0, 0});
    r->gameObject()->AddComponent<Tutorial>();
    return r->gameObject();
  });
}

void BuildMainScene(engine::Scene& s) {
  const std::string folder = ContentFolder();
  ContentTables tables = LoadContent(folder);
  const OrderedMap<std::string, std::string> effects = RegisterEffectTemplates(LoadEffectLooks(folder));
  RegisterItemTemplates(tables, LoadItemLooks(folder));
  RegisterTemplates();
  LayoutBuilder layout(s, folder);

  // The hub object comes first: its creation step runs before every other one (the cat hides itself
  // in its own, after the hub has found it).
  GameObject* main = s.CreateGameObject("Main");
  auto* gm = main->AddComponent<GameManager>();
  auto* db = main->AddComponent<Database>();
  main->AddComponent<ParticlesManager>()->particles = effects;
  main->AddComponent<ProductManager>();
  main->AddComponent<SaveManager>();
  main->AddComponent<SoundManager>();

  std::map<std::string, TextStyle> styles;
  for (const auto& [code, style] : tables.fonts) styles[code] = TextStyle{style.font, style.size, ""};
  const std::vector<CustomerUnlock> gemTable = tables.customerUnlock;
  const auto themes = tables.themes;
  db->Assign(std::move(tables));

  // The interface: the HUD canvas under the hub object, and the intro over everything.
  engine::RectTransform* canvasRect = MakeCanvas(s, "Canvas", main->transform(), 0);
  auto* ui = canvasRect->gameObject()->AddComponent<UIManager>();
  layout.BuildUi("hud", canvasRect);
  engine::RectTransform* introRect = MakeCanvas(s, "Intro", nullptr, 10);
  layout.BuildUi("intro", introRect);

  layout.BuildWorld(
      [&](GameObject* o, const std::string& cls, const std::string& path) { AddSpot(layout, o, cls, path); });
  GameObject* camera = layout.BuildCamera();
  auto* pan = camera->AddComponent<PanScreen>();
  pan->mTouchCamera = camera->GetComponent<engine::TouchCamera>();
  auto* camSize = camera->AddComponent<CameraSizeScaler>();
  camSize->mainCanvas = canvasRect->gameObject()->GetComponent<engine::Canvas>();
  camSize->canvasScaler = canvasRect->gameObject()->GetComponent<engine::CanvasScaler>();
  camSize->canvasScaler2 = introRect->gameObject()->GetComponent<engine::CanvasScaler>();
  camSize->panScreen = pan;
  engine::Pathfinding::active().nodeSize = layout.walkNodeSize();

  // The hub's scene-wired fields and the intro.
  gm->camSize = camSize;
  gm->panCamera = pan;
  gm->homeObj = layout.Require("Intro/Home", "intro");
  gm->blackScreen =
      Need<engine::Image>(layout, layout.Require("Intro/Home/BlackScreen", "intro"), "image", "intro");
  gm->title = Need<engine::Image>(layout, layout.Require("Intro/Home/Title", "intro"), "image", "intro");
  GameObject* start = layout.Require("Intro/Home/StartButton", "intro");
  gm->startBtn = start->transform();
  Need<engine::Button>(layout, start, "button", "intro")->onClick.AddListener(gm, [gm] { gm->StartGame(); });

  // The panel manager's objects.
  ui->block = layout.Require("Main/Canvas/Block", "hud");
  ui->panelObj = layout.Require("Main/Canvas/Panel", "hud");
  ui->panel = ui->panelObj;
  ui->saveBox = layout.Require("Main/Canvas/SaveBox", "hud");
  GameObject* saveText = layout.Require("Main/Canvas/SaveBox/Text", "hud");
  Need<engine::Text>(layout, saveText, "text", "hud");
  auto* selector = saveText->AddComponent<LanguageSelector>();
  selector->lang_style = styles;
  ui->saveText = selector;
  ui->alertPlant = layout.Require("Main/Canvas/Panel/Buttons/ButtonPlant/AlertPlant", "hud");
  GameObject* save = layout.Require("Main/Canvas/Panel/Top/ButtonSave", "hud");
  Need<engine::Button>(layout, save, "button", "hud")->onClick.AddListener(gm, [gm] { gm->ForceSave(); });
  for (const char* path :
       {"Buttons/ButtonShop", "Buttons/ButtonPot", "Buttons/ButtonPlant", "Buttons/ButtonChest",
        "Buttons/ButtonCatalog", "Footer/Brochure", "Footer/ButtonRecipe", "Top/ButtonSetting",
        "Footer/ButtonCustomer", "Top/ButtonShare"})
    Need<engine::Button>(layout, layout.Require(std::string("Main/Canvas/Panel/") + path, "hud"), "button",
                         "hud");

  // The world's managers and characters.
  GameObject* people = layout.Require("People", "world");
  auto* peopleManager = people->AddComponent<PeopleManager>();
  peopleManager->unlock = gemTable;
  GameObject* brochureObj = layout.Require("Main/Canvas/Panel/Footer/Brochure", "hud");
  auto* brochure = brochureObj->AddComponent<BrochureUI>();
  brochure->people = peopleManager;
  brochure->btn = brochureObj->GetComponent<engine::Button>();
  ui->brochure = brochure;
  auto* witch = layout.Require("People/witch", "world")->AddComponent<Witch>();
  layout.Require("People/mole", "world")->AddComponent<Mole>();

  GameObject* themeObj = layout.Require("Main/Canvas/ThemeBox", "hud");
  auto* themeBox = themeObj->AddComponent<ThemeBox>();
  themeBox->themes = themes;
  themeObj->SetActive(false);  // the theme chooser opens from the HUD once the catalog is done
  layout.Require("Scene", "world")->AddComponent<UpgradeManager>()->theme = themeBox;
  auto* shop = layout.Require("Scene/Shop", "world")->AddComponent<ShopManager>();
  brochure->shop = shop;
  shop->counter =
      Need<Counter>(layout, layout.Require("Scene/Shop/Counter", "world"), "Counter spot", "world");
  shop->cashier = layout.Require("Scene/Shop/Counter/group/cash_register", "world")->transform();
  GameObject* catObj = layout.Require("Scene/Shop/Counter/group/Cat", "world");
  auto* cat = catObj->AddComponent<Cat>();
  cat->cat = layout.Require(catObj->transform(), "cat", "world");
  cat->cat_angry = layout.Require(catObj->transform(), "cat_angry", "world");

  auto* apothecary = layout.Require("Scene/Apothecary", "world")->AddComponent<ApothecaryManager>();
  auto* pot = Need<PotSpot>(layout, layout.Require("Scene/Apothecary/PotSpot", "world"), "PotSpot", "world");
  apothecary->pot = pot;
  witch->potSpot = pot;
  apothecary->bottle =
      Need<BottleSpot>(layout, layout.Require("Scene/Apothecary/BottleSpot", "world"), "BottleSpot", "world");
  for (const char* name : {"PotionTableSpot1", "PotionTableSpot2"})
    apothecary->potionTable[name] = Need<PotionTableSpot>(
        layout, layout.Require(std::string("Scene/Apothecary/") + name, "world"), "PotionTableSpot", "world");
  layout.Require("Scene/Greenhouse", "world")->AddComponent<GreenhouseManager>();
}

void BuildClearScene(engine::Scene& s) { s.CreateGameObject("ClearData")->AddComponent<ClearData>(); }

void RegisterScenes() {
  engine::SceneManager::RegisterScene(kMainScene, BuildMainScene);
  engine::SceneManager::RegisterScene(kClearScene, BuildClearScene);
}

}  // namespace brew
