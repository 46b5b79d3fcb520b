#pragma once
// The game's scene "_Main" loaded headless: a fresh data folder, the sounds recorded, the log captured.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/audio/AudioManager.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/storage/AppFolders.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/SaveFile.h"
#include "engine/ui/RectTransform.h"
#include "game/interface/panels/UIManager.h"
#include "game/scene/Scenes.h"
#include "game/simulation/hub/GameManager.h"
#include "game/state/SaveData.h"
#include "game/state/SaveManager.h"
#include "game/state/SaveSettings.h"
#include "tests/engine/storage/StorageFixture.h"
#include "tests/support/Deref.h"
#include "tests/support/HeadlessFixture.h"
#include "tests/support/ScopedEnv.h"

namespace brew::testing {

class GameSceneFixture : public HeadlessFixture {
 protected:
  void SetUp() override {
    HeadlessFixture::SetUp();
    static int counter = 0;
    dir = std::filesystem::temp_directory_path() /
          ("brew-hub-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    engine::AppFolders::SetDataFolder(dir.string());
    engine::PlayerPrefs::SetString("Lang", "EN");
    auto backend = std::make_unique<engine::RecordingAudioBackend>();
    audio = backend.get();
    engine::AudioManager::Instance().Reset();
    engine::AudioManager::Instance().SetBackend(std::move(backend));
    engine::Input::Reset();
    runner.onInput = [] { engine::Input::Dispatch(); };
    log = std::make_unique<engine::LogCapture>();
  }
  void TearDown() override {
    log.reset();
    HeadlessFixture::TearDown();
    engine::AudioManager::Instance().Reset();
    engine::Input::Reset();
    engine::PlayerPrefs::DeleteAll();
    engine::AppFolders::SetDataFolder("");
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }

  // Writes a record as the game's save file, encrypted as the game does.
  void WriteRecord(const SaveData& data) const {
    engine::SaveFile::Save(kSaveKey, data, kSaveFileName, GameSaveSettings());
  }
  [[nodiscard]] SaveData ReadRecord() const {
    return ReadSaveData(engine::SaveFile::LoadJson(kSaveKey, kSaveFileName, GameSaveSettings()));
  }
  [[nodiscard]] bool SaveFileExists() const { return std::filesystem::exists(dir / kSaveFileName); }

  // A later start: the tutorial is done.
  static SaveData PlayedRecord() {
    SaveData d = SaveData::NewGame();
    d.tut = false;
    return d;
  }

  // Loads "_Main" and runs its first frame, in which the record is loaded.
  void StartGame() {
    RegisterScenes();
    engine::SceneManager::LoadSceneNow(kMainScene);
    Frames(1);
  }

  static GameManager& gm() {
    GameManager* g = GameManager::Ins.get();
    if (g == nullptr) throw std::runtime_error("no hub in the scene");
    return *g;
  }
  static SaveManager& save() {
    SaveManager* s = SaveManager::Ins.get();
    if (s == nullptr) throw std::runtime_error("no save manager in the scene");
    return *s;
  }
  static UIManager& ui() { return Deref(gm().uiManager); }

  // The object at a path, inactive steps included.
  engine::GameObject* At(const std::string& path) const {
    const auto slash = path.find('/');
    const std::string root = path.substr(0, slash);
    for (engine::GameObject* o : scene().rootObjects()) {
      if (o->name != root) continue;
      if (slash == std::string::npos) return o;
      if (engine::Transform* t = o->transform()->Find(path.substr(slash + 1))) return t->gameObject();
    }
    return nullptr;
  }

  // The object at a path (inactive steps included); throws when there is none.
  engine::GameObject& Obj(const std::string& path) const {
    engine::GameObject* o = At(path);
    if (o == nullptr) throw std::runtime_error("no object at " + path);
    return *o;
  }
  // The object at the path and all its parents are active.
  [[nodiscard]] bool Shown(const std::string& path) const { return Obj(path).activeInHierarchy(); }
  // Its component T; throws when there is none.
  template <class T>
  T& Get(const std::string& path) const {
    T* c = Obj(path).GetComponent<T>();
    if (c == nullptr) throw std::runtime_error("no such component at " + path);
    return *c;
  }
  // The target of a handle or a pointer; throws when it is empty. Here so that every test of a
  // derived fixture finds it, whatever its namespace.
  template <class P>
  static auto Deref(const P& p) -> decltype(testing::Deref(p)) {
    return testing::Deref(p);
  }

  // Presses and releases over an interface control, then runs the frame that dispatches it.
  void Click(const std::string& path) {
    engine::GameObject* o = scene().Find(path);
    ASSERT_NE(o, nullptr) << path;
    const auto* rect = dynamic_cast<const engine::RectTransform*>(o->transform());
    ASSERT_NE(rect, nullptr) << path;
    const engine::Vector2 p = engine::Input::ScreenCenterOf(rect);
    engine::Input::PointerDown(p);
    engine::Input::PointerUp(p);
    Frames(1);
  }

  // The sound effects played, in order, and how many of them had the name.
  [[nodiscard]] std::vector<engine::AudioCall> Sfx() const {
    return audio->Of(engine::AudioCall::Kind::PlaySfx);
  }
  [[nodiscard]] int CountSfx(const std::string& name) const {
    int n = 0;
    for (const auto& c : Sfx()) n += c.name == name ? 1 : 0;
    return n;
  }

  std::filesystem::path dir;
  engine::RecordingAudioBackend* audio = nullptr;
  std::unique_ptr<engine::LogCapture> log;

 private:
  // A stored language the game does not have falls back to the system's: English here, whatever
  // the locale of the machine that runs the tests.
  ScopedEnv noLcAll_{"LC_ALL", std::nullopt};
  ScopedEnv noLcMessages_{"LC_MESSAGES", std::nullopt};
  ScopedEnv noLang_{"LANG", std::nullopt};
};

}  // namespace brew::testing
