/*
 * Clears the engine's global state around each test, so that scenes, resources and time do not
 * leak into the next one.
 */
#include "tests/support/HeadlessFixture.h"

#include "engine/core/MainThread.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"

namespace brew::testing {

void HeadlessFixture::SetUp() {
  engine::SceneManager::Shutdown();
  engine::Resources::Clear();
  engine::Time::Reset();
  // A fixed seed makes random draws repeat from run to run.
  engine::Random::InitState(1);
}

void HeadlessFixture::TearDown() {
  engine::SceneManager::Shutdown();
  engine::Resources::Clear();
  engine::Time::Reset();
}

engine::Scene& HeadlessFixture::LoadScene(const std::string& name,
                                          const std::function<void(engine::Scene&)>& build) {
  engine::SceneManager::RegisterScene(name, build);
  engine::SceneManager::LoadSceneNow(name);
  return scene();
}

// Needs a loaded scene, as the active one is dereferenced unchecked.
engine::Scene& HeadlessFixture::scene() const { return *engine::SceneManager::active(); }

}  // namespace brew::testing
