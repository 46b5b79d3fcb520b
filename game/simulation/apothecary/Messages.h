#pragma once
// The apothecary's messages to the player ("NoRecipe", "NoPotion", "ChestFull"): the authored message
// of the key in the message box, in the player's language. Each message is also logged.
#include <string>

namespace brew {

void ShowMessage(const std::string& key);

}  // namespace brew
