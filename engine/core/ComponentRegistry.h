#pragma once
// ComponentRegistry: component types made by name, as authored data names them.
//
//   engine::ComponentRegistry spots;
//   spots.Register<Counter>("Counter");
//   Component* c = spots.Add(*object, "Counter");  // nullptr for a name nobody registered
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"

namespace engine {

class ComponentRegistry {
 public:
  using Factory = std::function<Component*(GameObject&)>;

  template <class T>
  void Register(const std::string& name) {
    Register(name, [](GameObject& o) -> Component* { return o.AddComponent<T>(); });
  }
  // A later registration under the same name replaces the earlier one.
  void Register(const std::string& name, Factory make) { factories_[name] = std::move(make); }

  // Adds a component of the type registered under name; nullptr (and nothing added) when unknown.
  Component* Add(GameObject& object, const std::string& name) const {
    const auto it = factories_.find(name);
    return it == factories_.end() ? nullptr : it->second(object);
  }
  [[nodiscard]] bool Has(const std::string& name) const { return factories_.contains(name); }
  // The registered names in alphabetical order.
  [[nodiscard]] std::vector<std::string> Names() const {
    std::vector<std::string> out;
    out.reserve(factories_.size());
    for (const auto& [name, make] : factories_) out.push_back(name);
    return out;
  }

 private:
  std::map<std::string, Factory, std::less<>> factories_;
};

}  // namespace engine
