#pragma once
// The effect templates behind the effect names (content/effects.json): each is an object with a
// sprite and a particle system that removes itself when its particles are done.
#include <string>

#include "engine/core/Math.h"
#include "game/state/OrderedMap.h"

namespace brew {

struct EffectLook {
  std::string sprite;          // the effect's own picture ("" draws none)
  engine::Vector2 size{1, 1};  // of that picture, world units
  std::string particle;        // the particles' sprite ("" draws round dots)
  engine::Color color;
  float startSize = 0.2F;
  float startLifetime = 1;
  float startSpeed = 1;
  float gravity = 0;
  float shapeRadius = 0;
  float emissionRate = 0;
  int burstCount = 10;
  float duration = 1;
  int sortingOrder = 0;
  bool ui = false;  // placed on a panel: the object has an interface rectangle
};

// Reads and validates folder/effects.json (effect name -> look); a fault throws ContentError. The
// effects the game makes, "magiccircle", "magicupgrade", "magiccreate", "seeds" and "noti", are required.
OrderedMap<std::string, EffectLook> LoadEffectLooks(const std::string& folder);

// The template name of an effect.
std::string EffectTemplateName(const std::string& effectName);

// Registers one template per look with engine::Resources and returns the table effect name ->
// template name that ParticlesManager.particles holds.
OrderedMap<std::string, std::string> RegisterEffectTemplates(
    const OrderedMap<std::string, EffectLook>& looks);

}  // namespace brew
