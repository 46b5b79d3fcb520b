/*
 * Ties a link to its owner's life token and current callback epoch.
 */
#include "engine/core/OwnerLink.h"

#include <stdexcept>
#include <string>

namespace engine {

OwnerLink::OwnerLink(const Object* owner, std::string_view what) : owner_(owner) {
  if (owner == nullptr)
    throw std::invalid_argument(std::string(what) +
                                ": the owner is null; a callback must belong to the object it touches");
  // Without this mark, Scene skips NotifyDestroyed for the owner.
  owner->linked_ = true;
  token_ = owner->Token();
  epoch_ = owner->callbackEpoch();
}

}  // namespace engine
