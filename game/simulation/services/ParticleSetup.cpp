/*
 * Copies an authored particle look field by field, so a field added to ParticleLook takes effect
 * only once it is copied here too.
 */
#include "game/simulation/services/ParticleSetup.h"

#include "engine/render/ParticleSystem.h"

namespace brew {

void SetUpParticles(engine::ParticleSystem& ps, const ParticleLook& look) {
  ps.sprite = look.sprite;
  ps.startSize = look.startSize;
  ps.startLifetime = look.startLifetime;
  ps.startSpeed = look.startSpeed;
  ps.gravity = look.gravity;
  ps.shapeRadius = look.shapeRadius;
  ps.emissionRate = look.emissionRate;
  ps.burstCount = look.burstCount;
  ps.duration = look.duration;
}

}  // namespace brew
