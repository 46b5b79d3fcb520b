/*
 * Turns authored effect looks into object templates. Each look is registered under a prefixed name
 * as a builder that makes the sprite, the particle system and the timed removal whenever the
 * effect is instantiated, and the returned table leads from the effect name to that template name.
 */
#include "game/simulation/services/EffectTemplates.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RectTransform.h"
#include "game/simulation/services/ParticleSetup.h"
#include "game/simulation/services/SelfDestroy.h"

namespace brew {

std::string EffectTemplateName(const std::string& effectName) { return "fx/" + effectName; }

OrderedMap<std::string, std::string> RegisterEffectTemplates(
    const OrderedMap<std::string, EffectLook>& looks) {
  OrderedMap<std::string, std::string> names;
  for (const auto& [name, look] : looks) {
    const std::string templateName = EffectTemplateName(name);
    // The builder runs long after this loop has ended, so it holds its own copies of the name and
    // the look.
    engine::Resources::Register(templateName, [name = name, look = look](engine::Scene& scene) {
      engine::GameObject* o = scene.CreateGameObject(name);
      if (look.ui) o->ReplaceTransform<engine::RectTransform>();
      auto* sprite = o->AddComponent<engine::SpriteRenderer>();
      sprite->sprite = look.sprite;
      sprite->size = look.size;
      sprite->color = look.color;
      sprite->sortingOrder = look.sortingOrder;
      auto* ps = o->AddComponent<engine::ParticleSystem>();
      SetUpParticles(*ps, look.particles);
      ps->startColor = look.color;
      // The removal time below counts on a single run: with a duration of 1 s and a lifetime of
      // 0.5 s the object goes after 1.5 s, which would cut a looping system short.
      ps->loop = false;
      // One above the sprite, so that the particles draw over it.
      ps->sortingOrder = look.sortingOrder + 1;
      // Gone once the last particle born at the end of the emission has lived out its life.
      o->AddComponent<SelfDestroy>()->seconds = look.particles.duration + look.particles.startLifetime;
      return o;
    });
    names.Set(name, templateName);
  }
  return names;
}

}  // namespace brew
