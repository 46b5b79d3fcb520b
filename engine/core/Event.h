#pragma once
// Event: the handlers of a component's event (a click, a value change, a text shown). Every handler
// belongs to an owner, the object its code touches, and runs only while that owner lives (not
// destroyed, not waiting to be destroyed); a null owner throws std::invalid_argument. Handlers run in
// the order they were added. Handlers may add or remove handlers while the event runs; those changes
// apply from the next run.
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/OwnerLink.h"

namespace engine {

template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  void AddListener(const Object* owner, Handler handler) {
    handlers_.push_back({OwnerLink(owner, "Event::AddListener"), std::move(handler)});
  }
  void RemoveAllListeners() { handlers_.clear(); }
  [[nodiscard]] std::size_t listenerCount() const { return handlers_.size(); }

  void Invoke(Args... args) {
    // Handlers whose owner is gone or has forgotten them will never run again.
    std::erase_if(handlers_, [](const Entry& h) { return h.owner.Ended(); });
    const auto snapshot = handlers_;
    for (const auto& h : snapshot)
      if (h.handler && h.owner.Lives()) h.handler(args...);
  }

 private:
  struct Entry {
    OwnerLink owner;
    Handler handler;
  };
  std::vector<Entry> handlers_;
};

}  // namespace engine
