#pragma once
// Component: behaviour attached to a GameObject, with the engine's lifecycle.
//
// Order of calls: Awake (creation step, once, when the object is first active), OnEnable,
// Start (once, before the first Update), Update / LateUpdate every frame while enabled,
// OnDisable, OnDestroy. OnApplicationPause reaches every component of an active object.
#include <cstdint>
#include <string>

#include "engine/core/Ref.h"

namespace engine {

class GameObject;
class Transform;
class Scene;

class Component : public Object {
 public:
  ~Component() override = default;

  [[nodiscard]] GameObject* gameObject() const { return gameObject_; }
  [[nodiscard]] Transform* transform() const;
  [[nodiscard]] Scene& scene() const;
  [[nodiscard]] const std::string& name() const;

  // A disabled component gets no Update and no Start until enabled again.
  [[nodiscard]] bool enabled() const { return flags_.enabled; }
  void SetEnabled(bool on);
  // Enabled, and its object active in the hierarchy.
  [[nodiscard]] bool isActiveAndEnabled() const;
  // Destroy was called on it or on its object, or it is already torn down.
  [[nodiscard]] bool pendingDestroy() const override;

  template <class T>
  T* GetComponent() const;

  // The component as one of the roles a module asks of components in its hot loops, found with one
  // virtual call instead of a dynamic_cast: a role class I holds a key `static const RoleKey kRole`, and
  // a component of that role answers Role(&I::kRole) with itself. Components of no such role answer null.
  struct RoleKey {};
  template <class I>
  [[nodiscard]] I* As() {
    return static_cast<I*>(Role(&I::kRole));
  }
  template <class I>
  [[nodiscard]] const I* As() const {
    return static_cast<const I*>(const_cast<Component*>(this)->Role(&I::kRole));  // NOLINT: a read
  }

 protected:
  // Overridden by a role class: `return key == &kRole ? static_cast<I*>(this) : Base::Role(key);`.
  [[nodiscard]] virtual void* Role(const RoleKey* /*key*/) { return nullptr; }

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  // The engine's own do-nothing steps mark the component, so that the frame loop stops calling them.
  // Defined apart, so that the frame loop makes one plain virtual call per step and no guess at them.
  virtual void Update();
  virtual void LateUpdate();
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}

  // A component with nothing to do for a while leaves the frame loop (Update and LateUpdate) until it
  // resumes; unlike SetEnabled(false) nothing else about it changes. A resumed one steps again in this
  // frame when the loop has not passed it yet, else from the next.
  void PauseSteps() { flags_.stepsPaused = true; }
  void ResumeSteps();
  // Its Update turned out to be the do-nothing one (known once the frame loop has called it), so that
  // pausing the steps costs it no Update.
  [[nodiscard]] bool UpdateIsIdle() const { return flags_.noUpdate; }
  // Asks for OnChainChanged on this object's components from now on: called whenever the chain of the
  // object and its ancestors changes (a parent along it set, a component added to or removed from one
  // of them; see GameObject::chainStamp), so that a component that depends on what lies above it can
  // rest until then.
  void WatchChain();
  virtual void OnChainChanged() {}

 private:
  friend class GameObject;
  friend class Scene;
  GameObject* gameObject_ = nullptr;
  // What the frame loop asks of every listed component, side by side so that it reads the four of one
  // list at once (Scene::Walk): noUpdate to stepsPaused for Update, enabled to noLateUpdate for
  // LateUpdate.
  struct StepFlags {
    bool noUpdate = false;  // Update is the do-nothing one
    bool enabled = true;
    bool destroyed = false;
    bool stepsPaused = false;   // PauseSteps until ResumeSteps
    bool noLateUpdate = false;  // LateUpdate is the do-nothing one
  };
  StepFlags flags_;
  bool awoken_ = false;
  bool started_ = false;
  bool enableCalled_ = false;         // OnEnable ran and OnDisable has not yet
  bool destroyRequested_ = false;     // Scene::Destroy(this) waits for the end of the frame
  std::uint64_t order_ = 0;           // creation order among the scene's components
  bool listed_ = false;               // in the scene's frame lists (until it is freed)
  bool dormant_[2] = {false, false};  // left out of the update (late update) list while switched off
};

}  // namespace engine
