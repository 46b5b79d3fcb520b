#include "game/interface/panels/UIManager.h"

#include <string>

#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "game/interface/language/LanguageSelector.h"
#include "game/interface/screen/PanScreen.h"
#include "game/simulation/characters/Witch.h"
#include "game/simulation/customers/BrochureUI.h"
#include "game/simulation/hub/GameManager.h"
#include "game/simulation/money/CashierUI.h"
#include "game/simulation/money/MoneyUI.h"
#include "game/simulation/services/SoundManager.h"
#include "game/simulation/shop/ShopManager.h"
#include "game/simulation/storage/StorageManager.h"
#include "game/state/SaveManager.h"

namespace brew {

namespace {

// The saved-game notice in the player's language (English for any other code).
std::string SavedNotice(const std::string& lang) {
  if (lang == "TH") return "~ บันทึกเกมแล้ว ~";
  if (lang == "ES") return "~ Juego guardado ~";
  if (lang == "FR") return "~ Jeu sauvegardé ~";
  return "~ Game Saved ~";
}

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (engine::GameObject* o = object.get()) o->SetActive(shown);
}

}  // namespace

void UIManager::Awake() {
  SetShown(alertPlant, false);
  SetShown(block, false);
  SetShown(saveBox, false);
}

void UIManager::Start() {
  gm = GameManager::Ins;
  save = SaveManager::Ins;
  HideAll();
}

void UIManager::Init() {
  if (MoneyUI* wallet = moneyUI.get()) wallet->Init();
  if (StorageManager* chest = storage.get()) chest->Init();
  // The alert box starts here once it is built.
  if (CashierUI* cashier = cashierUI.get()) cashier->Init();
  // The catalog starts here once it is built.
  if (BrochureUI* b = brochure.get()) b->Start();
  // The recipe book and the customer album start here once they are built.
  SetShown(panelObj, false);
  _init = true;
}

void UIManager::HideAll() {
  // The plot panel closes here once it is built.
  if (CashierUI* cashier = cashierUI.get()) cashier->Hide();
  // The bottle panel and the alert box close here once they are built.
  const GameManager* hub = gm.get();
  if (_init && hub != nullptr && !hub->tut) {
    const Witch* witch = hub->witch.get();
    ShopManager* shop = hub->shopManager.get();
    if (witch != nullptr && shop != nullptr && witch->IsAtCounter()) shop->CheckCoinsOnTable();
  }
  if (StorageManager* chest = storage.get()) chest->Show(false);
  // The catalog closes here once it is built.
}

void UIManager::SavedGame() {
  SetShown(block, false);
  const SaveManager* manager = save.get();
  if (LanguageSelector* text = saveText.get())
    text->SetText(SavedNotice(manager != nullptr ? manager->lang : std::string()));
  SetShown(saveBox, true);
  engine::Tweens::DelayedCall(this, 1.5F, [this] {
    engine::Time::timeScale = 1;
    SetShown(saveBox, false);
  });
}

namespace {

PanScreen* Rig(const GameManager* gm) { return gm != nullptr ? gm->panCamera.get() : nullptr; }

void Click(const GameManager* gm) {
  if (SoundManager* s = gm != nullptr ? gm->sound.get() : nullptr) s->PlaySFX("click", 1);
}

}  // namespace

void UIManager::ChooseShop() {
  const GameManager* hub = gm.get();
  if (PanScreen* pan = Rig(hub)) {
    if (hub->tut)
      pan->SetZeroPosition();
    else
      pan->SetToShop();
  }
  // The tutorial's step 10 moves on here once its steps are built.
  Click(hub);
}

void UIManager::ChoosePot() {
  if (PanScreen* pan = Rig(gm.get())) pan->SetToPot();
  Click(gm.get());
}

void UIManager::ChoosePlant() {
  if (PanScreen* pan = Rig(gm.get())) pan->SetToPlant();
  Click(gm.get());
}

}  // namespace brew
