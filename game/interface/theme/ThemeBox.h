#pragma once
// ThemeBox: the theme chooser. For now it holds the themes' objects that the theme change reads;
// the chooser's panel and buttons come with the theme chooser itself.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/state/AuthoredData.h"
#include "game/state/OrderedMap.h"

namespace brew {

class ThemeBox : public engine::Component {
 public:
  // For each spot name ("TableSpot" standing for TableSpot1 to TableSpot12) the object of that spot in
  // each theme, indexed by the theme index minus 1; null empties the spot. Authored in
  // content/themes.json (Database.themes, which the scene assembly hands over).
  OrderedMap<std::string, std::vector<std::shared_ptr<const ItemData>>> themes;
};

}  // namespace brew
