#pragma once
// SceneManager: the loaded scene, scene loading by name, the frame loop's phases and the services.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

class Scene;
class FrameService;

class SceneManager {
 public:
  using Builder = std::function<void(Scene&)>;
  static void RegisterScene(const std::string& name, Builder builder);
  [[nodiscard]] static bool HasScene(const std::string& name);
  // Replaces the current scene at the end of the frame; every tween and delayed call is dropped.
  static void LoadScene(const std::string& name);
  // Loads at once (start-up and tests); asked for from inside a frame, it waits for the frame's end
  // like LoadScene. Throws std::out_of_range for an unknown name.
  static void LoadSceneNow(const std::string& name);
  [[nodiscard]] static Scene* active();

  // Services ticked every frame after Update; registered once (they outlive scenes).
  static void AddService(FrameService* service);
  static void RemoveService(FrameService* service);
  static void NotifyDestroyed(const Object* owner);

  // Runs once the frame has been drawn, unless owner is gone by then.
  static void AtEndOfFrame(const Object* owner, std::function<void()> callback);

  // Frame phases: BeginFrame (clock, posted work, input, Start, Update, services, LateUpdate),
  // then the caller draws, then EndFrame (end-of-frame calls, destroys, scene replacement).
  static void BeginFrame(float realSeconds, const std::function<void()>& input = {});
  static void EndFrame();
  static void SendApplicationPause(bool paused);

  // Drops the scene, the services' work and the scene table (tests).
  static void Shutdown();
};

}  // namespace engine
