#pragma once
// Carries an authored particle look over to a particle system.
#include "game/state/ParticleLook.h"

namespace engine {
class ParticleSystem;
}

namespace brew {

// Sets every field of `look` on `ps`; the rest of `ps` (its colour, looping, order) stays as it is.
void SetUpParticles(engine::ParticleSystem& ps, const ParticleLook& look);

}  // namespace brew
