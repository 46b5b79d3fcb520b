#pragma once
// Event: the handlers of a component's event (a click, a value change, a text shown). Handlers run in
// the order they were added; a handler added with an owner is skipped once the owner is gone.
// Handlers may add or remove handlers while the event runs; those changes apply from the next run.
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  void AddListener(Handler handler) { handlers_.push_back({false, {}, std::move(handler)}); }
  void AddListener(const Object* owner, Handler handler) {
    handlers_.push_back({true, owner->Token(), std::move(handler)});
  }
  void RemoveAllListeners() { handlers_.clear(); }
  [[nodiscard]] std::size_t listenerCount() const { return handlers_.size(); }

  void Invoke(Args... args) {
    const auto snapshot = handlers_;
    for (const auto& h : snapshot) {
      if (h.owned && h.owner.expired()) continue;
      if (h.handler) h.handler(args...);
    }
  }

 private:
  struct Entry {
    bool owned;
    std::weak_ptr<LifeToken> owner;
    Handler handler;
  };
  std::vector<Entry> handlers_;
};

}  // namespace engine
