#pragma once
// Setting: the settings panel (volumes, graphics quality, language). Its controls come with the panel
// itself.
#include "engine/core/Component.h"

namespace brew {

class Setting : public engine::Component {};

}  // namespace brew
