#pragma once
// TextEvent: a text component's event (a text fully shown); see engine/core/Event.h.
#include "engine/core/Event.h"

namespace engine {

template <class... Args>
using TextEvent = Event<Args...>;

}  // namespace engine
