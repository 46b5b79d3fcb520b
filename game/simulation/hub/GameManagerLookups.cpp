/*
 * Resolves a hub pointer to the manager, character or panel behind it, so that callers need not
 * test each handle on the way. Some lookups read a handle of the hub itself; the panel ones go on
 * through PanelsOf to a field of UIManager. A missing hub or an empty handle comes back as
 * nullptr, so a caller has to test the result before use. Nothing is cached: the handles are read
 * anew at each call.
 */
#include "engine/core/Ref.h"
#include "game/interface/panels/UIManager.h"
#include "game/simulation/hub/GameManager.h"

namespace brew {

namespace {

// The field of the panels behind the hub, or nullptr.
template <class T>
T* UnderPanels(const GameManager* hub, engine::Ref<T> UIManager::*field) {
  // A null hub and a missing UIManager both arrive here as nullptr, so one test covers them.
  const UIManager* ui = PanelsOf(hub);
  // The parentheses are needed: .get() binds tighter than ->* and would otherwise apply to the
  // member pointer.
  return ui != nullptr ? (ui->*field).get() : nullptr;
}

}  // namespace

ShopManager* ShopOf(const GameManager* hub) { return hub != nullptr ? hub->shopManager.get() : nullptr; }
PeopleManager* PeopleOf(const GameManager* hub) {
  return hub != nullptr ? hub->peopleManager.get() : nullptr;
}
Witch* WitchOf(const GameManager* hub) { return hub != nullptr ? hub->witch.get() : nullptr; }
Mole* MoleOf(const GameManager* hub) { return hub != nullptr ? hub->mole.get() : nullptr; }
ProductManager* ProductsOf(const GameManager* hub) {
  return hub != nullptr ? hub->productManager.get() : nullptr;
}
PanScreen* PanOf(const GameManager* hub) { return hub != nullptr ? hub->panCamera.get() : nullptr; }
Tutorial* TutorialOf(const GameManager* hub) { return hub != nullptr ? hub->tut.get() : nullptr; }
Database* DatabaseOf(const GameManager* hub) { return hub != nullptr ? hub->database.get() : nullptr; }
SoundManager* SoundOf(const GameManager* hub) { return hub != nullptr ? hub->sound.get() : nullptr; }
UIManager* PanelsOf(const GameManager* hub) { return hub != nullptr ? hub->uiManager.get() : nullptr; }
CashierUI* RegisterOf(const GameManager* hub) { return UnderPanels(hub, &UIManager::cashierUI); }
MoneyUI* WalletOf(const GameManager* hub) { return UnderPanels(hub, &UIManager::moneyUI); }
CatalogBox* CatalogOf(const GameManager* hub) { return UnderPanels(hub, &UIManager::catalog); }
BrochureUI* BrochureOf(const GameManager* hub) { return UnderPanels(hub, &UIManager::brochure); }
AlertBox* AlertOf(const GameManager* hub) { return UnderPanels(hub, &UIManager::alert); }
StorageManager* ChestOf(const GameManager* hub) { return UnderPanels(hub, &UIManager::storage); }
PlantUI* PlantPanelOf(const GameManager* hub) { return UnderPanels(hub, &UIManager::plantUI); }

}  // namespace brew
