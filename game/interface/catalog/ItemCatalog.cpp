/*
 * Fills a catalog entry's widgets from its data and passes a tap on the buy button to the owning
 * box. SetData writes the picture and prices and ends in ApplyLanguage, which can also run alone
 * when only the language has changed. Each widget reference is tested before use, so an entry that
 * lacks one still fills the rest.
 */
#include "game/interface/catalog/ItemCatalog.h"

#include "game/interface/catalog/CatalogBox.h"
#include "game/interface/language/LanguageSelector.h"
#include "game/simulation/money/NumberFormat.h"
#include "game/state/SaveManager.h"

namespace brew {

namespace {

bool OwnTexts(NameList::UnlockType type) {
  return type == NameList::UnlockType::Cashier || type == NameList::UnlockType::Theme;
}

// Returns the address of one of its arguments, so they must outlive the result; here they are
// fields of the entry or its item. For an unlisted code the null result makes ApplyLanguage leave
// title and description as they are.
const DescriptionData* ByCode(const std::string& lang, const DescriptionData& th, const DescriptionData& en,
                              const DescriptionData& es, const DescriptionData& fr) {
  if (lang == "TH") return &th;
  if (lang == "EN") return &en;
  if (lang == "ES") return &es;
  if (lang == "FR") return &fr;
  return nullptr;
}

}  // namespace

void ItemCatalog::SetData() {
  if (engine::Image* picture = image.get()) {
    // Description makes the same choice, null item included, so picture and words come from one
    // source.
    const bool own = OwnTexts(data.upgradeType) || data.item == nullptr;
    picture->sprite = own ? data.image : data.item->image;
  }
  if (engine::Text* t = coinText.get()) t->text = FormatN0(data.coin);
  if (engine::Text* t = gemText.get()) t->text = FormatN0(data.gem);
  ApplyLanguage();
}

const DescriptionData* ItemCatalog::Description(const std::string& lang) const {
  if (OwnTexts(data.upgradeType) || data.item == nullptr)
    return ByCode(lang, data.TH, data.EN, data.ES, data.FR);
  const ItemData& item = *data.item;
  return ByCode(lang, item.TH, item.EN, item.ES, item.FR);
}

std::string ItemCatalog::BuyLabel(const std::string& lang) {
  if (lang == "EN") return "Buy";
  if (lang == "ES") return "Comprar";
  if (lang == "FR") return "Acheter";
  if (lang == "TH") return "ซื้อ";
  return {};
}

void ItemCatalog::ApplyLanguage() {
  const SaveManager* manager = SaveManager::Ins.get();
  const std::string lang = manager != nullptr ? manager->lang : std::string("EN");
  if (const DescriptionData* words = Description(lang)) {
    if (LanguageSelector* t = titleText.get()) t->SetText(words->name);
    if (LanguageSelector* t = descText.get()) t->SetText(words->desc);
  }
  const std::string label = BuyLabel(lang);
  if (LanguageSelector* t = buyText.get(); t != nullptr && !label.empty()) t->SetText(label);
}

bool ItemCatalog::CheckAvailable(int coin, int gem) {
  // Both bounds are inclusive and must hold together: at price 100 and threshold 5, balances of
  // 100 and 5 enable the button, 100 and 4 do not.
  const bool affordable = coin >= data.coin && gem >= data.gem;
  if (engine::Button* button = buyBtn.get()) button->interactable = affordable;
  return affordable;
}

void ItemCatalog::Buy() {
  if (CatalogBox* owner = catalog.get()) owner->BuyItem(this);
}

}  // namespace brew
