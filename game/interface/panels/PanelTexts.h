#pragma once
// The panel manager's and the celebration box's own words, by language code: "TH", "ES" and "FR",
// and English for every other code.
#include <string>
#include <string_view>

namespace brew {

// The saved-game notice.
std::string SavedNotice(std::string_view lang);
// The celebration box's title for an unlocked thing.
std::string UnlockedTitle(std::string_view lang);
// The celebration box's title for new recipes.
std::string NewRecipesTitle(std::string_view lang);

}  // namespace brew
