#pragma once
// UpgradeManager: the registry of spots on the object "Scene". It replays the saved layout onto the
// spots at start, places the object of an unlock, upgrades the bottle rack and applies a theme.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/state/OrderedMap.h"

namespace brew {

class BottleSpot;
class Database;
class GameManager;
class SaveManager;
class ThemeBox;
class UpgradedSpot;

class UpgradeManager : public engine::Component {
 public:
  // Every spot by its scene object's name, in the order found.
  OrderedMap<std::string, engine::Ref<UpgradedSpot>> uSpots;
  engine::Ref<ThemeBox> theme;
  engine::Ref<GameManager> gm;
  engine::Ref<Database> db;
  engine::Ref<SaveManager> save;

  // Replays the layout (unlockedSpot of the save record) onto the spots, in its order, without effect.
  void Init();
  // Places the item named objName on the spot named key, then its reveal when fx; returns the spot.
  // objName "" does nothing and gives nullptr; so does a name that is not a registered spot or item
  // (logged).
  UpgradedSpot* AddObject(const std::string& key, const std::string& objName, bool fx);
  // Upgrades the rack on the spot "BottleSpot" and returns it (nullptr, logged, when it is missing).
  BottleSpot* UpgradeBottle();
  // Applies theme ind (counted from 1) to the spots and the layout; plays "gem" when sound.
  // Nothing happens when ind is the current theme, or an index outside the chooser's authored themes
  // (logged), so a theme is never half applied.
  void ChangeTheme(int ind, bool sound);

 protected:
  // Registers every active object tagged "UpgradedSpot" under its name.
  void Awake() override;

 private:
  [[nodiscard]] UpgradedSpot* Spot(const std::string& key) const;
};

}  // namespace brew
