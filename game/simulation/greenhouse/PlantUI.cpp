/*
 * Runs the plot panel from tap to payment. Show binds a plot, works out both prices and places the
 * panel, which LateUpdate then keeps over the plot. Plant hands the sowing to the witch and closes
 * the panel, and SowPaid charges when she is done. Upgrade charges at once, hides the panel behind
 * the level-up box and comes back through Show. All payments, the mole's included, go through
 * Charge.
 */
#include "game/simulation/greenhouse/PlantUI.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/interface/catalog/CatalogBox.h"
#include "game/interface/panels/PanelTexts.h"
#include "game/interface/panels/UIManager.h"
#include "game/interface/panels/UnlockBox.h"
#include "game/interface/tutorial/Tutorial.h"
#include "game/simulation/characters/Mole.h"
#include "game/simulation/characters/Witch.h"
#include "game/simulation/hub/GameManager.h"
#include "game/simulation/money/MoneyUI.h"
#include "game/simulation/money/NumberFormat.h"
#include "game/simulation/money/ScreenPlacement.h"
#include "game/simulation/services/SoundManager.h"
#include "game/simulation/spots/PlantSpot.h"
#include "game/state/Database.h"
#include "game/state/SaveData.h"
#include "game/state/SaveManager.h"

namespace brew {

namespace {

constexpr int kTutorialPanelStep = 6;
constexpr int kTutorialPlantStep = 7;

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
  if (engine::Text* t = text.get()) t->text = value;
}

// Only x changes; the button keeps the height it was laid out at.
void SetButtonX(const engine::Ref<engine::Button>& button, float x) {
  const engine::Button* b = button.get();
  auto* rect = b != nullptr ? dynamic_cast<engine::RectTransform*>(b->transform()) : nullptr;
  if (rect != nullptr) rect->SetAnchoredPosition({x, rect->anchoredPosition().y});
}

void PlaySound(const char* name) {
  if (SoundManager* s = SoundManager::Ins.get()) s->PlaySFX(name, 1);
}

}  // namespace

// Level 1 costs 5, level 2 costs 10, and from level 3 on the price stays at 15.
int PlantUI::PlantPrice(int level) { return std::min(level * kPlantPricePerLevel, kMaxPlantPrice); }

void PlantUI::Services() {
  Fill(gm, GameManager::Ins);
  Fill(save, SaveManager::Ins);
}

void PlantUI::Show(PlantSpot* spot) {
  if (spot == nullptr) return;
  Services();
  mul = CanvasMultiplyScale();
  plantspot = spot;
  const GameManager* hub = gm.get();
  const Database* db = DatabaseOf(hub);
  const int level = spot->Level();
  pricePlant = PlantPrice(level);
  if (engine::Button* plant = plantBtn.get()) plant->interactable = spot->GrowStep() == PlantSpot::kUnplanted;
  SetText(plantPrice, FormatN0(pricePlant));
  const int kinds = db != nullptr ? static_cast<int>(db->tree.size()) : 0;
  engine::Button* upgrade = upgradeBtn.get();
  // The tree table has one row for each level, so its size is the highest level. With 4 rows a
  // level 3 plot can be upgraded for 750, while at level 4 the button goes and Plant moves to the
  // centre.
  if (level < kinds) {
    priceUpgrade = level * kUpgradePrice;
    SetButtonX(plantBtn, kPlantButtonBesideX);
    const SaveData* record = RecordOf(save);
    if (upgrade != nullptr) {
      upgrade->interactable = record != nullptr && record->money >= priceUpgrade;
      // Undoes the disabling done further down during the tutorial, which would otherwise last
      // into later openings.
      upgrade->SetEnabled(true);
      upgrade->gameObject()->SetActive(true);
    }
    SetText(upgradePrice, FormatN0(priceUpgrade));
  } else {
    if (upgrade != nullptr) upgrade->gameObject()->SetActive(false);
    SetButtonX(plantBtn, 0);
  }
  spot->UpdateLevel();
  const SaveManager* manager = save.get();
  const std::string lang = manager != nullptr ? manager->lang : std::string();
  SetText(plantTxt, PlantLabel(lang));
  SetText(upgradeTxt, UpgradeLabel(lang));
  // Has to come before the tutorial step below, which reads the button's world position from the
  // placed panel.
  Place();
  gameObject()->SetActive(true);
  if (Tutorial* tut = TutorialOf(hub); tut != nullptr && tut->nStep == kTutorialPanelStep) {
    if (upgrade != nullptr) upgrade->SetEnabled(false);
    const engine::Button* plant = plantBtn.get();
    const engine::Vector3 p = plant != nullptr ? WorldPositionOf(plant->transform()) : engine::Vector3{};
    tut->Step7(p.x, p.y);
  }
}

void PlantUI::Hide() {
  gameObject()->SetActive(false);
  // Without a plot LateUpdate stops placing the panel, and the button handlers return at once.
  plantspot.reset();
}

void PlantUI::Plant() {
  PlantSpot* spot = plantspot.get();
  if (spot == nullptr) return;
  Services();
  const GameManager* hub = gm.get();
  if (Tutorial* tut = TutorialOf(hub); tut != nullptr && tut->nStep == kTutorialPlantStep) tut->HideFinger();
  // Copied now, because the sowing ends later, when the panel may already show another plot with
  // another price.
  const int price = pricePlant;
  Witch* witch = WitchOf(hub);
  // A busy witch gets no order: nothing is sown or charged, yet the panel still closes. Without a
  // witch the plot is sown at once.
  if (witch != nullptr && !witch->_action) {
    // The callback holds refs and not plain pointers, as the panel or the plot may be gone by the
    // time it runs; SowPaid then gets null and charges nothing.
    witch->Seeding([panel = engine::Ref<PlantUI>(this), plot = engine::Ref<PlantSpot>(spot), price] {
      if (PlantUI* p = panel.get()) p->SowPaid(plot.get(), price);
    });
  } else if (witch == nullptr) {
    SowPaid(spot, price);
  }
  Hide();
}

void PlantUI::SowPaid(PlantSpot* spot, int price) {
  // The plot is paid for only when it is really sown: still unplanted, and not taken by the mole.
  if (spot == nullptr || !spot->CanBeSown()) return;
  const GameManager* hub = gm.get();
  const Mole* mole = MoleOf(hub);
  if (mole != nullptr && mole->selectedPlot.get() == spot) return;
  Charge(price);
  PlaySound("purchase");
  spot->Seeding();
}

void PlantUI::Charge(int price) {
  Services();
  if (SaveData* record = RecordOf(save)) record->moneyTmp -= price;
  const GameManager* hub = gm.get();
  if (MoneyUI* wallet = WalletOf(hub)) wallet->AddMoney(-price);
  // Comes after the money has changed, so that the catalog checks against the new amount.
  if (CatalogBox* catalog = CatalogOf(hub)) catalog->CheckAvailableBuying();
}

void PlantUI::Upgrade() {
  PlantSpot* spot = plantspot.get();
  if (spot == nullptr || !spot->data) return;
  Services();
  const GameManager* hub = gm.get();
  const Database* db = DatabaseOf(hub);
  const int kinds = db != nullptr ? static_cast<int>(db->tree.size()) : 0;
  if (spot->data->level >= kinds) return;
  ++spot->data->level;
  // The price was set by Show for the old level, so going from level 1 to 2 costs 250, not 500.
  Charge(priceUpgrade);
  PlaySound("purchase");
  const UIManager* ui = hub->uiManager.get();
  UnlockBox* box = ui != nullptr ? ui->unlockBox.get() : nullptr;
  // Levels count from 1 and rows from 0: reaching level 2 shows the image of row 1. The check
  // against kinds above keeps the index inside the table.
  const auto& kind = db->tree[static_cast<std::size_t>(spot->data->level - 1)];
  // Not Hide, which would forget the plot that showUnlockComplete needs to open the panel again.
  gameObject()->SetActive(false);
  if (box != nullptr) {
    box->Show(kind ? kind->image : std::string(), this, [this] { showUnlockComplete(); });
  } else {
    showUnlockComplete();
  }
}

void PlantUI::showUnlockComplete() {
  // Going through Show works out both prices and the Upgrade button afresh for the new level.
  if (PlantSpot* spot = plantspot.get()) Show(spot);
}

// Only charges and puts the plot's finger away; it does not sow. The price comes from the plot's
// own level, because pricePlant belongs to the plot the panel was last opened for.
void PlantUI::MolePlant(PlantSpot* spot) {
  if (spot == nullptr) return;
  Services();
  if (engine::GameObject* f = spot->finger.get()) f->SetActive(false);
  Charge(PlantPrice(spot->Level()));
}

void PlantUI::LateUpdate() {
  if (!plantspot) return;
  // The factor follows the screen fitting, which a resized window changes while the panel is open.
  mul = CanvasMultiplyScale();
  Place();
}

// Does nothing without a plot, a main camera or a RectTransform, so the panel then stays where it
// was.
void PlantUI::Place() {
  const PlantSpot* spot = plantspot.get();
  const engine::Camera* camera = engine::Camera::main();
  auto* rect = dynamic_cast<engine::RectTransform*>(transform());
  if (spot == nullptr || camera == nullptr || rect == nullptr) return;
  rect->SetAnchoredPosition(CanvasPointOver(spot->WorldPosition(), mul));
}

}  // namespace brew
