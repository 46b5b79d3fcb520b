#pragma once
// ObjectPool: reuses the objects of one template. It lives on a scene object (the holder), so it and
// every object it keeps go away with the scene; it only holds weak references to what it handed out.
//
// Spawn hands out an object under a parent, active: the most recently returned one when there is one
// (its local placement reset to the template's), otherwise a fresh copy of the template. Despawn
// deactivates an object and keeps it under the holder for the next Spawn.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Template.h"

namespace engine {

class GameObject;

class ObjectPool : public Component {
 public:
  explicit ObjectPool(Template source);
  // A template registered with Resources, looked up at each fresh copy.
  explicit ObjectPool(std::string templateName);

  // An active object under parent (nullptr: the scene root). Throws std::out_of_range when a fresh copy
  // is needed and no template is registered under the pool's name; nullptr when the template makes none.
  GameObject* Spawn(Transform* parent = nullptr);
  // Returns an object this pool handed out; anything else, or an object already returned, is ignored.
  // False when ignored.
  bool Despawn(GameObject* object);

  // Objects handed out and not returned (destroyed ones are not counted).
  [[nodiscard]] int CountActive() const;
  // Returned objects waiting for reuse.
  [[nodiscard]] int CountInactive() const;

 private:
  struct Placement {
    Vector3 position;
    Vector3 scale{1, 1, 1};
    float rotation = 0;
  };
  struct Entry {
    Ref<GameObject> object;
    Placement placement;  // the template's local placement
  };
  void Prune() const;

  std::optional<Template> source_;
  std::string templateName_;
  mutable std::vector<Entry> active_;
  mutable std::vector<Entry> inactive_;  // last returned at the back
};

}  // namespace engine
