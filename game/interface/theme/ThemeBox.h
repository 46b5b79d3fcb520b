#pragma once
// ThemeBox: the theme chooser, reached once the catalog is done. One ThemeItem button per theme;
// choosing one restyles the shop (UpgradeManager::ChangeTheme), marks the button with its sign and
// switches the music to the theme's track. It also holds the themes' objects that the restyling
// reads. It opens with the panel pop-in, after moving the camera to the shop.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/state/AuthoredData.h"
#include "game/state/OrderedMap.h"

namespace brew {

class GameManager;
class SaveManager;
class ThemeItem;

class ThemeBox : public engine::Component {
 public:
  // For each spot name ("TableSpot" standing for TableSpot1 to TableSpot12) the object of that spot in
  // each theme, indexed by the theme index minus 1; null empties the spot. Authored in
  // content/themes.json (Database.themes, which the scene assembly hands over).
  OrderedMap<std::string, std::vector<std::shared_ptr<const ItemData>>> themes;
  engine::Ref<GameManager> gm;
  engine::Ref<SaveManager> save;
  engine::Ref<engine::Transform> bg;  // "Box"
  engine::Ref<ThemeItem> curItem;     // the button that shows the sign
  std::vector<engine::Ref<ThemeItem>> all;

  // The number of themes every spot's list has an object for (0 without lists): the indices 1 to
  // ThemeCount() are the authored themes.
  [[nodiscard]] int ThemeCount() const;
  [[nodiscard]] bool IsTheme(int ind) const { return ind >= 1 && ind <= ThemeCount(); }
  // The music of a theme: "mystic" for 5 and 6, "halloween" for 7, "christmas" for 8, else "normal".
  [[nodiscard]] static std::string TrackOf(int ind);

  // Opens the chooser; the first time it marks the stored theme's button.
  void Show();
  // Closes it; camera panning on when the hub is known.
  void Hide();
  // Chooses the button's theme: the sign moves to it, the shop is restyled unless it already wears
  // that theme, and the theme's music plays unless it already does. The marked button does nothing.
  void ChangeTheme(ThemeItem& item);
  // Restyles and sets the music for a theme index, leaving the signs. An index that is not a theme
  // changes nothing.
  void ChangeTheme(int ind);

 protected:
  void Awake() override;

 private:
  void Fetch();
  void Restyle(int ind) const;
  void PlayMusicOf(int ind) const;
};

}  // namespace brew
