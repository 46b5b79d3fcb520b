#pragma once
// Components for the tests that churn an object's components at random and check a cache of them
// against a fresh search: a marked kind, a kind derived from it and an unrelated one.
#include <cstddef>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace brew::testing {

class Mark : public engine::Component {};
class SubMark : public Mark {};
class Other : public engine::Component {};

// The number of changes ChurnComponents knows.
inline constexpr int kComponentChanges = 4;

// Change `change` (0 to kComponentChanges - 1) to g's components: a Mark, a SubMark or an Other added,
// or one of its components other than the transform destroyed (chosen with pick(n), 0 to n - 1).
template <class Pick>
void ChurnComponents(engine::Scene& scene, engine::GameObject& g, int change, Pick&& pick) {
  switch (change) {
    case 0:
      g.AddComponent<Mark>();
      break;
    case 1:
      g.AddComponent<SubMark>();
      break;
    case 2:
      g.AddComponent<Other>();
      break;
    default: {
      const auto& comps = g.components();
      if (comps.size() > 1)
        scene.Destroy(comps[1 + static_cast<std::size_t>(pick(static_cast<int>(comps.size()) - 1))].get());
      break;
    }
  }
}

}  // namespace brew::testing
