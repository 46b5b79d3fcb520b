#include "game/simulation/hub/GameManager.h"

#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/nav/Pathfinding.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/interface/language/LanguageSelector.h"
#include "game/interface/panels/AlertBox.h"
#include "game/interface/panels/UIManager.h"
#include "game/interface/screen/CameraSizeScaler.h"
#include "game/interface/screen/PanScreen.h"
#include "game/interface/tutorial/Tutorial.h"
#include "game/simulation/apothecary/ApothecaryManager.h"
#include "game/simulation/characters/Cat.h"
#include "game/simulation/characters/Mole.h"
#include "game/simulation/characters/Witch.h"
#include "game/simulation/customers/BrochureUI.h"
#include "game/simulation/customers/PeopleManager.h"
#include "game/simulation/greenhouse/GreenhouseManager.h"
#include "game/simulation/money/ProductManager.h"
#include "game/simulation/services/ParticlesManager.h"
#include "game/simulation/services/SoundManager.h"
#include "game/simulation/shop/ShopManager.h"
#include "game/simulation/spots/UpgradeManager.h"
#include "game/state/Database.h"
#include "game/state/SaveManager.h"

namespace brew {

namespace {

// The component T on the active object at a scene path; nullptr when nothing is there.
template <class T>
T* FoundAt(const engine::Scene& scene, const char* path) {
  engine::GameObject* object = scene.Find(path);
  return object != nullptr ? object->GetComponent<T>() : nullptr;
}

// A fade of an intro image that belongs to the hub: its completion runs the hub's next step, so it ends
// with the hub, not with the image, which it only holds weakly (a missing image leaves the steps going).
engine::Tween FadeIntroImage(const GameManager* hub, engine::Ref<engine::Image> image, float alpha,
                             float seconds) {
  return engine::Tweens::To(
      hub,
      [image] {
        const engine::Image* i = image.get();
        return i != nullptr ? i->color.a : 0.0F;
      },
      [image](float a) {
        if (engine::Image* i = image.get()) i->color.a = a;
      },
      alpha, seconds);
}

}  // namespace

void GameManager::Awake() {
  engine::Time::targetFrameRate = 60;
  // A scene starts at normal speed, also after one dropped while the saved notice held the game still.
  engine::Time::timeScale = 1;
  Ins = this;
  const engine::Scene& s = scene();
  database = GetComponent<Database>();
  witch = FoundAt<Witch>(s, "People/witch");
  cat = FoundAt<Cat>(s, "Scene/Shop/Counter/group/Cat");
  mole = FoundAt<Mole>(s, "People/mole");
  peopleManager = FoundAt<PeopleManager>(s, "People");
  particles = GetComponent<ParticlesManager>();
  engine::Transform* canvas = transform()->Find("Canvas");
  uiManager = canvas != nullptr && canvas->gameObject()->activeInHierarchy()
                  ? canvas->gameObject()->GetComponent<UIManager>()
                  : nullptr;
  upgradeManager = FoundAt<UpgradeManager>(s, "Scene");
  shopManager = FoundAt<ShopManager>(s, "Scene/Shop");
  apothecaryManager = FoundAt<ApothecaryManager>(s, "Scene/Apothecary");
  greenhouseManager = FoundAt<GreenhouseManager>(s, "Scene/Greenhouse");
  productManager = GetComponent<ProductManager>();
  if (engine::Transform* button = startBtn.get()) button->gameObject()->SetActive(false);
  if (engine::GameObject* box = saveErrorBox.get()) box->SetActive(false);
}

void GameManager::Start() {
  save = SaveManager::Ins;
  SaveManager* manager = save.get();
  if (manager == nullptr) return;
  manager->onLoaded.Set(this, [this] { onLoaded(); });
  manager->onSaved.Set(this, [this] { onSaved(); });
  manager->Load();
  if (!manager->loadError.empty()) ShowUnreadableSave();
}

void GameManager::ShowUnreadableSave() {
  engine::GameObject* box = saveErrorBox.get();
  const Database* db = database.get();
  const ConversationScript* notice = db != nullptr ? db->messages.Find("SaveUnreadable") : nullptr;
  if (box == nullptr || notice == nullptr) return;
  const SaveManager* manager = save.get();
  const std::string lang = manager != nullptr ? manager->lang : std::string();
  box->SetActive(true);  // first, so that the text takes the language's font style
  if (LanguageSelector* text = saveErrorText.get()) text->SetText(InLanguage(*notice, lang));
}

void GameManager::onLoaded() {
  engine::Log::Info("on save data Loaded.");
  InitGame();
}

void GameManager::InitGame() {
  sound = SoundManager::Ins;
  SaveData& data = Data();
  if (data.bgm.empty()) data.bgm = "normal";
  if (SoundManager* s = sound.get()) s->PlayBGM(data.bgm, 1);
  engine::Tweens::DelayedCall(this, 1, [this] { Begin(); });
}

void GameManager::Begin() {
  SaveData& data = Data();
  if (!data.unlockedSpot.ContainsKey("Counter")) data.unlockedSpot.Set("Counter", "counter1");
  if (UpgradeManager* spots = upgradeManager.get()) spots->Init();
  engine::Pathfinding::Scan();
  if (PeopleManager* people = peopleManager.get()) people->Init();
  if (UIManager* ui = uiManager.get()) ui->Init();
  if (Cat* c = cat.get()) c->gameObject()->SetActive(true);
  if (ShopManager* shop = shopManager.get()) shop->Init();
  if (ApothecaryManager* apothecary = apothecaryManager.get()) apothecary->Init();
  if (data.tut) {
    FadeIntroImage(this, blackScreen, 0.1F, 1).SetDelay(0.5F).OnComplete([this] { ShowStartButton(); });
  } else {
    FadeIntroImage(this, blackScreen, 0, 1).SetDelay(0.5F);
    FadeIntroImage(this, title, 0, 2).SetDelay(0.5F).OnComplete([this] {
      if (engine::GameObject* home = homeObj.get()) home->SetActive(false);
    });
    StartGame();
  }
}

void GameManager::ShowStartButton() {
  engine::Transform* button = startBtn.get();
  if (button == nullptr) return;
  button->SetLocalScale({0, 0, 0});
  engine::Scale(button, 1, 0.5F).SetEase(engine::Ease::OutBack);
  button->gameObject()->SetActive(true);
  if (SoundManager* s = sound.get()) s->PlaySFX("gem", 1);
}

void GameManager::StartGame() {
  UIManager* ui = uiManager.get();
  if (engine::GameObject* hud = ui != nullptr ? ui->panelObj.get() : nullptr) hud->SetActive(true);
  if (Data().tut) {
    if (engine::GameObject* home = homeObj.get()) home->SetActive(false);
    const CameraSizeScaler* fitter = camSize.get();
    const engine::Canvas* canvas = fitter != nullptr ? fitter->mainCanvas.get() : nullptr;
    engine::GameObject* made =
        scene().Instantiate("Tutorial", canvas != nullptr ? canvas->transform() : nullptr);
    tut = made->GetComponent<Tutorial>();
    if (Tutorial* t = tut.get()) t->StartTutorial();
  } else {
    StartPlay();
  }
}

void GameManager::RemoveTutorial() {
  if (Tutorial* t = tut.get()) scene().Destroy(t->gameObject());
  tut.reset();
  Data().tut = false;
  if (PanScreen* pan = panCamera.get()) pan->SetPanable(true);
  StartPlay();
}

void GameManager::StartPlay() {
  // A kind earned by a gem that had not landed when the game was saved joins now.
  if (PeopleManager* people = peopleManager.get()) people->CheckNewCustomer();
  if (BrochureUI* brochure = BrochureOf(this)) brochure->Init();
  if (Mole* m = mole.get()) m->StartWork();
  _started = true;
}

void GameManager::ForceSave() {
  SetBlock(true);
  saving = true;
  _buttonSave = true;
  engine::Time::timeScale = 0;
  SaveAll();
  if (saving) {
    // The write failed and no notice will close the save: give the player the game back and say so.
    saving = false;
    _buttonSave = false;
    SetBlock(false);
    engine::Time::timeScale = 1;
    if (AlertBox* alert = AlertOf(this)) alert->SaveFailed();
  }
}

void GameManager::OnApplicationPause(bool paused) {
  engine::Log::Info(std::string("Game pause : ") + (paused ? "True" : "False"));
  const SaveManager* manager = save.get();
  if (!paused || !_started || saving || manager == nullptr || !manager->availableSaving) return;
  saving = true;
  SaveAll();
  // A failed write leaves no save running, so that the next pause tries again.
  saving = false;
}

bool GameManager::SaveForUpload() {
  SaveManager* manager = save.get();
  if (manager == nullptr || !manager->data) return false;
  // The goods in flight land and the live state is copied first, so that the uploaded record pays no
  // customer and credits no coin a second time where it is downloaded.
  if (ProductManager* rewards = productManager.get()) rewards->LandGoods();
  CopyLiveState();
  manager->Save(false);
  return manager->saveError.empty();
}

void GameManager::SaveAll() {
  // Goods flying to the storage chest land first, so that the record holds each where it was going.
  if (ProductManager* rewards = productManager.get()) rewards->LandGoods();
  CopyLiveState();
  if (SaveManager* manager = save.get()) manager->Save(true);
}

void GameManager::CopyLiveState() {
  const auto report = [this](const char* step) {
    if (saveProbe) saveProbe(step);
  };
  if (PeopleManager* people = peopleManager.get()) people->SaveData();
  report("customers");
  if (GreenhouseManager* greenhouse = greenhouseManager.get()) greenhouse->SaveData();
  report("greenhouse");
  if (ShopManager* shop = shopManager.get()) shop->SaveData();
  report("shop");
  if (ApothecaryManager* apothecary = apothecaryManager.get()) apothecary->SaveData();
  report("apothecary");
}

void GameManager::onSaved() {
  engine::Log::Info("Game Saved !!");
  saving = false;
  // Only the save button's own save shows the notice and lifts the block: a pause save while an
  // unlock holds the block leaves it to the unlock.
  if (!_buttonSave) return;
  _buttonSave = false;
  if (UIManager* ui = uiManager.get()) ui->SavedGame();
}

SaveData& GameManager::Data() const {
  SaveData* data = RecordOf(save);
  // The start-up steps run only from the loaded callback, so a record is always there.
  if (data == nullptr) throw std::logic_error("GameManager: no save record is loaded");
  return *data;
}

void GameManager::SetBlock(bool shown) const {
  const UIManager* ui = uiManager.get();
  if (engine::GameObject* block = ui != nullptr ? ui->block.get() : nullptr) block->SetActive(shown);
}

}  // namespace brew
