#include "game/simulation/services/SelfDestroy.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/tween/Tween.h"

namespace brew {

void SelfDestroy::Start() {
  // Owned by this component: the call goes with the object if something else removes it first.
  engine::Tweens::DelayedCall(this, seconds, [this] { scene().Destroy(gameObject()); });
}

}  // namespace brew
