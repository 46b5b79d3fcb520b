#pragma once
// CatalogBox: the catalog of unlocks. It lists at most five entries at a time, the next ones of the
// authored order that are not bought yet, with buy buttons enabled while the shown balances reach an
// entry's price and gem threshold. A purchase pays the price and hands the entry to the hub's unlock
// sequence, which asks the catalog to refill its list. When everything is bought the catalog button
// gives way to the theme button.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "game/state/AuthoredData.h"
#include "game/state/OrderedMap.h"

namespace brew {

class GameManager;
class ItemCatalog;
class LanguageSelector;
class SaveManager;

class CatalogBox : public engine::Component {
 public:
  static constexpr std::size_t kListed = 5;

  engine::Ref<LanguageSelector> text;          // the title
  engine::Ref<engine::RectTransform> content;  // the entries' container
  std::string itemPrefab;                      // the entry's template
  engine::Ref<engine::GameObject> alert;       // the catalog button's badge
  engine::Ref<engine::GameObject> catalogButton;
  engine::Ref<engine::GameObject> themeButton;
  engine::Ref<engine::Transform> bg;            // the frame "Box"
  std::vector<engine::Ref<ItemCatalog>> items;  // the listed entries, in display order
  engine::Ref<GameManager> gm;
  engine::Ref<SaveManager> save;
  OrderedMap<std::string, UnlockData> catalog;  // every entry by its name
  std::vector<std::string> unlockDB;            // the authored order
  int curentI = 0;                              // the next index of unlockDB to consider

  // After the save has loaded: takes the authored catalog, fills the list, sets badge and buttons.
  void Init();
  // Fills the list up to five entries from the cursor on, passing over bought and listed names.
  void CalculateCatalog();
  // The badge (the first affordable entry shows it; the pass stops there), the catalog and theme buttons.
  void CheckAvailableBuying();
  // Nothing is left to list: everything has been bought.
  [[nodiscard]] bool AllBought() const { return items.empty(); }
  // The catalog button: the title in the current language, every buy button set, the panel pops in.
  void Show();
  // Closes the panel with camera panning on; refused while the tutorial runs.
  void Hide();
  // Buys the entry: its price leaves the wallet and the hub applies it. An entry that is bought
  // already, or that the shown balances no longer reach, is refused without charging.
  void BuyItem(ItemCatalog* item);

  // The catalog's title in a language.
  [[nodiscard]] static std::string Title(const std::string& lang);

 protected:
  void Awake() override;

 private:
  [[nodiscard]] bool Bought(const std::string& name) const;
  [[nodiscard]] bool Listed(const std::string& name) const;
  void Remove(ItemCatalog* item);

  engine::Tween finger_;  // the tutorial finger's pending placement
};

}  // namespace brew
