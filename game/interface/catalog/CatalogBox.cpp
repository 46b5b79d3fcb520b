/*
 * Offers a short list of things to unlock, in the authored order, and carries out their purchase.
 * CalculateCatalog fills the list up to kListed entries, and CheckAvailableBuying then sets the
 * alert and the buttons from the balances. BuyItem checks an entry again, removes it, charges the
 * coins and hands the unlock to the hub. While the hub has a tutorial, only the first entry can be
 * bought and Hide does nothing. Init must come first, since it fetches the hub, the save and the
 * data the rest works on.
 */
#include "game/interface/catalog/CatalogBox.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "game/interface/catalog/ItemCatalog.h"
#include "game/interface/language/LanguageSelector.h"
#include "game/interface/language/Words.h"
#include "game/interface/panels/PanelPopIn.h"
#include "game/interface/tutorial/Tutorial.h"
#include "game/simulation/hub/GameManager.h"
#include "game/simulation/money/MoneyUI.h"
#include "game/simulation/services/SoundManager.h"
#include "game/state/Database.h"
#include "game/state/SaveData.h"
#include "game/state/SaveManager.h"

namespace brew {

namespace {

void SetShown(const engine::Ref<engine::GameObject>& o, bool shown) {
  if (engine::GameObject* g = o.get()) g->SetActive(shown);
}

}  // namespace

void CatalogBox::Awake() {
  if (engine::Transform* box = transform()->Find("Box")) bg = box;
  gameObject()->SetActive(false);
}

// The list is filled before the availability check, which reads it to set the alert and to choose
// between the catalog and theme buttons.
void CatalogBox::Init() {
  gm = GameManager::Ins;
  save = SaveManager::Ins;
  if (const Database* db = DatabaseOf(gm)) {
    catalog = db->catalog;
    unlockDB = db->unlock;
  }
  CalculateCatalog();
  CheckAvailableBuying();
}

bool CatalogBox::Bought(const std::string& name) const {
  const SaveData* data = RecordOf(save);
  return data != nullptr &&
         std::find(data->unlocked.begin(), data->unlocked.end(), name) != data->unlocked.end();
}

bool CatalogBox::Listed(const std::string& name) const {
  return std::any_of(items.begin(), items.end(), [&name](const engine::Ref<ItemCatalog>& i) {
    const ItemCatalog* item = i.get();
    return item != nullptr && item->data.name == name;
  });
}

// curentI is a cursor into the unlock order that only moves forward, so a later call resumes where
// the last one stopped. With room for two and the order A, B, A, C, where B is bought, the list
// becomes A and C: B is passed over as bought, the second A as listed.
void CatalogBox::CalculateCatalog() {
  if (items.size() >= kListed) return;
  while (curentI >= 0 && static_cast<std::size_t>(curentI) < unlockDB.size()) {
    const std::string name = unlockDB[static_cast<std::size_t>(curentI)];
    // Moved on before the checks, so that every continue below passes to the next name instead of
    // looping on the same one.
    ++curentI;
    // A name named twice by the order, or bought already, is passed over: it cannot be bought again.
    if (Bought(name) || Listed(name)) continue;
    const UnlockData* record = catalog.Find(name);
    if (record == nullptr) {
      engine::Log::Error("CatalogBox: no catalog entry \"" + name + "\"");
      continue;
    }
    engine::GameObject* made = scene().Instantiate(itemPrefab, content.get());
    made->name = name;
    auto* item = made->GetComponent<ItemCatalog>();
    if (item == nullptr) {
      scene().Destroy(made);
      continue;
    }
    item->catalog = this;
    // The data must be in place before SetData, and before the entry joins the list, where Listed
    // compares its name.
    item->data = *record;
    item->SetData();
    items.emplace_back(item);
    if (items.size() >= kListed) break;
  }
}

// The alert is lit when at least one entry can be bought. The loop stops at the first such entry,
// so later ones are not checked here; Show checks them all when the panel opens.
void CatalogBox::CheckAvailableBuying() {
  SetShown(alert, false);
  if (const SaveData* data = RecordOf(save)) {
    for (const engine::Ref<ItemCatalog>& i : items) {
      ItemCatalog* item = i.get();
      if (item != nullptr && item->CheckAvailable(data->money, data->gem)) {
        SetShown(alert, true);
        break;
      }
    }
  }
  // Comes after the CheckAvailable calls, so that the tutorial has the last word on which buy
  // buttons can be pressed.
  KeepToTutorialEntry();
  // Exactly one of the two conditions holds: the catalog button while something is listed, the
  // theme button once the list is empty.
  SetShown(catalogButton, !items.empty());
  SetShown(themeButton, items.empty());
}

std::string CatalogBox::Title(const std::string& lang) {
  return Words{"~ แคตตาล็อก ~", "~ Catálogo ~", "~ Catalogue ~", "~ Catalog ~"}.In(lang);
}

void CatalogBox::Show() {
  // Before Init the save reference is unset, so the title takes its language from the global save
  // manager; with neither, the language is empty.
  const SaveManager* manager = save ? save.get() : SaveManager::Ins.get();
  if (LanguageSelector* t = text.get()) t->SetText(Title(manager != nullptr ? manager->lang : std::string()));
  if (const SaveData* data = RecordOf(save)) {
    for (const engine::Ref<ItemCatalog>& i : items)
      if (ItemCatalog* item = i.get()) item->CheckAvailable(data->money, data->gem);
  }
  KeepToTutorialEntry();
  const GameManager* hub = HubOf(gm);
  SetPanning(hub, false);
  PopIn(gameObject(), bg.get(), SoundOf(hub));
  if (hub != nullptr && hub->tut) {
    // Reopening within the 0.35 seconds would otherwise leave two calls pending.
    finger_.Kill();
    finger_ = engine::Tweens::DelayedCall(this, 0.35F, [this] {
      // Hub, tutorial and first entry are looked up again when the call runs, since they may have
      // changed or gone during the delay. The button's position is also read then, not when the
      // panel starts to open.
      const GameManager* now = HubOf(gm);
      Tutorial* tutorial = now != nullptr ? now->tut.get() : nullptr;
      const ItemCatalog* first = items.empty() ? nullptr : items.front().get();
      const engine::Button* button = first != nullptr ? first->buyBtn.get() : nullptr;
      if (tutorial == nullptr || button == nullptr) return;
      const engine::Vector3 at = button->transform()->position();
      tutorial->ShowFingerBuyButton(at.x, at.y);
    });
  }
}

void CatalogBox::Hide() {
  const GameManager* hub = HubOf(gm);
  // The panel cannot be closed this way during the tutorial, which keeps the player on the
  // purchase.
  if (hub != nullptr && hub->tut) return;
  gameObject()->SetActive(false);
  if (hub != nullptr) SetPanning(hub, true);
}

// The entry must not be null, and nothing may be read from it afterwards. It leaves the list
// before it is destroyed, so the list holds no reference to a destroyed entry.
void CatalogBox::Remove(ItemCatalog* item) {
  items.erase(std::remove_if(items.begin(), items.end(),
                             [item](const engine::Ref<ItemCatalog>& i) { return i.get() == item; }),
              items.end());
  scene().Destroy(item->gameObject());
}

// Entries are compared by identity, not by name. Without a hub or a tutorial nothing is refused;
// with a tutorial and an empty list, any entry is.
bool CatalogBox::TutorialRefuses(const ItemCatalog* item) const {
  const GameManager* hub = HubOf(gm);
  return hub != nullptr && hub->tut && (items.empty() || items.front().get() != item);
}

void CatalogBox::KeepToTutorialEntry() const {
  for (const engine::Ref<ItemCatalog>& i : items) {
    const ItemCatalog* item = i.get();
    engine::Button* button = item != nullptr ? item->buyBtn.get() : nullptr;
    if (button != nullptr && TutorialRefuses(item)) button->interactable = false;
  }
}

// Everything is checked before anything changes: the record and the hub must exist, the tutorial
// must allow the entry, it must not be bought already and the balances must suffice. A call that
// fails one of these charges nothing.
void CatalogBox::BuyItem(ItemCatalog* item) {
  if (item == nullptr) return;
  SaveData* data = RecordOf(save);
  GameManager* hub = HubOf(gm);
  if (data == nullptr || hub == nullptr || TutorialRefuses(item)) return;
  if (Bought(item->data.name)) {
    // Bought already: nothing is charged and the entry gives its place to the next one.
    Remove(item);
    CalculateCatalog();
    CheckAvailableBuying();
    return;
  }
  // The balances may have fallen since the buttons were set (the mole and the plots spend too).
  if (!item->CheckAvailable(data->money, data->gem)) {
    CheckAvailableBuying();
    return;
  }
  if (Tutorial* tutorial = hub->tut.get()) tutorial->HideFinger();
  // A copy, because Remove destroys the entry that holds the data, while the price and the unlock
  // are still needed below.
  const UnlockData bought = item->data;
  Remove(item);
  // moneyTmp is lowered here in both cases, but money is handled by one branch only: the wallet
  // when there is one, else directly. For a price of 300, money 1000 becomes 700 in the direct
  // branch; doing both would charge twice.
  data->moneyTmp -= bought.coin;
  if (MoneyUI* wallet = WalletOf(hub)) {
    wallet->AddMoney(-bought.coin);
  } else {
    data->money -= bought.coin;
  }
  hub->UnlockObject(bought);
  // Runs after the payment, so the alert and the buttons reflect the lowered balance.
  CheckAvailableBuying();
  if (SoundManager* s = SoundOf(hub)) s->PlaySFX("purchase", 1);
  // Closed directly, because Hide would refuse during the tutorial, when the purchase has to close
  // the panel too.
  gameObject()->SetActive(false);
}

}  // namespace brew
