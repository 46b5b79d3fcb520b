#pragma once
// ObjectPool: reuses the objects of one template. It lives on a scene object (the holder), so it and
// every object it keeps go away with the scene; it only holds weak references to what it handed out.
//
// Spawn hands out an object under a parent, active: the most recently returned one when there is one,
// otherwise a fresh copy of the template. A returned object comes back clean: the local placement and
// the on/off state of it and of every child it was made with are those of the fresh copy, and nothing
// of its previous use reaches it (Despawn drops every tween, delayed call and listener owned by the
// object, its children or their components). Components that keep more state implement Poolable.
// Despawn deactivates an object and keeps it under the holder for the next Spawn.
#include <optional>
#include <string>
#include <typeinfo>
#include <utility>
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
  // The state of one object of a fresh copy that a spawn relies on.
  struct Made {
    Ref<GameObject> object;
    Vector3 position;
    Vector3 scale{1, 1, 1};
    float rotation = 0;
    bool active = true;
  };
  struct Entry {
    Ref<GameObject> object;
    std::vector<Made> made;  // the top object first, then its children as made
  };
  void Prune() const;  // drops the entries of destroyed objects
  void PruneNowAndThen() const;
  static std::vector<Made> Record(GameObject* top);
  static void Restore(const std::vector<Made>& made);
  void SendSpawn(GameObject* top, bool spawned) const;
  // Drops every callback bound to g, its components and everything below.
  static void ForgetAll(GameObject* g);
  [[nodiscard]] bool IsHook(const Component& c) const;
  void CollectHooks(const GameObject* g, std::vector<Ref<Component>>& hooks) const;

  std::optional<Template> source_;
  std::string templateName_;
  mutable std::vector<Entry> active_;
  mutable std::vector<Entry> inactive_;  // last returned at the back
  mutable std::size_t pruned_ = 0;       // entries left by the last sweep
  // Component types met so far, and whether each is Poolable.
  mutable std::vector<std::pair<const std::type_info*, bool>> hookTypes_;
};

}  // namespace engine
