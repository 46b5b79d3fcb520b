#pragma once
// PooledComponents<T>: the T found on each object a pool hands out, kept by the object, so that an
// object handed out again gives its T without a search of its components while they stay as they
// were when it was found.
#include <cstdint>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace brew {

template <class T>
class PooledComponents {
 public:
  // What o.GetComponent<T>() gives.
  T* Of(const engine::GameObject& o) {
    // A renewed stamp says a component came or went since: then the object is searched again.
    const std::uint64_t stamp = o.componentsStamp();
    for (const Entry& e : entries_)
      if (e.object == &o && e.componentsStamp == stamp)
        if (T* found = e.component.get()) return found;
    T* found = o.GetComponent<T>();
    std::erase_if(entries_, [&o](const Entry& e) { return e.object == &o || !e.component; });
    if (found != nullptr) entries_.push_back({&o, stamp, found});
    return found;
  }

 private:
  struct Entry {
    const engine::GameObject* object;  // compared, never followed
    std::uint64_t componentsStamp;
    engine::Ref<T> component;
  };
  std::vector<Entry> entries_;
};

}  // namespace brew
