// The hub object "Main", the world, the camera and the intro: what every area reaches through the hub.
#include <utility>

#include "engine/core/Scene.h"
#include "engine/input/TouchCamera.h"
#include "engine/nav/Pathfinding.h"
#include "engine/text/FontStyles.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/interface/language/FontStyleTable.h"
#include "game/interface/language/LanguageSelector.h"
#include "game/interface/screen/CameraSizeScaler.h"
#include "game/interface/screen/PanScreen.h"
#include "game/interface/screen/ScreenFitContent.h"
#include "game/scene/MainAssembly.h"
#include "game/scene/SpotTypes.h"
#include "game/simulation/hub/GameManager.h"
#include "game/simulation/money/ProductManager.h"
#include "game/simulation/services/ParticlesManager.h"
#include "game/simulation/services/SoundManager.h"
#include "game/state/Database.h"
#include "game/state/SaveManager.h"

namespace brew {

using engine::GameObject;

void AssembleHub(MainAssembly& a, ContentTables tables, const OrderedMap<std::string, std::string>& effects) {
  // The hub object comes first: its creation step runs before every other one (the cat hides itself
  // in its own, after the hub has found it).
  GameObject* main = a.scene.CreateGameObject("Main");
  a.gm = main->AddComponent<GameManager>();
  auto* db = main->AddComponent<Database>();
  main->AddComponent<ParticlesManager>()->particles = effects;
  main->AddComponent<ProductManager>();
  main->AddComponent<SaveManager>();
  main->AddComponent<SoundManager>();

  AddFontStyles(a.textStyles, tables.fonts);
  for (const auto& [code, style] : tables.fonts) {
    // World texts (the customers' remarks) name the language's style.
    engine::FontStyleRecord world;
    world.name = std::string(engine::FontStyles::kPrefix) + code;
    world.fontFile = style.font;
    world.size = style.size;
    world.script = code == "TH" ? "Thai" : "Latn";
    engine::FontStyles::Register(std::move(world));
  }
  db->Assign(std::move(tables));
  a.db = db;
}

void AssembleWorld(MainAssembly& a) {
  a.layout.BuildWorld(SpotTypes());
  engine::Pathfinding::active().nodeSize = a.layout.walkNodeSize();
}

void AssembleCamera(MainAssembly& a) {
  GameObject* camera = a.layout.BuildCamera();
  a.pan = camera->AddComponent<PanScreen>();
  a.pan->mTouchCamera = camera->GetComponent<engine::TouchCamera>();
  a.pan->footer = a.Require("Main/Canvas/Panel/Footer", "hud")->transform();
  auto* camSize = camera->AddComponent<CameraSizeScaler>();
  camSize->mainCanvas = a.canvas->gameObject()->GetComponent<engine::Canvas>();
  camSize->canvasScaler = a.canvas->gameObject()->GetComponent<engine::CanvasScaler>();
  camSize->canvasScaler2 = a.intro->gameObject()->GetComponent<engine::CanvasScaler>();
  camSize->panScreen = a.pan;
  LoadScreenFitting(*camSize, a.folder);
  a.gm->camSize = camSize;
  a.gm->panCamera = a.pan;
}

void AssembleIntro(MainAssembly& a) {
  GameManager* gm = a.gm;
  gm->homeObj = a.Require("Intro/Home", "intro");
  gm->blackScreen = a.Need<engine::Image>("Intro/Home/BlackScreen", "image", "intro");
  gm->title = a.Need<engine::Image>("Intro/Home/Title", "image", "intro");
  GameObject* start = a.Require("Intro/Home/StartButton", "intro");
  gm->startBtn = start->transform();
  a.Need<engine::Button>(start, "button", "intro")->onClick.AddListener(gm, [gm] { gm->StartGame(); });
  // The notice that the save file cannot be read, in the player's language.
  gm->saveErrorBox = a.Require("Intro/Home/SaveError", "intro");
  gm->saveErrorText = a.LanguageText("Intro/Home/SaveError/Text", "intro");
}

}  // namespace brew
