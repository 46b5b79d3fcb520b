/*
 * Keeps templates in one table by name; a pointer from Load stays good while other names come and
 * go, until its own entry is removed or the table cleared.
 */
#include "engine/core/Template.h"

#include <map>

namespace engine {
namespace {
std::map<std::string, Template, std::less<>>& Table() {
  static std::map<std::string, Template, std::less<>> table;
  return table;
}
}  // namespace

void Resources::Register(std::string name, std::function<GameObject*(Scene&)> build) {
  Template t{name, std::move(build)};
  // Registering a name again assigns into its entry, so pointers already handed out see the new
  // template.
  Table().insert_or_assign(std::move(name), std::move(t));
}

const Template* Resources::Load(const std::string& name) {
  auto it = Table().find(name);
  return it == Table().end() ? nullptr : &it->second;
}

void Resources::Remove(const std::string& name) {
  if (auto it = Table().find(name); it != Table().end()) Table().erase(it);
}

void Resources::Clear() { Table().clear(); }

}  // namespace engine
