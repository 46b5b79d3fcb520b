// brewhollow: the game's program. See Usage() for its arguments.
#include <cstdio>
#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/Automation.h"
#include "app/FrontEnd.h"
#include "app/FrontEndModule.h"
#include "app/OffscreenFrontEnd.h"
#include "app/Options.h"
#include "app/Script.h"
#include "app/StopSignals.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runner.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/storage/AppFolders.h"
#include "engine/storage/FolderLock.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/SaveFile.h"
#include "engine/storage/SaveKeyHeadStart.h"
#include "game/scene/Scenes.h"
#include "game/state/ContentLoader.h"
#include "game/state/SaveManager.h"
#include "game/state/SaveSettings.h"
#include "game/state/SaveTool.h"

namespace {

using brew::app::Options;
using brew::app::StopSignals;

// The game's scene, built and woken; the preferences its objects set on waking (a first start's
// defaults) reach the disk in one write at the end, before the first frame.
void LoadGameScene() {
  const engine::PlayerPrefs::Batch prefs;
  engine::SceneManager::LoadSceneNow(brew::kMainScene);
}

// The run's result: a save file that could not be read (the intro said so on screen) fails the run, and
// so does a run whose last save could not be written.
int Outcome(const StopSignals& signals) {
  if (!signals.Name().empty())
    std::fprintf(stderr, "brewhollow: stopped by %s; the game was closed as a window is\n",
                 signals.Name().c_str());
  const brew::SaveManager* save = brew::SaveManager::Ins.get();
  if (save == nullptr) return 0;
  if (!save->loadError.empty()) {
    std::fprintf(stderr, "brewhollow: the save file cannot be read, and it is kept untouched: %s\n",
                 save->loadError.c_str());
    return 1;
  }
  if (!save->saveError.empty()) {
    std::fprintf(stderr, "brewhollow: the last save failed, so this run's progress is not kept: %s\n",
                 save->saveError.c_str());
    return 1;
  }
  return 0;
}

// The end of a run, as closing the window is: the game is paused, which saves it once play has begun.
// A change of the preferences whose write failed is tried once more.
void CloseGame() {
  engine::SceneManager::SendApplicationPause(true);
  engine::PlayerPrefs::Flush();
}

// Headless: the fixed clock, the script, then --seconds of play; a stop signal ends either early.
int RunHeadless(const Options& o, StopSignals& signals) {
  engine::Runner runner(60);
  runner.onInput = [] { engine::Input::Dispatch(); };
  runner.stopWhen = [&signals] { return signals.Arrived(); };
  std::vector<brew::app::ScriptCommand> script;
  if (!o.script.empty()) script = brew::app::ParseScript(brew::app::ReadScriptFile(o.script));
  if (o.width && o.height) {
    engine::Screen::width = *o.width;
    engine::Screen::height = *o.height;
  }
  LoadGameScene();

  // The script's shots and the share button's picture are the same offscreen frame.
  brew::app::OffscreenFrontEnd pictures;
  auto shot = [&pictures](const std::string& file) { return pictures.Shot(file); };
  try {
    brew::app::RunScript(script, runner, brew::app::MakeGameHooks(runner, shot));
    if (o.seconds) runner.RunSeconds(*o.seconds);
  } catch (const brew::app::ScriptError&) {
    CloseGame();  // the game itself is sound: keep its progress as any other end does
    throw;
  }
  CloseGame();
  return Outcome(signals);
}

// In a window: the real clock, sound, until the window closes (or --seconds have passed).
int RunWindowed(const Options& o, StopSignals& signals) {
  if (!o.script.empty()) throw std::invalid_argument("--script runs on the fixed clock: add --headless");
  brew::app::WindowSettings settings;
  if (o.width && o.height) {
    settings.width = *o.width;
    settings.height = *o.height;
  }
  settings.contentFolder = brew::ContentFolder();
  const brew::app::FrontEndModule module;
  std::unique_ptr<brew::app::GameWindow> window = module.frontEnd().OpenWindow(settings);
  LoadGameScene();
  while (window->Step())
    if (signals.Arrived() || (o.seconds && engine::Time::unscaledTime >= *o.seconds)) window->Quit();
  engine::PlayerPrefs::Flush();
  const int code = Outcome(signals);
  engine::SceneManager::Shutdown();  // before the window and the sound device close
  window.reset();
  return code;
}

int Run(const Options& o, StopSignals& signals) {
  if (!o.dataDir.empty()) engine::AppFolders::SetDataFolder(o.dataDir);
  if (!o.exportSave.empty()) {  // only reads, so a running game may go on
    brew::ExportSave(engine::AppFolders::DataFolder(), o.exportSave);
    return 0;
  }
  // One game (or import) per data folder: two would each write their own copy of the save over the
  // other's. The lock lasts until the process ends.
  const std::string folder = engine::AppFolders::DataFolder();
  const std::optional<engine::FolderLock> lock = engine::FolderLock::TryTake(folder);
  if (!lock)
    throw std::runtime_error("the data folder " + folder +
                             " is in use by another run of the game; nothing was changed. Close that "
                             "run first, or give another --data-dir");
  if (!o.importSave.empty()) {
    brew::ImportSave(engine::AppFolders::DataFolder(), o.importSave);
    return 0;
  }
  // The save's key is derived on a worker from the file's salt while the content loads and the scene
  // is built, so that the first frame's load finds it ready.
  const engine::SaveKeyHeadStart saveKey(engine::SaveFile::Resolve(brew::kSaveFileName),
                                         brew::UnwarnedSavePassword());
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
  return o.headless ? RunHeadless(o, signals) : RunWindowed(o, signals);
}

}  // namespace

int main(int argc, char** argv) {
  // First of all, so that every thread the run makes inherits the blocked signals.
  StopSignals signals;
  try {
    const Options o = brew::app::ParseOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (o.help) {
      std::fputs(brew::app::Usage().c_str(), stdout);
      return 0;
    }
    return Run(o, signals);
  } catch (const std::invalid_argument& e) {
    std::fprintf(stderr, "brewhollow: %s\n%s", e.what(), brew::app::Usage().c_str());
    return 2;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "brewhollow: %s\n", e.what());
    return 1;
  }
}
