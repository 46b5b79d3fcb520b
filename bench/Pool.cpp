// What a clean pool costs: a coin of a few parts, with a flight and a delayed call, taken back and
// handed out again, while 3,000 other objects fill the scene.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/pool/ObjectPool.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"

namespace {

engine::GameObject* BuildCoin(engine::Scene& s) {
  engine::GameObject* coin = s.CreateGameObject("coin");
  engine::GameObject* shine = s.CreateGameObject("shine", coin->transform());
  s.CreateGameObject("glow", shine->transform());
  s.CreateGameObject("shadow", coin->transform());
  return coin;
}

void BM_DespawnAndSpawnAFlyingCoin(benchmark::State& state) {
  engine::SceneManager::Shutdown();
  engine::Time::Reset();
  engine::ObjectPool* pool = nullptr;
  engine::SceneManager::RegisterScene("shop", [&pool](engine::Scene& s) {
    for (int i = 0; i < 3000; ++i) s.CreateGameObject("crowd" + std::to_string(i));
    pool =
        s.CreateGameObject("coinPool")->AddComponent<engine::ObjectPool>(engine::Template{"coin", BuildCoin});
  });
  engine::SceneManager::LoadSceneNow("shop");
  engine::GameObject* coin = pool->Spawn();
  for (auto _ : state) {
    engine::MoveX(coin->transform(), 10, 1).OnComplete([] {});
    engine::Tweens::DelayedCall(coin, 0.5F, [] {});
    pool->Despawn(coin);
    coin = pool->Spawn();
    engine::TweenManager::Instance().Tick();  // lets the dropped tweens leave its lists
    benchmark::DoNotOptimize(coin);
  }
  engine::SceneManager::Shutdown();
}
BENCHMARK(BM_DespawnAndSpawnAFlyingCoin)->Unit(benchmark::kMicrosecond);

}  // namespace
