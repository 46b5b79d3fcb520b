#include "engine/nav/Pathfinding.h"

#include "engine/core/FrameService.h"
#include "engine/core/SceneManager.h"

namespace engine {
namespace {

// Registered as a frame service only to hear of scene replacement (Clear).
class PathfindingService final : public FrameService {
 public:
  PathfindingService() { SceneManager::AddService(this); }
  ~PathfindingService() override { SceneManager::RemoveService(this); }
  PathfindingService(const PathfindingService&) = delete;
  PathfindingService& operator=(const PathfindingService&) = delete;
  void Tick() override {}
  void OwnerDestroyed(const Object* /*owner*/) override {}
  void Clear() override { grid.Reset(); }

  WalkGrid grid;
};

}  // namespace

WalkGrid& Pathfinding::active() {
  // The scene manager's state is complete before this constructor is, so it outlives the service at exit.
  static PathfindingService service;
  return service.grid;
}

}  // namespace engine
