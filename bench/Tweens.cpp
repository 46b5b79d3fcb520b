// One frame of 10,000 running tweens: the tween service's step, and whole frames of a scene whose
// objects are all moving.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/Runner.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"

namespace {

constexpr int kTweens = 10000;

void LoadEmptyScene() {
  engine::SceneManager::Shutdown();
  engine::Time::Reset();
  engine::SceneManager::RegisterScene("bench", [](engine::Scene&) {});
  engine::SceneManager::LoadSceneNow("bench");
}

// Float tweens, endless so that every step does the full work; a third of them Yoyo, varied easings.
void BM_TweenStep10kFloats(benchmark::State& state) {
  LoadEmptyScene();
  engine::Scene& scene = *engine::SceneManager::active();
  std::vector<engine::GameObject*> owners;
  for (int i = 0; i < 100; ++i) owners.push_back(scene.CreateGameObject("owner"));
  std::vector<float> values(kTweens, 0.0F);
  for (int i = 0; i < kTweens; ++i) {
    float* v = &values[static_cast<std::size_t>(i)];
    engine::Tweens::To(
        owners[static_cast<std::size_t>(i % 100)], [v] { return *v; }, [v](float x) { *v = x; },
        static_cast<float>(i), 0.5F + static_cast<float>(i % 7) * 0.1F)
        .SetEase(static_cast<engine::Ease>(i % 31))
        .SetLoops(-1, i % 3 == 0 ? engine::LoopType::Yoyo : engine::LoopType::Restart);
  }
  auto& manager = engine::TweenManager::Instance();
  for (auto _ : state) {
    engine::Time::Advance(1.0F / 60);
    manager.Tick();
    benchmark::DoNotOptimize(values.data());
  }
  state.SetItemsProcessed(state.iterations() * kTweens);
  engine::SceneManager::Shutdown();
}
BENCHMARK(BM_TweenStep10kFloats)->Unit(benchmark::kMicrosecond);

// Whole frames of 10,000 objects, each with a world move in x and a scale tween on its transform.
void BM_Frame10kTransformTweens(benchmark::State& state) {
  LoadEmptyScene();
  engine::Scene& scene = *engine::SceneManager::active();
  engine::Transform* root = scene.CreateGameObject("root")->transform();
  for (int i = 0; i < kTweens / 2; ++i) {
    engine::Transform* t = scene.CreateGameObject("coin", root)->transform();
    engine::MoveX(t, 5, 1).SetLoops(-1, engine::LoopType::Yoyo);
    engine::Scale(t, 2, 0.7F).SetLoops(-1, engine::LoopType::Yoyo).SetEase(engine::Ease::OutBack);
  }
  engine::Runner runner(60);
  for (auto _ : state) runner.Frame();
  state.SetItemsProcessed(state.iterations() * kTweens);
  engine::SceneManager::Shutdown();
}
BENCHMARK(BM_Frame10kTransformTweens)->Unit(benchmark::kMicrosecond);

}  // namespace
