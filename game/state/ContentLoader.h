#pragma once
// Loading and validating the authored content (content/*.json, described in content/SCHEMA.md).
#include <memory>
#include <set>
#include <stdexcept>
#include <string>

#include "game/state/Database.h"

namespace brew {

// A fault of the authored content. The message names the file and the JSON path, for example
// "content/recipes.json: /recipe12/ingredients/0: unknown item \"herb99\"".
class ContentError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The content folder: $BREWHOLLOW_CONTENT when set, else the source tree's content/ when it exists,
// else "content" next to the program.
std::string ContentFolder();

// Reads and validates every table of `folder`; throws ContentError on the first fault.
ContentTables LoadContent(const std::string& folder);
// The same with the sprite names of folder/sprites.json already read (LoadSpriteNames).
ContentTables LoadContent(const std::string& folder,
                          const std::shared_ptr<const std::set<std::string>>& sprites);

class ContentReadAhead;
// The same reading the files through `ahead`, made for the same folder (which may have begun already).
ContentTables LoadContent(const std::string& folder,
                          const std::shared_ptr<const std::set<std::string>>& sprites,
                          ContentReadAhead& ahead);

// The new game's layout, folder/new_game.json: spot name -> the item on it, in the record's order. Reads
// its shape only (LoadContent checks the items); a fault throws ContentError.
OrderedMap<std::string, std::string> LoadNewGameLayout(const std::string& folder);

}  // namespace brew
