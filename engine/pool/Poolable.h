#pragma once
// Poolable: a component that keeps state across the uses of a pooled object. The pool calls OnSpawn
// each time it hands the object out (after it is active, a fresh copy included) and OnDespawn when
// the object comes back (before its callbacks are dropped and it is switched off), for every Poolable
// component of the object and its children.

namespace engine {

class Poolable {
 public:
  Poolable() = default;
  Poolable(const Poolable&) = delete;
  Poolable& operator=(const Poolable&) = delete;
  virtual ~Poolable() = default;

  virtual void OnSpawn() {}
  virtual void OnDespawn() {}
};

}  // namespace engine
