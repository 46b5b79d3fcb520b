// The desktop front-end on the offscreen video driver (software rendering, no display) and the
// dummy sound driver: the time from nothing to the window's first frame, and one frame of the
// window at 540 x 960 in play and on the intro, and of the busy shop at 1080 x 1920 too.
#include "engine/sdl/Window.h"

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <memory>

#include "bench/support/BusyShop.h"
#include "bench/support/LateGame.h"
#include "engine/audio/AudioManager.h"
#include "engine/audio/SoundBook.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/sdl/App.h"
#include "engine/sdl/Fonts.h"
#include "engine/sdl/Painter.h"
#include "engine/sdl/SdlAudio.h"
#include "engine/sdl/SpriteBook.h"
#include "game/scene/Scenes.h"
#include "game/state/ContentLoader.h"

namespace {

void NoDisplay() {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
}

// What the program builds for its window, in the same order.
struct Front {
  engine::sdl::Window window;
  engine::sdl::SpriteBook sprites = engine::sdl::SpriteBook::Load(brew::ContentFolder() + "/sprites.json");
  engine::sdl::Fonts fonts;
  std::unique_ptr<engine::sdl::App> app;

  explicit Front(engine::sdl::WindowOptions options = {}) : window(options) {
    engine::AudioManager::Instance().SetBackend(std::make_unique<engine::sdl::SdlAudio>(
        engine::SoundBook::Load(brew::ContentFolder() + "/sounds.json")));
    app = std::make_unique<engine::sdl::App>(window, sprites, fonts);
    app->framesPerSecond = 0;  // no pacing: the frame's own cost
  }
  Front(const Front&) = delete;
  Front& operator=(const Front&) = delete;
  ~Front() {
    engine::SceneManager::Shutdown();
    app.reset();
    engine::AudioManager::Instance().SetBackend(nullptr);
  }
};

void BM_WindowFirstFrame(benchmark::State& state) {
  NoDisplay();
  for (auto _ : state) {
    state.PauseTiming();
    auto game = std::make_unique<brew::bench::LateGame>();  // the save file the start reads
    state.ResumeTiming();
    auto front = std::make_unique<Front>();
    brew::RegisterScenes();
    engine::SceneManager::LoadSceneNow(brew::kMainScene);
    front->app->Step();
    state.PauseTiming();
    front.reset();
    game.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_WindowFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(5);

// One window frame (events, logic, drawing, present) after `seconds` of real-clock frames.
void WindowFrames(benchmark::State& state, const brew::SaveData& record, double seconds, bool busy,
                  int width = 540, int height = 960) {
  NoDisplay();
  brew::bench::LateGame game(record);
  engine::sdl::WindowOptions options;
  options.width = width;
  options.height = height;
  Front front(options);
  brew::RegisterScenes();
  engine::SceneManager::LoadSceneNow(brew::kMainScene);
  engine::Time::targetFrameRate = 0;  // the game asks for 60: measure the frame, not the wait
  std::unique_ptr<brew::bench::BusyShop> shop;
  // The window's clock is the real one: give it fixed steps to reach the wanted moment.
  const int frames = static_cast<int>(seconds * 60);
  for (int i = 0; i < frames; ++i) {
    engine::SceneManager::BeginFrame(1.0F / 60);
    engine::SceneManager::EndFrame();
  }
  if (busy) shop = std::make_unique<brew::bench::BusyShop>(*engine::SceneManager::active());
  // A second of drawn frames first: the art, texts and kept pixels the first frames make once (the
  // first frame's own cost is BM_WindowFirstFrame's) stay out of the frame measured.
  for (int i = 0; i < 60; ++i) front.app->Step();
  const long long reusedBefore = front.app->painter().backdropsReused();
  for (auto _ : state) front.app->Step();
  // The share of frames whose backdrop was copied in from the frame before rather than drawn.
  state.counters["backdrop_kept"] =
      static_cast<double>(front.app->painter().backdropsReused() - reusedBefore) /
      static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
}

void BM_RenderPlay(benchmark::State& state) { WindowFrames(state, brew::bench::LateGameRecord(), 4, false); }
BENCHMARK(BM_RenderPlay)->Unit(benchmark::kMillisecond);

void BM_RenderPlayBusy(benchmark::State& state) {
  WindowFrames(state, brew::bench::LateGameRecord(), 4, true);
}
BENCHMARK(BM_RenderPlayBusy)->Unit(benchmark::kMillisecond);

// The busy shop on a phone's full-size screen.
void BM_RenderPlayBusy1080(benchmark::State& state) {
  WindowFrames(state, brew::bench::LateGameRecord(), 4, true, 1080, 1920);
}
BENCHMARK(BM_RenderPlayBusy1080)->Unit(benchmark::kMillisecond);

// A first start: the intro stays up with its start button.
void BM_RenderIntro(benchmark::State& state) { WindowFrames(state, brew::SaveData::NewGame(), 4, false); }
BENCHMARK(BM_RenderIntro)->Unit(benchmark::kMillisecond);

}  // namespace
