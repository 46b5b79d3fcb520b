#include "game/interface/panels/UIManager.h"

#include <string>

#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "game/interface/language/LanguageSelector.h"
#include "game/simulation/customers/BrochureUI.h"
#include "game/simulation/hub/GameManager.h"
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
  // The wallet, the storage strip, the alert box, the register panel and the catalog start here
  // once they are built.
  if (BrochureUI* b = brochure.get()) b->Start();
  // The recipe book and the customer album start here once they are built.
  SetShown(panelObj, false);
}

void UIManager::HideAll() {
  // The plot, register and bottle panels, the alert box, the table coins at the counter, the storage
  // strip and the catalog close here once they are built.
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

}  // namespace brew
