/*
 * Start schedules the removal as a delayed call and keeps its handle, so that OnDisable can kill
 * it.
 */
#include "game/interface/utilities/Remover.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace brew {

void Remover::Start() {
  tw = engine::Tweens::DelayedCall(this, delayTime, [this] { scene().Destroy(gameObject()); });
}

void Remover::OnDisable() {
  tw.Kill();
  tw = engine::Tween();
}

}  // namespace brew
