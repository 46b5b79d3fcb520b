#pragma once
// FrameService: a per-scene service the frame loop ticks (tweens, delayed calls, ...).
// It forgets work owned by a destroyed object and everything when the scene is replaced.

namespace engine {

class Object;

class FrameService {
 public:
  virtual ~FrameService() = default;
  virtual void Tick() = 0;
  // Told of every destroyed object and component that a callback was ever bound to (an OwnerLink made
  // to it), the only owners whose work a service holds.
  virtual void OwnerDestroyed(const Object* owner) = 0;
  virtual void Clear() = 0;

 private:
  friend class SceneManager;
  bool listed_ = false;  // in the frame's services (SceneManager::AddService until RemoveService)
};

}  // namespace engine
