#include "game/simulation/services/EffectTemplates.h"

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RectTransform.h"
#include "game/simulation/services/SelfDestroy.h"
#include "game/state/ContentFile.h"

namespace brew {

OrderedMap<std::string, EffectLook> LoadEffectLooks(const std::string& folder) {
  const ContentFile f(folder, "effects.json");
  OrderedMap<std::string, EffectLook> out;
  for (const auto& [name, value] : f.Object(f.root, "").items()) {
    const std::string path = ContentFile::Child("", name);
    f.Keys(value, path,
           {"sprite", "size", "particle", "color", "startSize", "startLifetime", "startSpeed", "gravity",
            "shapeRadius", "emissionRate", "burstCount", "duration", "sortingOrder", "ui"});
    EffectLook look;
    auto at = [&](const char* key) { return ContentFile::Child(path, key); };
    auto nonNegative = [&](const char* key, float& field) {
      if (!value.contains(key)) return;
      field = f.Number(value[key], at(key));
      if (field < 0) f.Fail(at(key), "must not be negative");
    };
    if (value.contains("sprite")) look.sprite = f.Sprite(value["sprite"], at("sprite"));
    if (value.contains("size")) {
      look.size = f.Vec2(value["size"], at("size"));
      if (look.size.x <= 0 || look.size.y <= 0) f.Fail(at("size"), "a size must be positive");
    }
    if (value.contains("particle")) look.particle = f.Sprite(value["particle"], at("particle"));
    if (value.contains("color")) look.color = f.Colour(value["color"], at("color"));
    nonNegative("startSize", look.startSize);
    nonNegative("startLifetime", look.startLifetime);
    if (value.contains("startSpeed")) look.startSpeed = f.Number(value["startSpeed"], at("startSpeed"));
    if (value.contains("gravity")) look.gravity = f.Number(value["gravity"], at("gravity"));
    nonNegative("shapeRadius", look.shapeRadius);
    nonNegative("emissionRate", look.emissionRate);
    if (value.contains("burstCount")) {
      look.burstCount = f.Int(value["burstCount"], at("burstCount"));
      if (look.burstCount < 0 || look.burstCount > 1000) f.Fail(at("burstCount"), "goes from 0 to 1000");
    }
    nonNegative("duration", look.duration);
    if (look.duration <= 0) f.Fail(at("duration"), "an effect needs a positive duration");
    if (value.contains("sortingOrder")) look.sortingOrder = f.Int(value["sortingOrder"], at("sortingOrder"));
    if (value.contains("ui")) look.ui = f.Bool(value["ui"], at("ui"));
    out.Set(name, look);
  }
  for (const char* required : {"magiccircle", "magicupgrade", "magiccreate", "seeds", "noti"})
    if (!out.ContainsKey(required)) f.Fail("", std::string("missing effect \"") + required + "\"");
  return out;
}

std::string EffectTemplateName(const std::string& effectName) { return "fx/" + effectName; }

OrderedMap<std::string, std::string> RegisterEffectTemplates(
    const OrderedMap<std::string, EffectLook>& looks) {
  OrderedMap<std::string, std::string> names;
  for (const auto& [name, look] : looks) {
    const std::string templateName = EffectTemplateName(name);
    engine::Resources::Register(templateName, [name = name, look = look](engine::Scene& scene) {
      engine::GameObject* o = scene.CreateGameObject(name);
      if (look.ui) o->ReplaceTransform<engine::RectTransform>();
      auto* sprite = o->AddComponent<engine::SpriteRenderer>();
      sprite->sprite = look.sprite;
      sprite->size = look.size;
      sprite->color = look.color;
      sprite->sortingOrder = look.sortingOrder;
      auto* ps = o->AddComponent<engine::ParticleSystem>();
      ps->sprite = look.particle;
      ps->startColor = look.color;
      ps->startSize = look.startSize;
      ps->startLifetime = look.startLifetime;
      ps->startSpeed = look.startSpeed;
      ps->gravity = look.gravity;
      ps->shapeRadius = look.shapeRadius;
      ps->emissionRate = look.emissionRate;
      ps->burstCount = look.burstCount;
      ps->duration = look.duration;
      ps->loop = false;
      ps->sortingOrder = look.sortingOrder + 1;
      // Gone once the last particle born at the end of the emission has lived out its life.
      o->AddComponent<SelfDestroy>()->seconds = look.duration + look.startLifetime;
      return o;
    });
    names.Set(name, templateName);
  }
  return names;
}

}  // namespace brew
