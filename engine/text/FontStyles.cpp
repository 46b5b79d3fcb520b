/*
 * Keeps one process-wide vector of styles, searched front to back by exact name, so a lookup
 * compares names until the first match.
 */
#include "engine/text/FontStyles.h"

#include <algorithm>

namespace engine {

namespace {
std::vector<FontStyleRecord>& Table() {
  static std::vector<FontStyleRecord> styles;
  return styles;
}
}  // namespace

void FontStyles::Register(FontStyleRecord style) {
  auto& table = Table();
  auto it = std::find_if(table.begin(), table.end(), [&](const auto& s) { return s.name == style.name; });
  if (it != table.end()) {
    *it = std::move(style);
  } else {
    table.push_back(std::move(style));
  }
}

// The pointer aims into the vector: a Register that adds a style, or Clear, can leave it dangling.
const FontStyleRecord* FontStyles::Find(std::string_view name) {
  for (const auto& s : Table())
    if (s.name == name) return &s;
  return nullptr;
}

const std::vector<FontStyleRecord>& FontStyles::All() { return Table(); }

void FontStyles::Clear() { Table().clear(); }

}  // namespace engine
