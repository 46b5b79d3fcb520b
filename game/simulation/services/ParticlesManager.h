#pragma once
// ParticlesManager: named effects in the world or on a panel. On the hub object; what each effect
// name looks like is its template (effect name -> template name in `particles`, see EffectTemplates.h).
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/state/OrderedMap.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace brew {

class ParticlesManager : public engine::Component {
 public:
  // Effect name -> template name.
  OrderedMap<std::string, std::string> particles;

  // Each returns the new effect object; an effect name without a registered template is logged and
  // gives nullptr.
  // At the template's own placement, without parent.
  engine::GameObject* CreateParticles(const std::string& particlesName);
  // A child of parent, placed relative to it as the template is authored.
  engine::GameObject* CreateParticles(const std::string& particlesName, engine::Transform* parent);
  // Without parent, at world (position.x, position.y, -0.5).
  engine::GameObject* CreateParticles(const std::string& particlesName, engine::Vector3 position);
  // A "noti" effect under the panel element parent at anchored position; its local scale becomes
  // (scale, scale, 0) when scale is not exactly 1.
  engine::GameObject* CreateNotification(engine::Transform* parent, engine::Vector2 position,
                                         float scale = 1);
};

}  // namespace brew
