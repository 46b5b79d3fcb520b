#pragma once
// A small shop scene for the spot and service tests: the hub object with the authored data, the save
// manager and the sound service, the object "Scene" with the spot registry and the theme table, and
// the spots of the shop tagged "UpgradedSpot". The shipped content is loaded once per test; sounds go
// to a recording backend; preferences go to a fresh temporary folder.
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/audio/AudioManager.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/storage/AppFolders.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/interface/theme/ThemeBox.h"
#include "game/simulation/services/ParticlesManager.h"
#include "game/simulation/services/SoundManager.h"
#include "game/simulation/spots/BottleSpot.h"
#include "game/simulation/spots/ChestSpot.h"
#include "game/simulation/spots/Counter.h"
#include "game/simulation/spots/FloorSpot.h"
#include "game/simulation/spots/ItemTemplates.h"
#include "game/simulation/spots/TablePlace.h"
#include "game/simulation/spots/UpgradeManager.h"
#include "game/simulation/spots/WallSpot.h"
#include "game/state/ContentLoader.h"
#include "game/state/Database.h"
#include "game/state/SaveManager.h"
#include "tests/support/HeadlessFixture.h"

namespace brew::testing {

// The target of a handle, or a test failure (an exception) when it is gone.
template <class T>
T* Live(const engine::Ref<T>& ref) {
  T* p = ref.get();
  if (p == nullptr) throw std::logic_error("the object is gone");
  return p;
}
template <class T>
T* NotNull(T* p) {
  if (p == nullptr) throw std::logic_error("unexpected null");
  return p;
}

class ShopSceneFixture : public HeadlessFixture {
 protected:
  void SetUp() override {
    HeadlessFixture::SetUp();
    static int counter = 0;
    dataDir = std::filesystem::temp_directory_path() /
              ("brew-spots-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
    std::filesystem::remove_all(dataDir);
    std::filesystem::create_directories(dataDir);
    engine::AppFolders::SetDataFolder(dataDir.string());
    engine::PlayerPrefs::Reload();
    engine::AudioManager::Instance().Reset();
    auto backend = std::make_unique<engine::RecordingAudioBackend>();
    audio = backend.get();
    engine::AudioManager::Instance().SetBackend(std::move(backend));
  }
  void TearDown() override {
    HeadlessFixture::TearDown();
    engine::AudioManager::Instance().Reset();
    audio = nullptr;
    engine::PlayerPrefs::Reload();
    std::error_code ec;
    std::filesystem::remove_all(dataDir, ec);
  }

  // Builds the scene; `extra` may add objects under "Scene" before the creation steps run.
  void BuildShop(const std::function<void(engine::Scene&, engine::GameObject& sceneRoot)>& extra = {}) {
    ContentTables tables = LoadContent(ContentFolder());
    RegisterItemTemplates(tables);
    LoadScene("shop", [&](engine::Scene& s) {
      engine::GameObject* hub = s.CreateGameObject("GameManager");
      database = hub->AddComponent<Database>();
      database->Assign(std::move(tables));
      save = hub->AddComponent<SaveManager>();
      sound = hub->AddComponent<SoundManager>();
      sound->Assign(LoadAudioTable(ContentFolder()));
      particles = hub->AddComponent<ParticlesManager>();

      engine::GameObject* root = s.CreateGameObject("Scene");
      upgrade = root->AddComponent<UpgradeManager>();
      engine::GameObject* chooser = s.CreateGameObject("ThemeBox");
      theme = chooser->AddComponent<ThemeBox>();
      theme->themes = database->themes;
      upgrade->theme = theme;

      Spot<Counter>(s, *root, "Counter");
      Spot<UpgradedSpot>(s, *root, "DoorSpot");
      floor = Spot<FloorSpot>(s, *root, "FloorSpot");
      wall = Spot<WallSpot>(s, *root, "WallSpot");
      for (int i = 1; i <= 12; ++i) Spot<TablePlace>(s, *root, "TableSpot" + std::to_string(i));
      for (int i = 1; i <= 8; ++i) Spot<UpgradedSpot>(s, *root, "Spot" + std::to_string(i));
      Spot<BottleSpot>(s, *root, "BottleSpot");
      Spot<ChestSpot>(s, *root, "ChestSpot");
      if (extra) extra(s, *root);
    });
    Frames(1);  // first-frame steps: the spots cache their services
    save->data = std::make_shared<SaveData>(SaveData::NewGame());
    upgrade->db = database;
  }

  template <class T>
  T* Spot(engine::Scene& s, engine::GameObject& parent, const std::string& name) {
    engine::GameObject* o = s.CreateGameObject(name, parent.transform());
    o->tag = "UpgradedSpot";
    return o->AddComponent<T>();
  }

  [[nodiscard]] UpgradedSpot* SpotNamed(const std::string& name) const {
    const engine::Ref<UpgradedSpot>* spot = upgrade->uSpots.Find(name);
    return spot != nullptr ? spot->get() : nullptr;
  }
  [[nodiscard]] ItemPtr Item(const std::string& name) const { return database->items.Share(name); }
  [[nodiscard]] std::vector<std::string> Sounds() const { return audio->SfxNames(); }

  std::filesystem::path dataDir;
  engine::RecordingAudioBackend* audio = nullptr;
  Database* database = nullptr;
  SaveManager* save = nullptr;
  SoundManager* sound = nullptr;
  ParticlesManager* particles = nullptr;
  UpgradeManager* upgrade = nullptr;
  ThemeBox* theme = nullptr;
  FloorSpot* floor = nullptr;
  WallSpot* wall = nullptr;
};

}  // namespace brew::testing
