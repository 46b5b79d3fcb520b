#pragma once
// The effect templates behind the effect names (content/effects.json): each is an object with a
// sprite and a particle system that removes itself when its particles are done.
#include <string>

#include "game/state/EffectLooks.h"
#include "game/state/OrderedMap.h"

namespace brew {

// The template name of an effect.
std::string EffectTemplateName(const std::string& effectName);

// Registers one template per look with engine::Resources and returns the table effect name ->
// template name that ParticlesManager.particles holds.
OrderedMap<std::string, std::string> RegisterEffectTemplates(
    const OrderedMap<std::string, EffectLook>& looks);

}  // namespace brew
