#pragma once
// The ranges of a save record that comes from elsewhere (an edited or imported file): what the game
// would otherwise turn into goods or money from nothing, or a plot it cannot grow.
#include "game/state/SaveData.h"

namespace brew {

struct ContentTables;

// Throws SaveDataError "/PATH: reason" for the first field out of range: a negative balance, bottle
// count, level or time; a storage count below 0, or below 1 for a slot that names an item; a plot level
// outside 1 to the number of plant kinds, a growth stage outside 0 to 3, more than three tree
// positions; a theme index the content has no theme for.
void CheckRecordRanges(const SaveData& d, const ContentTables& content);

}  // namespace brew
