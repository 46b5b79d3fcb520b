/*
 * Fills the tables once: Assign before Awake sets loaded_, so Awake then reads no files.
 */
#include "game/state/Database.h"

#include "game/state/ContentLoader.h"

namespace brew {

void Database::Assign(ContentTables tables) {
  static_cast<ContentTables&>(*this) = std::move(tables);
  loaded_ = true;
}

void Database::Awake() {
  if (!loaded_) Assign(LoadContent(ContentFolder()));
}

}  // namespace brew
