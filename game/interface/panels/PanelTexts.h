#pragma once
// The panel manager's, the celebration box's and the plant panel's own words, by language code: "TH", "ES"
// and "FR", and English for every other code.
#include <string>
#include <string_view>

namespace brew {

// The saved-game notice.
std::string SavedNotice(std::string_view lang);
// The celebration box's title for an unlocked thing.
std::string UnlockedTitle(std::string_view lang);
// The celebration box's title for new recipes.
std::string NewRecipesTitle(std::string_view lang);
// The plant panel's sowing and upgrade buttons.
std::string PlantLabel(std::string_view lang);
std::string UpgradeLabel(std::string_view lang);

}  // namespace brew
