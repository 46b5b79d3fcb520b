#include "bench/support/LateGame.h"

#include <unistd.h>

#include <algorithm>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/storage/AppFolders.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/SaveFile.h"
#include "game/scene/Scenes.h"
#include "game/state/ContentLoader.h"
#include "game/state/SaveSettings.h"

namespace brew::bench {

SaveData LateGameRecord() {
  const ContentTables content = LoadContent(ContentFolder());
  SaveData d = SaveData::NewGame();
  d.tut = false;
  d.upgradeBottle = true;
  d.money = d.moneyTmp = 987654;
  d.gem = d.gemTmp = 180;
  d.cashMoney = d.cashMoneyTmp = 4200;
  d.bgm = "mystic";
  d.saveDate = "2024-03-05 125909";
  int methLevel = d.methLV;
  for (const std::string& name : content.unlock) {
    const UnlockData& entry = content.catalog.At(name);
    d.unlocked.push_back(name);
    if (entry.upgradeType == NameList::UnlockType::Cashier) ++d.cashMaxLV;
    if (entry.upgradeType == NameList::UnlockType::Meth) methLevel = std::max(methLevel, entry.levelReward);
    if (!entry.spotName.empty() && entry.item) d.unlockedSpot.Set(entry.spotName, entry.item->name);
  }
  d.methLV = methLevel;
  d.plantLV = static_cast<int>(content.tree.size());

  std::vector<std::string> products;
  for (const auto& [name, item] : content.items)
    if (item.type == NameList::ItemType::Product) products.push_back(name);
  for (int i = 1; i <= 12; ++i)
    d.itemTable.Set("TableSpot" + std::to_string(i), products[static_cast<std::size_t>(i) % products.size()]);
  // Every kind once, as the gems release them: the new game's kinds first, then the others.
  for (const auto& [name, kind] : content.people) {
    if (std::find(d.unlockedCustomer.begin(), d.unlockedCustomer.end(), name) != d.unlockedCustomer.end())
      continue;
    d.unlockedCustomer.push_back(name);
    d.visibleCustomer.push_back(name);
  }
  // One customer of each kind, as the pool lets them in, each with a good in hand. A customer pays
  // and turns to the door in one step, so the saved ones who paid are on their way out: a fifth of
  // them; the others carry their goods to the counter.
  for (int i = 0; i < 20; ++i) {
    const bool goingOut = i % 5 == 0;
    PersonSaveData p(d.unlockedCustomer[static_cast<std::size_t>(i) % d.unlockedCustomer.size()],
                     products[static_cast<std::size_t>(i) % products.size()], goingOut, goingOut);
    p.position = {static_cast<float>(i) * 0.2F - 2, -2.5F};
    d.customers.push_back(p);
  }
  // Every plot growing saplings: three trees, each of a kind among the first `level` ones, as a sowing
  // draws them.
  for (auto [name, plot] : d.plot) {
    plot.growthTime = 42.5F;
    plot.timeleft = 17.25F;
    plot.growStep = 2;
    plot.level = 5;
    const std::size_t kinds =
        std::min<std::size_t>(static_cast<std::size_t>(plot.level), content.tree.size());
    plot.tree.clear();
    for (std::size_t i = 0; i < 3; ++i) plot.tree.push_back(content.tree[i % kinds]->name);
  }
  for (int i = 0; i < 40; ++i) {
    CoinData c(15 + i);
    c.position = {static_cast<float>(i % 8) * 0.3F, static_cast<float>(i / 8) * 0.3F, 0};
    d.coins.push_back(c);
  }
  for (int i = 0; i < 30; ++i)
    d.meth.emplace_back(products[static_cast<std::size_t>(i) % products.size()],
                        60.0F + static_cast<float>(i));
  return d;
}

LateGame::LateGame(const SaveData& record)
    : previousLog_(engine::Log::SetSink([](engine::LogLevel, std::string_view) {})) {
  static int counter = 0;
  dir_ = std::filesystem::temp_directory_path() /
         ("brew-bench-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
  std::filesystem::remove_all(dir_);
  std::filesystem::create_directories(dir_);
  engine::SceneManager::Shutdown();
  engine::Resources::Clear();
  engine::Time::Reset();
  engine::Input::Reset();
  engine::AppFolders::SetDataFolder(dir_.string());
  engine::PlayerPrefs::SetString("Lang", "EN");
  engine::SaveFile::Save(kSaveKey, record, kSaveFileName, GameSaveSettings());
  runner.onInput = [] { engine::Input::Dispatch(); };
}

LateGame::~LateGame() {
  engine::SceneManager::Shutdown();
  engine::Resources::Clear();
  engine::Time::Reset();
  engine::Input::Reset();
  engine::PlayerPrefs::DeleteAll();
  engine::AppFolders::SetDataFolder("");
  std::error_code ec;
  std::filesystem::remove_all(dir_, ec);
  engine::Log::SetSink(previousLog_);
}

void LateGame::Start(double seconds) {
  RegisterScenes();
  engine::SceneManager::LoadSceneNow(kMainScene);
  runner.RunSeconds(seconds);
}

}  // namespace brew::bench
