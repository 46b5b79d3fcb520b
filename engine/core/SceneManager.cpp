/*
 * Holds the loaded scene, the table of scene builders and the frame services, and drives them
 * through the two halves of a frame. LoadScene only notes a name; EndFrame acts on it after the
 * end-of-frame calls and the destroys, once no phase is using the old scene. A load unloads that
 * scene, clears the services and queued calls, then runs the new scene's builder.
 */
#include "engine/core/SceneManager.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include "engine/core/FrameService.h"
#include "engine/core/MainThread.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

// owned tells a call made without an owner from one whose owner is gone: the weak pointer reads as
// expired in both cases, and only the second is to be dropped.
struct EndOfFrameCall {
  bool owned;
  std::weak_ptr<LifeToken> owner;
  std::function<void()> callback;
};

struct State {
  std::map<std::string, SceneManager::Builder, std::less<>> builders;
  std::unique_ptr<Scene> active;
  std::string pendingLoad;
  std::vector<FrameService*> services;
  std::vector<EndOfFrameCall> endOfFrame;
  bool inFrame = false;  // a load asked for from inside the frame waits for its end
};

State& S() {
  static State s;
  return s;
}

void ClearServices() {
  for (FrameService* svc : S().services) svc->Clear();
  S().endOfFrame.clear();
}

}  // namespace

void SceneManager::RegisterScene(const std::string& name, Builder builder) {
  S().builders.insert_or_assign(name, std::move(builder));
}

bool SceneManager::HasScene(const std::string& name) { return S().builders.contains(name); }

void SceneManager::LoadScene(const std::string& name) {
  if (!HasScene(name)) throw std::out_of_range("no scene named \"" + name + "\"");
  S().pendingLoad = name;
}

void SceneManager::LoadSceneNow(const std::string& name) {
  auto it = S().builders.find(name);
  if (it == S().builders.end()) throw std::out_of_range("no scene named \"" + name + "\"");
  if (S().inFrame) {
    S().pendingLoad = name;
    return;
  }
  if (S().active) {
    S().active->Unload();
    S().active.reset();
  }
  // Comes after the unload, so that work queued by the old scene's teardown is dropped too.
  ClearServices();
  S().active = std::make_unique<Scene>(name);
  Scene& scene = *S().active;
  // The scene is already the active one while its builder runs; creation steps wait for EndBuild.
  scene.BeginBuild();
  it->second(scene);
  scene.EndBuild();
}

Scene* SceneManager::active() { return S().active.get(); }

void SceneManager::AddService(FrameService* service) {
  // Asked again on every use by some: the service knows whether it is listed already.
  if (service->listed_) return;
  S().services.push_back(service);
  service->listed_ = true;
}

void SceneManager::RemoveService(FrameService* service) {
  std::erase(S().services, service);
  service->listed_ = false;
}

void SceneManager::NotifyDestroyed(const Object* owner) {
  for (FrameService* svc : S().services) svc->OwnerDestroyed(owner);
}

void SceneManager::AtEndOfFrame(const Object* owner, std::function<void()> callback) {
  S().endOfFrame.push_back({owner != nullptr, owner != nullptr ? owner->Token() : std::weak_ptr<LifeToken>{},
                            std::move(callback)});
}

void SceneManager::BeginFrame(float realSeconds, const std::function<void()>& input) {
  State& s = S();
  s.inFrame = true;
  Time::Advance(realSeconds);
  MainThread::Drain();
  if (input) input();
  // Usable through the late updates, because a load asked for while inFrame is set only stores its
  // name.
  Scene* scene = s.active.get();
  if (scene != nullptr) {
    scene->RunStarts();
    scene->RunUpdates();
  }
  // Services may be added while ticking; index loop.
  for (std::size_t i = 0; i < s.services.size(); ++i) s.services[i]->Tick();
  if (scene != nullptr) scene->RunLateUpdates();
  s.inFrame = false;
}

void SceneManager::EndFrame() {
  State& s = S();
  s.inFrame = true;
  if (!s.endOfFrame.empty()) {
    // Taken out of the state first, so that a callback may queue another call without disturbing
    // this loop; the new one waits for the next EndFrame, or is dropped if a scene loads before
    // it.
    auto calls = std::move(s.endOfFrame);
    s.endOfFrame.clear();
    for (auto& call : calls)
      if (!call.owned || !call.owner.expired()) call.callback();
  }
  if (Scene* scene = s.active.get()) scene->FlushDestroyed();
  // Must be cleared before the load below, or LoadSceneNow would just store the name again.
  s.inFrame = false;
  if (!s.pendingLoad.empty()) {
    const std::string name = std::move(s.pendingLoad);
    s.pendingLoad.clear();
    LoadSceneNow(name);
  }
}

void SceneManager::SendApplicationPause(bool paused) {
  if (Scene* scene = active()) scene->SendApplicationPause(paused);
}

void SceneManager::Shutdown() {
  if (S().active) {
    S().active->Unload();
    S().active.reset();
  }
  ClearServices();
  S().pendingLoad.clear();
  S().inFrame = false;
  S().builders.clear();
  MainThread::Clear();
}

}  // namespace engine
