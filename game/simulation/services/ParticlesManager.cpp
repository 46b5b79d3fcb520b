/*
 * Makes effect objects by name. The name leads through the particles table to a registered
 * template, which is instantiated in this component's scene; the overloads and CreateNotification
 * differ in the parent and in how the new object is placed. Where placing follows creation, both
 * happen inside one scene build, so that the effect wakes in its final place.
 */
#include "game/simulation/services/ParticlesManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "engine/ui/RectTransform.h"

namespace brew {

namespace {

// Effects stand just in front of the scene.
constexpr float kEffectZ = -0.5F;

// Holds the components of an effect asleep while it is placed: a particle system bursts when it is
// enabled, so it must already stand where it belongs.
class PlacingBuild {
 public:
  explicit PlacingBuild(engine::Scene& scene) : scene_(scene) { scene_.BeginBuild(); }
  // Ending the build in the destructor covers every way out, the early return of a failed creation
  // included.
  ~PlacingBuild() { scene_.EndBuild(); }
  PlacingBuild(const PlacingBuild&) = delete;
  PlacingBuild& operator=(const PlacingBuild&) = delete;

 private:
  engine::Scene& scene_;
};

}  // namespace

engine::GameObject* ParticlesManager::CreateParticles(const std::string& particlesName,
                                                      engine::Transform* parent) {
  // An unknown effect name and a name whose template was never registered end in the same logged
  // error.
  const std::string* templateName = particles.Find(particlesName);
  const engine::Template* t = templateName != nullptr ? engine::Resources::Load(*templateName) : nullptr;
  if (t == nullptr) {
    engine::Log::Error("ParticlesManager: no effect template for \"" + particlesName + "\"");
    return nullptr;
  }
  return scene().Instantiate(*t, parent);
}

engine::GameObject* ParticlesManager::CreateParticles(const std::string& particlesName) {
  return CreateParticles(particlesName, static_cast<engine::Transform*>(nullptr));
}

engine::GameObject* ParticlesManager::CreateParticles(const std::string& particlesName,
                                                      engine::Vector3 position) {
  // Must outlive the SetPosition below: ending the build earlier would let the particles burst at
  // the template's own place.
  const PlacingBuild placing(scene());
  engine::GameObject* o = CreateParticles(particlesName, static_cast<engine::Transform*>(nullptr));
  // The caller's z is dropped in favour of the fixed effect depth.
  if (o != nullptr) o->transform()->SetPosition({position.x, position.y, kEffectZ});
  return o;
}

engine::GameObject* ParticlesManager::CreateNotification(engine::Transform* parent, engine::Vector2 position,
                                                         float scale) {
  const PlacingBuild placing(scene());
  engine::GameObject* o = CreateParticles("noti", parent);
  if (o == nullptr) return nullptr;
  // A panel element is placed by its anchor; a plain transform takes the position as local x and y
  // and keeps the z of its template.
  if (auto* rect = dynamic_cast<engine::RectTransform*>(o->transform()))
    rect->SetAnchoredPosition(position);
  else
    o->transform()->SetLocalPosition({position.x, position.y, o->transform()->localPosition().z});
  // The scale replaces the template's own and does not multiply it: a template authored at 2 and
  // called with 0.5 ends at 0.5, while a scale of 1 leaves it at 2.
  if (scale != 1) o->transform()->SetLocalScale({scale, scale, 0});
  return o;
}

}  // namespace brew
