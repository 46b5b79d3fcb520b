#pragma once
// The target of a handle, a shared pointer or a pointer that a test knows to be there; a throw, and so
// a failed test, when it is empty.
#include <memory>
#include <stdexcept>

#include "engine/core/Ref.h"

namespace brew::testing {

template <class T>
T& Deref(const engine::Ref<T>& ref) {
  T* t = ref.get();
  if (t == nullptr) throw std::runtime_error("empty handle");
  return *t;
}
template <class T>
T& Deref(const std::shared_ptr<T>& ptr) {
  if (!ptr) throw std::runtime_error("empty pointer");
  return *ptr;
}
template <class T>
T& Deref(T* ptr) {
  if (ptr == nullptr) throw std::runtime_error("null pointer");
  return *ptr;
}

}  // namespace brew::testing
