#pragma once
// ClearData: the component of the restart scene "_clear", which clears the old game and loads "_Main"
// again after a cloud download. The restart itself comes with the cloud save.
#include "engine/core/Component.h"

namespace brew {

class ClearData : public engine::Component {};

}  // namespace brew
