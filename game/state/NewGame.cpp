// The new game of the shipped content: SaveData's record with the layout that content/new_game.json
// gives. Apart from SaveData.cpp, so that the record's own code reads no content.
#include "game/state/ContentLoader.h"
#include "game/state/SaveData.h"

namespace brew {

SaveData SaveData::NewGame() { return NewGame(LoadNewGameLayout(ContentFolder())); }

}  // namespace brew
