#pragma once
// OwnerLink: the object a callback belongs to. Tweens, delayed calls, listeners and the other stored
// callbacks keep one and run only while it lives: the owner exists, is not waiting to be destroyed,
// and has not forgotten its callbacks since the link was made (Object::ForgetCallbacks).
#include <memory>
#include <string_view>

#include "engine/core/Ref.h"

namespace engine {

class OwnerLink {
 public:
  // Bound to nothing: never lives.
  OwnerLink() = default;
  // `what` names the call that needs an owner, for the error: a null owner is a programming error and
  // throws std::invalid_argument.
  OwnerLink(const Object* owner, std::string_view what);

  [[nodiscard]] bool Lives() const {
    return !token_.expired() && owner_->callbackEpoch() == epoch_ && !owner_->Doomed();
  }
  // The link can never live again: the owner is gone or has forgotten its callbacks.
  [[nodiscard]] bool Ended() const { return token_.expired() || owner_->callbackEpoch() != epoch_; }
  // The owner's address, for lookups; never dereference it without Lives().
  [[nodiscard]] const Object* owner() const { return owner_; }

 private:
  const Object* owner_ = nullptr;
  std::weak_ptr<LifeToken> token_;
  unsigned epoch_ = 0;
};

}  // namespace engine
