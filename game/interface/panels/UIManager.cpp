/*
 * Drives the panels as a group and moves the camera between the rooms. Awake hides the notices,
 * Start takes the hub and save references and closes the panels, and Init then sets the panels up
 * in a fixed order. The flag _init, set at the end of Init, tells HideAll that the start-up is
 * over. The save and share notices each close through their own delayed call.
 */
#include "game/interface/panels/UIManager.h"

#include <string>

#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "game/interface/books/CustomerBox.h"
#include "game/interface/books/RecipeBox.h"
#include "game/interface/catalog/CatalogBox.h"
#include "game/interface/language/LanguageSelector.h"
#include "game/interface/panels/AlertBox.h"
#include "game/interface/panels/PanelTexts.h"
#include "game/interface/screen/PanScreen.h"
#include "game/interface/tutorial/Tutorial.h"
#include "game/simulation/apothecary/BottleUI.h"
#include "game/simulation/characters/Witch.h"
#include "game/simulation/customers/BrochureUI.h"
#include "game/simulation/greenhouse/PlantUI.h"
#include "game/simulation/hub/GameManager.h"
#include "game/simulation/money/CashierUI.h"
#include "game/simulation/money/MoneyUI.h"
#include "game/simulation/services/SoundManager.h"
#include "game/simulation/shop/ShopManager.h"
#include "game/simulation/storage/StorageManager.h"
#include "game/state/SaveManager.h"

namespace brew {

namespace {

// An unset reference is skipped, so callers pass objects without testing them.
void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (engine::GameObject* o = object.get()) o->SetActive(shown);
}

}  // namespace

void UIManager::Awake() {
  SetShown(alertPlant, false);
  SetShown(block, false);
  SetShown(saveBox, false);
  SetShown(shareBox, false);
}

void UIManager::Start() {
  gm = GameManager::Ins;
  save = SaveManager::Ins;
  // Collects no table coins unless Init has already run, because _init is still false.
  HideAll();
}

void UIManager::Init() {
  Step(moneyUI, "MoneyUI", [](MoneyUI& wallet) { wallet.Init(); });
  Step(storage, "StorageManager", [](StorageManager& chest) { chest.Init(); });
  Step(alert, "AlertBox", [](AlertBox& box) { box.Init(); });
  Step(cashierUI, "CashierUI", [](CashierUI& cashier) { cashier.Init(); });
  Step(catalog, "CatalogBox", [](CatalogBox& book) { book.Init(); });
  // The brochure's first-frame step once more, whether or not it has had its first frame.
  Step(brochure, "BrochureUI", [](BrochureUI& b) { b.Start(); });
  Step(recipe, "RecipeBox", [](RecipeBox& book) { book.CheckAvailable(); });
  Step(customer, "CustomerBox", [](CustomerBox& album) { album.Init(); });
  SetShown(panelObj, false);
  Report("panelObj");
  // Set after the last step, so a HideAll reached from one of the steps above does not yet collect
  // the coins.
  _init = true;
}

// Leaves the brochure, recipe and customer boxes alone, as well as the save and share notices.
void UIManager::HideAll() {
  Step(plantUI, "PlantUI", [](PlantUI& plot) { plot.Hide(); });
  Step(cashierUI, "CashierUI", [](CashierUI& cashier) { cashier.Hide(); });
  Step(bottleUI, "BottleUI", [](BottleUI& bottles) { bottles.Hide(); });
  // The alert keeps its stored action, but OnOK ignores a closed box, so the action cannot run
  // from there while the box stays hidden.
  Step(alert, "AlertBox", [](AlertBox& box) { box.Hide(); });
  // The table coins go to the register only after the start-up and outside the tutorial.
  const GameManager* hub = gm.get();
  // The witch must also stand at the counter; "coins" is reported only when the collection really
  // ran.
  if (_init && hub != nullptr && !hub->tut) {
    const Witch* witch = hub->witch.get();
    ShopManager* shop = hub->shopManager.get();
    if (witch != nullptr && shop != nullptr && witch->IsAtCounter()) {
      shop->CheckCoinsOnTable();
      Report("coins");
    }
  }
  Step(storage, "StorageManager", [](StorageManager& chest) { chest.Show(false); });
  // The catalog refuses to close while the tutorial runs, so it can still be open after HideAll.
  Step(catalog, "CatalogBox", [](CatalogBox& book) { book.Hide(); });
}

void UIManager::Report(const char* step) const {
  if (stepProbe) stepProbe(step);
}

void UIManager::AlertPlant(bool shown) { SetShown(alertPlant, shown); }

void UIManager::ShowPanel(bool shown) { SetShown(panel, shown); }

// The panel is hidden before the snapshot is requested, and nothing here shows it again;
// ShowPanel(true) does that.
void UIManager::SnapAndShare() {
  SetShown(panel, false);
  if (GameManager* hub = GameManager::Ins.get()) hub->SnapShot();
}

void UIManager::SharedNotice(ShareNoticeKind kind) {
  const SaveManager* manager = save.get();
  if (LanguageSelector* text = shareText.get())
    text->SetText(ShareNotice(kind, manager != nullptr ? manager->lang : std::string()));
  SetShown(shareBox, true);
  // Without the kill, the timer of an earlier notice would hide this one before its time is up.
  _shareClose.Kill();
  _shareClose = engine::Tweens::DelayedCall(this, kShareNoticeSeconds, [this] { SetShown(shareBox, false); });
}

void UIManager::SavedGame() {
  SetShown(block, false);
  const SaveManager* manager = save.get();
  if (LanguageSelector* text = saveText.get())
    text->SetText(SavedNotice(manager != nullptr ? manager->lang : std::string()));
  SetShown(saveBox, true);
  // A second save during the notice gives its own notice its whole time.
  _noticeClose.Kill();
  // The time scale is set to 1 when the notice closes, not when it opens. If a second call comes 1
  // s after the first, the first timer is dropped and both the reset and the closing happen at 2.5
  // s on the tween clock.
  _noticeClose = engine::Tweens::DelayedCall(this, 1.5F, [this] {
    engine::Time::timeScale = 1;
    SetShown(saveBox, false);
  });
}

namespace {

// Looks the sound service up through the hub at each tap and stays silent when there is none.
void Click(const GameManager* gm) {
  if (SoundManager* s = SoundOf(gm)) s->PlaySFX("click", 1);
}

}  // namespace

void UIManager::ChooseShop() {
  const GameManager* hub = gm.get();
  if (PanScreen* pan = PanOf(hub)) {
    // The rig is reached through the hub, so finding one means hub is set and can be read without
    // its own test.
    if (hub->tut)
      pan->SetZeroPosition();
    else
      pan->SetToShop();
  }
  // The tap advances the tutorial only at step 10; at other steps it just moves the camera and
  // clicks.
  if (Tutorial* t = TutorialOf(hub))
    if (t->nStep == 10) t->Step11();
  Click(hub);
}

// Unlike ChooseShop, this and ChoosePlant have no tutorial branch: the camera move is the same in
// and out of it, and the click sounds even without a rig.
void UIManager::ChoosePot() {
  if (PanScreen* pan = PanOf(gm.get())) pan->SetToPot();
  Click(gm.get());
}

void UIManager::ChoosePlant() {
  if (PanScreen* pan = PanOf(gm.get())) pan->SetToPlant();
  Click(gm.get());
}

}  // namespace brew
