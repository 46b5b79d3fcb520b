// brewhollow: the game's program. See Usage() for its arguments.
#include <cstdio>
#include <exception>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/Automation.h"
#include "app/Options.h"
#include "app/Script.h"
#include "engine/audio/AudioManager.h"
#include "engine/audio/SoundBook.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runner.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/sdl/App.h"
#include "engine/sdl/Fonts.h"
#include "engine/sdl/OffscreenView.h"
#include "engine/sdl/SdlAudio.h"
#include "engine/sdl/SpriteBook.h"
#include "engine/sdl/Window.h"
#include "engine/storage/AppFolders.h"
#include "game/scene/Scenes.h"
#include "game/state/ContentLoader.h"
#include "game/state/SaveManager.h"
#include "game/state/SaveTool.h"

namespace {

using brew::app::Options;

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// The art and the fonts of the front-end, made on first use (a headless run without shots needs neither).
struct Looks {
  engine::sdl::SpriteBook sprites = engine::sdl::SpriteBook::Load(brew::ContentFolder() + "/sprites.json");
  engine::sdl::Fonts fonts;
};

// The run's result: a save file that could not be read (the intro said so on screen) fails the run.
int Outcome() {
  const brew::SaveManager* save = brew::SaveManager::Ins.get();
  if (save == nullptr || save->loadError.empty()) return 0;
  std::fprintf(stderr, "brewhollow: the save file cannot be read, and it is kept untouched: %s\n",
               save->loadError.c_str());
  return 1;
}

// Headless: the fixed clock, the script, then --seconds of play.
int RunHeadless(const Options& o) {
  engine::Runner runner(60);
  runner.onInput = [] { engine::Input::Dispatch(); };
  std::vector<brew::app::ScriptCommand> script;
  if (!o.script.empty()) script = brew::app::ParseScript(ReadFile(o.script));
  if (o.width && o.height) {
    engine::Screen::width = *o.width;
    engine::Screen::height = *o.height;
  }
  engine::SceneManager::LoadSceneNow(brew::kMainScene);

  std::unique_ptr<Looks> looks;
  std::unique_ptr<engine::sdl::OffscreenView> view;
  auto shot = [&](const std::string& file) {
    if (!view) {
      looks = std::make_unique<Looks>();
      view = std::make_unique<engine::sdl::OffscreenView>(looks->sprites, looks->fonts, engine::Screen::width,
                                                          engine::Screen::height);
    }
    return view->Shot(engine::SceneManager::active(), file);
  };
  brew::app::RunScript(script, runner, brew::app::MakeGameHooks(runner, shot));
  if (o.seconds) runner.RunSeconds(*o.seconds);
  return Outcome();
}

// In a window: the real clock, sound, until the window closes (or --seconds have passed).
int RunWindowed(const Options& o) {
  if (!o.script.empty()) throw std::invalid_argument("--script runs on the fixed clock: add --headless");
  engine::sdl::WindowOptions windowOptions;
  if (o.width && o.height) {
    windowOptions.width = *o.width;
    windowOptions.height = *o.height;
  }
  engine::sdl::Window window(windowOptions);
  Looks looks;
  engine::AudioManager::Instance().SetBackend(std::make_unique<engine::sdl::SdlAudio>(
      engine::SoundBook::Load(brew::ContentFolder() + "/sounds.json")));
  engine::sdl::App app(window, looks.sprites, looks.fonts);
  engine::SceneManager::LoadSceneNow(brew::kMainScene);
  while (app.Step())
    if (o.seconds && engine::Time::unscaledTime >= *o.seconds) app.Quit();
  const int code = Outcome();
  engine::SceneManager::Shutdown();  // before the window and the sound device close
  engine::AudioManager::Instance().SetBackend(nullptr);
  return code;
}

int Run(const Options& o) {
  if (!o.dataDir.empty()) engine::AppFolders::SetDataFolder(o.dataDir);
  if (!o.exportSave.empty()) {
    brew::ExportSave(engine::AppFolders::DataFolder(), o.exportSave);
    return 0;
  }
  if (!o.importSave.empty()) {
    brew::ImportSave(engine::AppFolders::DataFolder(), o.importSave);
    return 0;
  }
  if (o.seed) engine::Random::InitState(*o.seed);
  if (o.safeArea) {
    const auto& [left, bottom, right, top] = *o.safeArea;
    engine::Screen::safeAreaInsets = {left, bottom, right, top};
  }
  brew::RegisterScenes();
  // The scene goes before the engine's services do, also when a run ends with an error.
  struct SceneGuard {
    SceneGuard() = default;
    SceneGuard(const SceneGuard&) = delete;
    SceneGuard& operator=(const SceneGuard&) = delete;
    ~SceneGuard() { engine::SceneManager::Shutdown(); }
  } guard;
  return o.headless ? RunHeadless(o) : RunWindowed(o);
}

}  // namespace

int main(int argc, char** argv) {
  try {
    const Options o = brew::app::ParseOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (o.help) {
      std::fputs(brew::app::Usage().c_str(), stdout);
      return 0;
    }
    return Run(o);
  } catch (const std::invalid_argument& e) {
    std::fprintf(stderr, "brewhollow: %s\n%s", e.what(), brew::app::Usage().c_str());
    return 2;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "brewhollow: %s\n", e.what());
    return 1;
  }
}
