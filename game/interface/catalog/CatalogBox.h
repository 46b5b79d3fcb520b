#pragma once
// CatalogBox: the catalog of unlocks, listing the next entries the player can buy. The entries, the
// buying and the badge come with the catalog itself; until then the catalog counts as still listing
// entries and its badge check does nothing.
#include "engine/core/Component.h"

namespace brew {

class CatalogBox : public engine::Component {
 public:
  // Fills the catalog list and sets its badge and buttons (after the save has loaded).
  void Init() {}
  // Closes the catalog with camera panning on; refused while the tutorial runs.
  void Hide() {}
  // The badge, the buy buttons and the catalog and theme buttons follow the balances.
  void CheckAvailableBuying() {}
  // Whether at least one entry is listed (not everything has been bought).
  [[nodiscard]] bool ListsEntries() const { return true; }
};

}  // namespace brew
