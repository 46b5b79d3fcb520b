// What a destroy costs: 40 objects of a 3,000-object scene destroyed in one frame, and one object
// destroyed while 10,000 tweens of other objects run.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"

namespace {

// 3,000 objects: 300 roots of 9 children each.
void Crowd(engine::Scene& s, int roots, int children) {
  for (int i = 0; i < roots; ++i) {
    engine::GameObject* root = s.CreateGameObject("root" + std::to_string(i));
    for (int j = 0; j < children; ++j) s.CreateGameObject("child" + std::to_string(j), root->transform());
  }
}

// Gives each benchmark a scene and clock of its own: whatever an earlier one left is shut down
// first, and the builder is registered before the load that asks for it by name. Callers use
// SceneManager::active() right after this returns.
void FreshScene(const char* name, const engine::SceneManager::Builder& build) {
  engine::SceneManager::Shutdown();
  engine::Time::Reset();
  engine::SceneManager::RegisterScene(name, build);
  engine::SceneManager::LoadSceneNow(name);
}

void BM_Destroy40Of3000(benchmark::State& state) {
  FreshScene("crowd", [](engine::Scene& s) { Crowd(s, 300, 9); });
  engine::Scene& s = *engine::SceneManager::active();
  // Counts on across iterations so that no two doomed objects share a name: the first iteration
  // makes doomed0 to doomed39, the second starts at doomed40.
  int made = 0;
  for (auto _ : state) {
    state.PauseTiming();
    std::vector<engine::GameObject*> doomed;
    for (int i = 0; i < 40; ++i) doomed.push_back(s.CreateGameObject("doomed" + std::to_string(made++)));
    state.ResumeTiming();
    for (engine::GameObject* o : doomed) s.Destroy(o);
    // Timed together with the Destroy calls, so the cost counts whether the work is done at the
    // call or at the frame's end.
    engine::SceneManager::EndFrame();
  }
  // Read after the last EndFrame: a count that grew with the iterations would show doomed objects
  // staying behind.
  state.counters["objects"] = static_cast<double>(s.objectCount());
  engine::SceneManager::Shutdown();
}
BENCHMARK(BM_Destroy40Of3000)->Unit(benchmark::kMicrosecond);

void BM_DestroyWith10000Tweens(benchmark::State& state) {
  FreshScene("tweens", [](engine::Scene& s) {
    // These objects are never destroyed by the loop below, so it does not thin out the crowd of
    // tweens that each destroy has to work among.
    for (int i = 0; i < 10000; ++i) {
      engine::GameObject* o = s.CreateGameObject("moving" + std::to_string(i));
      engine::MoveX(o->transform(), 100, 1000).SetLoops(-1);
    }
  });
  engine::Scene& s = *engine::SceneManager::active();
  int made = 0;
  for (auto _ : state) {
    state.PauseTiming();
    engine::GameObject* doomed = s.CreateGameObject("doomed" + std::to_string(made++));
    // The doomed object gets a tween of its own, made while the timer is paused, so its destroy
    // has one to deal with among the 10,000 others.
    engine::MoveX(doomed->transform(), 1, 1);
    state.ResumeTiming();
    s.Destroy(doomed);
    engine::SceneManager::EndFrame();
  }
  engine::SceneManager::Shutdown();
}
BENCHMARK(BM_DestroyWith10000Tweens)->Unit(benchmark::kMicrosecond);

}  // namespace
