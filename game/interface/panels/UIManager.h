#pragma once
// UIManager: holds every panel and overlay of the on-screen interface and runs their start-up, their
// mass hiding and the saved-game notice.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "game/interface/prompts/PromptTexts.h"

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
  static constexpr float kShareNoticeSeconds = 1.5F;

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
  engine::Ref<engine::GameObject> shareBox;    // the notice after a share
  engine::Ref<LanguageSelector> shareText;
  engine::Ref<LanguageSelector> saveText;
  engine::Ref<SaveManager> save;
  engine::Ref<GameManager> gm;

  // Panel start-up after the save has loaded.
  void Init();
  // Hides the floating panels (the plot, register and bottle panels, the alert box, the storage strip
  // and the catalog); after Init and outside the tutorial it also sends the table coins to the
  // register when the witch stands at the counter. The question box, the celebration box, the books,
  // the settings and the theme chooser stay as they are.
  void HideAll();
  // The greenhouse badge on or off.
  void AlertPlant(bool shown);
  // The saved-game notice after the save button's save: the block lifts at once, game time comes back
  // when the notice closes 1.5 s later.
  void SavedGame();
  // The share button: the on-screen controls are hidden, then the hub takes the screenshot and
  // shares it.
  void SnapAndShare();
  // The on-screen controls shown or hidden (the screenshot share shows them again after the capture).
  void ShowPanel(bool shown);
  // The notice after a share, in the player's language: where the picture went, or that it could not
  // be made. It blocks nothing and closes after 1.5 s of real time.
  void SharedNotice(ShareNoticeKind kind);

  // Test probe: told the name of each step of Init and HideAll as it runs (the class whose operation
  // it calls, "coins" for the table coins, "panelObj" for hiding the in-play interface).
  std::function<void(const std::string&)> stepProbe;

  // The HUD's area buttons: the camera to the shop (to its zero position while the tutorial runs), to
  // the pot or to the greenhouse, then a click.
  void ChooseShop();
  void ChoosePot();
  void ChoosePlant();

 protected:
  void Awake() override;
  void Start() override;

 private:
  void Report(const char* step) const;
  // Runs one step on the panel a field holds, when it holds one, and reports it.
  template <class T, class F>
  void Step(const engine::Ref<T>& field, const char* name, F&& run) const {
    if (T* t = field.get()) {
      run(*t);
      Report(name);
    }
  }

  bool _init = false;          // Init has run
  engine::Tween _noticeClose;  // the saved notice's pending close
  engine::Tween _shareClose;   // the share notice's pending close
};

}  // namespace brew
