/*
 * Answers a component's questions through its object and scene, and keeps the flags by which the
 * frame loop picks whom to step.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace engine {

Transform* Component::transform() const { return gameObject_->transform(); }
Scene& Component::scene() const { return gameObject_->scene(); }
const std::string& Component::name() const { return gameObject_->name; }

bool Component::isActiveAndEnabled() const {
  return flags_.enabled && !flags_.destroyed && gameObject_->activeInHierarchy();
}

bool Component::pendingDestroy() const {
  return flags_.destroyed || destroyRequested_ || gameObject_->pendingDestroy();
}

void Component::ResumeSteps() {
  if (!flags_.stepsPaused) return;
  flags_.stepsPaused = false;
  gameObject_->scene().Wake(this);
}

// An override must not call this base version: the mark would end its own steps too.
void Component::Update() { flags_.noUpdate = true; }
void Component::LateUpdate() { flags_.noLateUpdate = true; }

void Component::WatchChain() { gameObject_->chainWatched_ = true; }

void Component::SetEnabled(bool on) {
  if (flags_.enabled == on) return;
  flags_.enabled = on;
  if (on) gameObject_->scene().Wake(this);
  // Under an inactive object only the flag and Wake take effect; GameObject::PropagateActive calls
  // Activate once the object is switched on.
  if (!gameObject_->activeInHierarchy() || !awoken_) return;
  if (on)
    gameObject_->scene().Activate(this);
  else
    gameObject_->scene().Deactivate(this);
}

}  // namespace engine
