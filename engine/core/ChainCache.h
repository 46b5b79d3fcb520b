#pragma once
// ChainCache<T>: the components of type T on an object and on each of its ancestors (the object's
// first, then upwards, each object's in component order), kept between calls. They are looked up
// again only when the chain of parents or the components along it changed, so that a control that
// asks every frame compares a few pointers instead of searching every component above it; while
// the object's own chain stamp stays the same not even those.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace engine {

template <class T>
class ChainCache {
 public:
  // Valid until the next call; null entries never occur.
  const std::vector<T*>& Of(const GameObject* object) {
    const Scene* scene = &object->scene();
    if (object == object_ && scene == scene_ && object->chainStamp() == chain_) return found_;
    if (!Current(object)) Rebuild(object);
    object_ = object;
    scene_ = scene;
    chain_ = object->chainStamp();
    return found_;
  }

 private:
  struct Link {
    const Transform* transform;  // compared, never followed
    std::uint64_t stamp;         // the object's components stamp then
  };
  [[nodiscard]] bool Current(const GameObject* object) const {
    std::size_t i = 0;
    for (const Transform* t = object->transform(); t != nullptr; t = t->parent(), ++i)
      if (i >= links_.size() || links_[i].transform != t ||
          links_[i].stamp != t->gameObject()->componentsStamp())
        return false;
    return i == links_.size();
  }
  void Rebuild(const GameObject* object) {
    links_.clear();
    found_.clear();
    for (const Transform* t = object->transform(); t != nullptr; t = t->parent()) {
      const GameObject* g = t->gameObject();
      links_.push_back({t, g->componentsStamp()});
      for (const auto& c : g->components())
        if (auto* x = dynamic_cast<T*>(c.get())) found_.push_back(x);
    }
  }

  std::vector<Link> links_;
  std::vector<T*> found_;
  // The object, its scene and its chain stamp when found_ was last known current (compared, never
  // followed).
  const GameObject* object_ = nullptr;
  const Scene* scene_ = nullptr;
  std::uint64_t chain_ = 0;
};

}  // namespace engine
