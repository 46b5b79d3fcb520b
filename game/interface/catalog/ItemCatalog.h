#pragma once
// ItemCatalog: one entry of the catalog, with its picture, texts, price and gem threshold and a buy
// button that is enabled while the balances reach them.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/state/AuthoredData.h"

namespace brew {

class CatalogBox;
class LanguageSelector;

class ItemCatalog : public engine::Component {
 public:
  engine::Ref<engine::Image> image;
  engine::Ref<engine::Text> coinText;
  engine::Ref<engine::Text> gemText;
  engine::Ref<LanguageSelector> titleText;
  engine::Ref<LanguageSelector> descText;
  engine::Ref<LanguageSelector> buyText;
  engine::Ref<engine::Button> buyBtn;
  engine::Ref<CatalogBox> catalog;
  UnlockData data;

  // The picture, the price texts in "N0", then the texts of the current language.
  void SetData();
  // Title, description and buy label in the current language ("EN" without a save manager).
  void ApplyLanguage();
  // Whether the balances reach the price and the gem threshold; the buy button follows.
  bool CheckAvailable(int coin, int gem);
  // The buy button's tap.
  void Buy();

  // The buy label of a language; "" for a code the game does not know (the template's label stays).
  [[nodiscard]] static std::string BuyLabel(const std::string& lang);
  // The description shown for a language: the entry's own for the register and theme entries, its
  // item's for the others.
  [[nodiscard]] const DescriptionData* Description(const std::string& lang) const;
};

}  // namespace brew
