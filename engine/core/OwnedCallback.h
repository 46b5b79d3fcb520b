#pragma once
// OwnedCallback: one settable callback (a "when loaded", a "when saved") that belongs to an owner, the
// object its code touches, and runs only while that owner lives (not destroyed, not waiting to be
// destroyed). A null owner throws std::invalid_argument.
#include <functional>
#include <utility>

#include "engine/core/OwnerLink.h"

namespace engine {

template <class... Args>
class OwnedCallback {
 public:
  using Function = std::function<void(Args...)>;

  void Set(const Object* owner, Function callback) {
    owner_ = OwnerLink(owner, "OwnedCallback::Set");
    callback_ = std::move(callback);
  }
  void Reset() {
    owner_ = {};
    callback_ = nullptr;
  }
  // Set, and its owner lives.
  [[nodiscard]] bool Ready() const { return callback_ && owner_.Lives(); }
  // Runs the callback when it is ready; returns whether it ran. The callback may replace itself.
  bool operator()(Args... args) const {
    if (!Ready()) return false;
    const Function callback = callback_;
    callback(args...);
    return true;
  }

 private:
  OwnerLink owner_;
  Function callback_;
};

}  // namespace engine
