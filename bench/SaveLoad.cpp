// Save and load of a late-game record through the save manager (encrypted file, atomic write),
// the record's JSON step on its own (straight to and from the text, and through the document), and
// the derivation of the save file's key.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/storage/AppFolders.h"
#include "engine/storage/Pbkdf2.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/SaveCipher.h"
#include "game/state/RecordTextReader.h"
#include "game/state/RecordTextWriter.h"
#include "game/state/SaveData.h"
#include "game/state/SaveManager.h"

namespace {

// Every table stocked, 30 batches, 20 customers, a full chest, every plot growing, 40 coins.
brew::SaveData LateGame() {
  brew::SaveData d = brew::SaveData::NewGame();
  d.tut = false;
  d.upgradeBottle = true;
  d.money = d.moneyTmp = 987654;
  d.gem = d.gemTmp = 180;
  d.cashMoney = d.cashMoneyTmp = 4200;
  d.cashMaxLV = 5;
  d.methLV = 12;
  d.plantLV = 8;
  d.themeInd = 3;
  d.bgm = "mystic";
  d.saveDate = "2024-03-05 125909";
  for (int i = 1; i <= 12; ++i) {
    d.unlockedSpot.Set("TableSpot" + std::to_string(i), "table" + std::to_string(i % 4 + 1));
    d.itemTable.Set("TableSpot" + std::to_string(i), "potion" + std::to_string(i % 12 + 1));
  }
  for (int i = 1; i <= 30; ++i) {
    d.unlockedSpot.Set("Spot" + std::to_string(i + 8), "deco" + std::to_string(i));
    d.unlocked.push_back("unlock" + std::to_string(i));
  }
  for (int i = 6; i <= 20; ++i) {
    d.unlockedCustomer.push_back("c" + std::to_string(i));
    d.visibleCustomer.push_back("c" + std::to_string(i));
  }
  for (int i = 1; i <= 20; ++i) {
    brew::PersonSaveData p("c" + std::to_string(i), i % 3 == 0 ? "" : "potion" + std::to_string(i % 12 + 1),
                           i % 4 == 0, i % 5 == 0);
    p.position = {static_cast<float>(i) * 0.37F, -1.5F - static_cast<float>(i) * 0.1F};
    d.customers.push_back(p);
  }
  d.storage.clear();
  for (int i = 0; i < 16; ++i)
    d.storage.push_back(std::make_shared<brew::ItemSlotData>("herb" + std::to_string(i + 1), 10));
  for (auto [name, plot] : d.plot) {
    plot.growthTime = 42.5F;
    plot.timeleft = 17.25F;
    plot.growStep = 2;
    plot.level = 5;
    plot.tree = {"herb1", "herb4", "herb7"};
  }
  for (int i = 0; i < 40; ++i) {
    brew::CoinData c(15 + i);
    c.position = {0.1F * static_cast<float>(i), 2.0F, 0.0F};
    d.coins.push_back(c);
  }
  for (int i = 0; i < 30; ++i)
    d.meth.emplace_back("potion" + std::to_string(i % 12 + 1), 60.0F + static_cast<float>(i));
  d.meth[0].timeLeft = 12.5F;
  for (auto [name, places] : d.potionTable)
    for (std::size_t i = 0; i < places.size(); ++i) places[i] = "potion" + std::to_string(i + 1);
  return d;
}

class SaveLoadFixture : public benchmark::Fixture {
 public:
  void SetUp(benchmark::State&) override {
    folder = std::filesystem::temp_directory_path() / ("brew-bench-saveload-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    engine::AppFolders::SetDataFolder(folder.string());
    engine::PlayerPrefs::Reload();
    previous = engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
    scene = std::make_unique<engine::Scene>("_Main");
    manager = scene->CreateGameObject("SaveManager")->AddComponent<brew::SaveManager>();
    manager->data = std::make_shared<brew::SaveData>(LateGame());
    manager->Save(false);
  }
  void TearDown(benchmark::State&) override {
    scene.reset();
    engine::Log::SetSink(std::move(previous));
    std::filesystem::remove_all(folder);
  }

  std::filesystem::path folder;
  engine::Log::Sink previous;
  std::unique_ptr<engine::Scene> scene;
  brew::SaveManager* manager = nullptr;
};

BENCHMARK_DEFINE_F(SaveLoadFixture, SaveLateGame)(benchmark::State& state) {
  for (auto _ : state) manager->Save(true);
}
BENCHMARK_REGISTER_F(SaveLoadFixture, SaveLateGame)->Unit(benchmark::kMillisecond);

BENCHMARK_DEFINE_F(SaveLoadFixture, LoadLateGame)(benchmark::State& state) {
  int loaded = 0;
  manager->onLoaded.Set(manager, [&] { ++loaded; });
  for (auto _ : state) {
    manager->Load();
    benchmark::DoNotOptimize(manager->data.get());
  }
  if (loaded != static_cast<int>(state.iterations())) state.SkipWithError("a load failed");
}
BENCHMARK_REGISTER_F(SaveLoadFixture, LoadLateGame)->Unit(benchmark::kMillisecond);

void RecordToJsonText(benchmark::State& state) {
  const brew::SaveData d = LateGame();
  for (auto _ : state) benchmark::DoNotOptimize(brew::OrderedJson(d).dump());
}
BENCHMARK(RecordToJsonText)->Unit(benchmark::kMicrosecond);

// Straight to the same text, as a save writes it.
void RecordToTextDirect(benchmark::State& state) {
  const brew::SaveData d = LateGame();
  for (auto _ : state) benchmark::DoNotOptimize(brew::RecordTextWriter::Record(d));
}
BENCHMARK(RecordToTextDirect)->Unit(benchmark::kMicrosecond);

// The record straight from its text, as a load reads the game's own file.
void RecordFromJsonText(benchmark::State& state) {
  const std::string text = brew::OrderedJson(LateGame()).dump();
  for (auto _ : state) benchmark::DoNotOptimize(brew::RecordTextReader::Record(text));
}
BENCHMARK(RecordFromJsonText)->Unit(benchmark::kMicrosecond);

// Through the JSON document, as a load reads any other text.
void RecordFromJsonDocument(benchmark::State& state) {
  const std::string text = brew::OrderedJson(LateGame()).dump();
  for (auto _ : state) benchmark::DoNotOptimize(brew::ReadSaveData(brew::OrderedJson::parse(text)));
}
BENCHMARK(RecordFromJsonDocument)->Unit(benchmark::kMicrosecond);

// The save file's key from its salt, at the file's round count: the one serial step of a start with a
// save (the head start's worker runs it while the scene is built).
void DeriveSaveKey(benchmark::State& state) {
  const std::basic_string<unsigned char> salt(engine::SaveCipher::kSaltSize, 0x5a);
  engine::Pbkdf2Key key{};
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        engine::Pbkdf2Sha256("bench-password", salt, engine::SaveCipher::kKeyIterations, key));
    benchmark::DoNotOptimize(key.data());
  }
}
BENCHMARK(DeriveSaveKey)->Unit(benchmark::kMillisecond);

}  // namespace
