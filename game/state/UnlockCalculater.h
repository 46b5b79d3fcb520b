#pragma once
// UnlockCalculater: an empty component kept for the authored scene.
#include "engine/core/Component.h"

namespace brew {

class UnlockCalculater : public engine::Component {};

}  // namespace brew
