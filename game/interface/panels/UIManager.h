#pragma once
// UIManager: holds every panel and overlay of the on-screen interface and runs their start-up, their
// mass hiding and the saved-game notice.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace brew {

class AlertBox;
class BottleUI;
class BrochureUI;
class CashierUI;
class CatalogBox;
class ConfirmBox;
class CustomerBox;
class GameManager;
class LanguageSelector;
class MoneyUI;
class PlantUI;
class RecipeBox;
class SaveManager;
class Setting;
class StorageManager;
class UnlockBox;

class UIManager : public engine::Component {
 public:
  engine::Ref<engine::GameObject> block;     // the input blocker
  engine::Ref<engine::GameObject> panelObj;  // the in-play interface
  engine::Ref<StorageManager> storage;
  engine::Ref<PlantUI> plantUI;
  engine::Ref<CashierUI> cashierUI;
  engine::Ref<BottleUI> bottleUI;
  engine::Ref<BrochureUI> brochure;
  engine::Ref<MoneyUI> moneyUI;
  engine::Ref<AlertBox> alert;
  engine::Ref<ConfirmBox> confirm;
  engine::Ref<CatalogBox> catalog;
  engine::Ref<UnlockBox> unlockBox;
  engine::Ref<RecipeBox> recipe;
  engine::Ref<Setting> setting;
  engine::Ref<CustomerBox> customer;
  engine::Ref<engine::GameObject> alertPlant;  // the greenhouse badge
  engine::Ref<engine::GameObject> saveBox;     // the saved-game notice
  engine::Ref<engine::GameObject> panel;       // the controls the screenshot share hides
  engine::Ref<LanguageSelector> saveText;
  engine::Ref<SaveManager> save;
  engine::Ref<GameManager> gm;

  // Panel start-up after the save has loaded.
  void Init();
  // Hides the floating panels.
  void HideAll();
  // The saved-game notice after the save button's save: the block lifts at once, game time comes back
  // when the notice closes 1.5 s later.
  void SavedGame();

  // The HUD's area buttons: the camera to the shop (to its zero position while the tutorial runs), to
  // the pot or to the greenhouse, then a click.
  void ChooseShop();
  void ChoosePot();
  void ChoosePlant();

 protected:
  void Awake() override;
  void Start() override;

 private:
  bool _init = false;  // Init has run
};

}  // namespace brew
