#pragma once
// OwnComponent<T>: the first component of type T on one object, kept between calls and looked up again
// only when the object's components changed (its components stamp), so that a component that asks for
// a sibling every frame compares one number instead of trying a cast on every component.
#include <cstdint>

#include "engine/core/GameObject.h"

namespace engine {

template <class T>
class OwnComponent {
 public:
  // What object->GetComponent<T>() returns now. Meant for one object (a component's own): another
  // object is looked up afresh.
  T* Of(const GameObject* object) const {
    if (object != object_ || object->componentsStamp() != stamp_) {
      found_ = object->GetComponent<T>();
      object_ = object;
      stamp_ = object->componentsStamp();
    }
    return found_;
  }

 private:
  mutable const GameObject* object_ = nullptr;  // compared, never followed
  mutable T* found_ = nullptr;
  mutable std::uint64_t stamp_ = 0;
};

}  // namespace engine
