#pragma once
// UiEvent: a control's event (a click, a value change); see engine/core/Event.h.
#include "engine/core/Event.h"

namespace engine {

template <class... Args>
using UiEvent = Event<Args...>;

}  // namespace engine
