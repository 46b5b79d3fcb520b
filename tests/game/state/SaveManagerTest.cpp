#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <random>
#include <regex>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/SaveFile.h"
#include "game/state/SaveManager.h"
#include "game/state/SaveSettings.h"
#include "game/state/SystemLanguage.h"
#include "tests/game/state/StateFixture.h"

namespace brew {
namespace {

using engine::PlayerPrefs;

std::string ReadBytes(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}
void WriteBytes(const std::filesystem::path& p, const std::string& bytes) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out << bytes;
}

class SaveManagerTest : public testing::StateFixture {
 protected:
  // A new scene with a save manager, as when the game scene loads, and the object that set its callbacks.
  SaveManager* Start() {
    scene = std::make_unique<engine::Scene>("_Main");
    SaveManager* m = scene->CreateGameObject("SaveManager")->AddComponent<SaveManager>();
    hub = scene->CreateGameObject("GameManager");
    m->onLoaded.Set(hub, [this] { ++loaded; });
    m->onSaved.Set(hub, [this] { ++saved; });
    return m;
  }
  // A stored record that is not a new game's.
  void StoreRecord(const SaveData& d) {
    SaveManager* m = Start();
    m->data = std::make_shared<SaveData>(d);
    m->Save(false);
    saved = 0;
  }

  std::unique_ptr<engine::Scene> scene;
  engine::GameObject* hub = nullptr;
  int loaded = 0;
  int saved = 0;
};

TEST_F(SaveManagerTest, CreationStepRegistersTheInstance) {
  SaveManager* m = Start();
  EXPECT_EQ(SaveManager::Ins.get(), m);
  EXPECT_EQ(m->data, nullptr);
  EXPECT_TRUE(m->availableSaving);
  EXPECT_EQ(m->setting.encryptionType, engine::EncryptionType::AES);
  EXPECT_EQ(m->setting.encryptionPassword, "grovemeadowpin");
  scene.reset();
  EXPECT_FALSE(SaveManager::Ins);
}

TEST_F(SaveManagerTest, LanguageFollowsTheSystemWhenNoneIsStored) {
  const std::vector<std::pair<const char*, const char*>> table = {
      {"th_TH.UTF-8", "TH"}, {"es_ES.UTF-8", "ES"}, {"es_MX", "ES"}, {"fr_FR.UTF-8", "FR"}, {"fr", "FR"},
      {"en_US.UTF-8", "EN"}, {"de_DE.UTF-8", "EN"}, {"ja_JP", "EN"}, {"C", "EN"},           {"", "EN"}};
  for (const auto& [locale, code] : table) {
    ::setenv("LANG", locale, 1);
    EXPECT_EQ(Start()->lang, code) << locale;
    EXPECT_FALSE(PlayerPrefs::HasKey("Lang")) << "the choice is not written back";
  }
  // LC_ALL wins over LANG.
  ::setenv("LANG", "th_TH.UTF-8", 1);
  ::setenv("LC_ALL", "fr_FR.UTF-8", 1);
  EXPECT_EQ(Start()->lang, "FR");
}

TEST_F(SaveManagerTest, LanguageTable) {
  EXPECT_EQ(LangForSystemLanguage("th"), "TH");
  EXPECT_EQ(LangForSystemLanguage("es"), "ES");
  EXPECT_EQ(LangForSystemLanguage("fr"), "FR");
  for (const char* other : {"en", "de", "pt", "", "TH"})
    EXPECT_EQ(LangForSystemLanguage(other), "EN") << other;
}

TEST_F(SaveManagerTest, StoredLangIsTakenUnchecked) {
  ::setenv("LANG", "th_TH.UTF-8", 1);
  for (const char* stored : {"FR", "EN", "xx", "th", ""}) {
    PlayerPrefs::SetString("Lang", stored);
    EXPECT_EQ(Start()->lang, stored);
    EXPECT_EQ(PlayerPrefs::GetString("Lang"), stored);
  }
}

TEST_F(SaveManagerTest, FirstStartSeedsPreferences) {
  ::setenv("LANG", "es_ES.UTF-8", 1);
  SaveManager* m = Start();
  EXPECT_EQ(m->lang, "ES");
  EXPECT_EQ(PlayerPrefs::GetFloat("BGMVolume", 99), -1.0F);
  EXPECT_EQ(PlayerPrefs::GetFloat("SFXVolume", 99), -1.0F);
  EXPECT_TRUE(PlayerPrefs::HasKey("rate"));
  EXPECT_EQ(PlayerPrefs::GetInt("rate", 99), 0);
  EXPECT_FALSE(PlayerPrefs::HasKey("Lang"));
  EXPECT_FALSE(PlayerPrefs::HasKey("MasterVolume"));
  EXPECT_EQ(m->BGMVolume(), -1.0F);
  EXPECT_EQ(m->SFXVolume(), -1.0F);
}

TEST_F(SaveManagerTest, SeedingNeverOverwrites) {
  SaveManager* m = Start();
  m->SaveBGMVolume(0.5F);
  m->SaveSFXVolume(0.0F);
  PlayerPrefs::SetInt("rate", 2);
  m->data = std::make_shared<SaveData>();
  m->Save();  // flushes the preferences
  PlayerPrefs::Reload();
  m = Start();
  EXPECT_EQ(m->BGMVolume(), 0.5F);
  EXPECT_EQ(m->SFXVolume(), 0.0F);
  EXPECT_EQ(PlayerPrefs::GetInt("rate"), 2);
}

TEST_F(SaveManagerTest, VolumesAndDeletingPreferences) {
  SaveManager* m = Start();
  EXPECT_EQ(m->MasterVolume(), 0.0F);
  m->SaveMasterVolume(0.75F);
  EXPECT_EQ(m->MasterVolume(), 0.75F);
  EXPECT_EQ(PlayerPrefs::GetFloat("MasterVolume"), 0.75F);
  m->DeleteAllPreferences();
  EXPECT_FALSE(PlayerPrefs::HasKey("BGMVolume"));
  EXPECT_FALSE(PlayerPrefs::HasKey("rate"));
  EXPECT_EQ(m->MasterVolume(), 0.0F);
  EXPECT_EQ(m->BGMVolume(), 0.0F);
}

TEST_F(SaveManagerTest, LoadWithoutFileMakesANewGame) {
  SaveManager* m = Start();
  engine::LogCapture log;
  m->Load();
  EXPECT_EQ(log.lines, (std::vector<std::string>{"new Save DATA", "new data!!"}));
  EXPECT_EQ(loaded, 1);
  ASSERT_NE(m->data, nullptr);
  EXPECT_TRUE(*m->data == SaveData::NewGame());
  EXPECT_FALSE(std::filesystem::exists(SaveFilePath())) << "loading writes nothing";
}

TEST_F(SaveManagerTest, LoadOfAFileWithoutTheKeyMakesANewGame) {
  {
    SaveManager* m = Start();
    engine::SaveFile::SaveJson("other", OrderedJson{{"a", 1}}, kSaveFileName, m->setting);
  }
  SaveManager* m = Start();
  engine::LogCapture log;
  m->Load();
  EXPECT_EQ(log.lines, std::vector<std::string>{"new data!!"});
  EXPECT_EQ(loaded, 1);
  EXPECT_TRUE(*m->data == SaveData::NewGame());
}

TEST_F(SaveManagerTest, SaveThenLoadKeepsTheRecord) {
  SaveData d = SaveData::NewGame();
  d.money = 777;
  d.unlocked = {"b", "a"};
  d.plot.At("PlantSpot3").tree = {"herb1", "", "herb2"};
  d.meth.emplace_back("potion1", 30);
  d.unlockedSpot.Set("TableSpot1", "table1");
  StoreRecord(d);
  SaveManager* m = Start();
  engine::LogCapture log;
  m->Load();
  EXPECT_EQ(log.lines, std::vector<std::string>{"PKF Loaded 2"});
  EXPECT_EQ(loaded, 1);
  ASSERT_NE(m->data, nullptr);
  EXPECT_TRUE(*m->data == d);
  EXPECT_EQ(m->data->unlockedSpot.KeyAt(6), "TableSpot1");
}

TEST_F(SaveManagerTest, SaveRunsOnSavedAndKeepsOtherKeys) {
  SaveManager* m = Start();
  engine::SaveFile::SaveJson("other", OrderedJson{{"a", 1}}, kSaveFileName, m->setting);
  m->data = std::make_shared<SaveData>(SaveData::NewGame());
  m->Save();
  EXPECT_EQ(saved, 1);
  EXPECT_TRUE(engine::SaveFile::KeyExists("other", kSaveFileName, m->setting));
  EXPECT_TRUE(engine::SaveFile::KeyExists("system", kSaveFileName, m->setting));
  EXPECT_EQ(engine::SaveFile::DefaultFilePath(), SaveFilePath().string());
}

TEST_F(SaveManagerTest, SaveDateStamp) {
  SaveManager* m = Start();
  m->data = std::make_shared<SaveData>();
  m->data->saveDate = "kept";
  m->Save(false);
  EXPECT_EQ(m->data->saveDate, "kept");
  const std::time_t before = std::time(nullptr);
  m->Save(true);
  const std::time_t after = std::time(nullptr);
  const std::string stamp = m->data->saveDate;
  EXPECT_TRUE(std::regex_match(
      stamp, std::regex(R"(\d{4}-(0[1-9]|1[0-2])-(0[1-9]|[12]\d|3[01]) ([01]\d|2[0-3])[0-5]\d[0-5]\d)")))
      << stamp;
  EXPECT_TRUE(stamp == SaveManager::FormatSaveDate(before) || stamp == SaveManager::FormatSaveDate(after))
      << stamp;
  EXPECT_EQ(saved, 2);
}

TEST_F(SaveManagerTest, SaveDateFormat) {
  const char* oldTz = std::getenv("TZ");
  const std::string keep = oldTz ? oldTz : "";
  ::setenv("TZ", "UTC", 1);
  ::tzset();
  EXPECT_EQ(SaveManager::FormatSaveDate(0), "1970-01-01 000000");
  EXPECT_EQ(SaveManager::FormatSaveDate(1709643549), "2024-03-05 125909");  // 12:59:09, no separators
  EXPECT_EQ(SaveManager::FormatSaveDate(1709676000), "2024-03-05 220000");  // 24-hour clock
  if (oldTz)
    ::setenv("TZ", keep.c_str(), 1);
  else
    ::unsetenv("TZ");
  ::tzset();
}

// A save file that cannot be read leaves everything as it was: no callback, no change of the file.
TEST_F(SaveManagerTest, UnreadableFilesFailCleanly) {
  SaveData d = SaveData::NewGame();
  d.money = 4242;
  StoreRecord(d);
  const std::string good = ReadBytes(SaveFilePath());
  ASSERT_GT(good.size(), 16U);

  std::mt19937 rng(7);
  std::string random(good.size(), '\0');
  for (char& c : random) c = static_cast<char>(rng());
  struct Case {
    std::string name;
    std::string bytes;
  };
  std::vector<Case> cases = {{"empty", ""},
                             {"random", random},
                             {"truncated half", good.substr(0, good.size() / 2)},
                             {"truncated by one", good.substr(0, good.size() - 1)},
                             {"plain JSON", "{\"system\":{}}"}};
  for (std::size_t at : {std::size_t{0}, std::size_t{5}, good.size() / 2, good.size() - 1}) {
    std::string flipped = good;
    flipped[at] = static_cast<char>(flipped[at] ^ 0x10);
    cases.push_back({"bit flipped at " + std::to_string(at), flipped});
  }
  for (const auto& c : cases) {
    WriteBytes(SaveFilePath(), c.bytes);
    loaded = 0;
    SaveManager* m = Start();
    engine::LogCapture log;
    m->Load();
    EXPECT_EQ(loaded, 0) << c.name;
    EXPECT_EQ(m->data, nullptr) << c.name;
    EXPECT_EQ(ReadBytes(SaveFilePath()), c.bytes) << c.name;
    EXPECT_TRUE(log.Contains("Load failed")) << c.name;
    EXPECT_FALSE(log.Contains("new data!!")) << c.name;
    EXPECT_FALSE(log.Contains("grovemeadowpin")) << c.name;
  }
}

TEST_F(SaveManagerTest, WrongPasswordFailsCleanlyAndIsNeverLogged) {
  StoreRecord(SaveData::NewGame());
  const std::string good = ReadBytes(SaveFilePath());
  ::setenv("BREWHOLLOW_SAVE_PASSWORD", "otherpasswordxx", 1);
  SaveManager* m = Start();
  EXPECT_EQ(m->setting.encryptionPassword, "otherpasswordxx");
  engine::LogCapture log;
  m->Load();
  EXPECT_EQ(loaded, 0);
  EXPECT_EQ(ReadBytes(SaveFilePath()), good);
  EXPECT_TRUE(log.Contains("Load failed"));
  EXPECT_FALSE(log.Contains("otherpasswordxx"));
  EXPECT_FALSE(log.Contains("grovemeadowpin"));
}

TEST_F(SaveManagerTest, StoredGraphThatDoesNotFitFailsCleanly) {
  SaveManager* m = Start();
  OrderedJson j = SaveData::NewGame();
  j["plot"]["PlantSpot4"]["level"] = "high";
  engine::SaveFile::SaveJson("system", j, kSaveFileName, m->setting);
  const std::string bytes = ReadBytes(SaveFilePath());
  m = Start();
  engine::LogCapture log;
  m->Load();
  EXPECT_EQ(loaded, 0);
  EXPECT_EQ(m->data, nullptr);
  EXPECT_TRUE(log.Contains("/plot/PlantSpot4/level")) << (log.lines.empty() ? "" : log.lines.back());
  EXPECT_EQ(ReadBytes(SaveFilePath()), bytes);
}

TEST_F(SaveManagerTest, TheCallbacksOfAHubThatIsGoingDoNotRun) {
  SaveManager* m = Start();
  scene->Destroy(hub);  // goes at the end of the frame; its callbacks already may not run
  m->Load();
  EXPECT_NE(m->data, nullptr);
  EXPECT_EQ(loaded, 0);
  m->Save(false);
  EXPECT_TRUE(std::filesystem::exists(SaveFilePath())) << "the record is still written";
  EXPECT_EQ(saved, 0);
}

TEST_F(SaveManagerTest, FailingLoadedCallbackIsLogged) {
  SaveManager* m = Start();
  m->onLoaded.Set(hub, [] { throw std::runtime_error("hub start failed"); });
  engine::LogCapture log;
  m->Load();
  EXPECT_TRUE(log.Contains("hub start failed"));
}

TEST_F(SaveManagerTest, FailingWriteSkipsOnSaved) {
  SaveManager* m = Start();
  m->data = std::make_shared<SaveData>();
  std::filesystem::create_directories(SaveFilePath());  // the file's place is taken by a folder
  engine::LogCapture log;
  m->Save(true);
  EXPECT_EQ(saved, 0);
  EXPECT_TRUE(log.Contains("Save failed"));
  EXPECT_FALSE(log.Contains("grovemeadowpin"));
}

TEST_F(SaveManagerTest, PasswordSetting) {
  EXPECT_EQ(SavePassword(), "grovemeadowpin");
  WriteBytes(dir / "config.json", R"({"savePassword":"fromconfigfile"})");
  EXPECT_EQ(SavePassword(), "fromconfigfile");
  EXPECT_EQ(Start()->setting.encryptionPassword, "fromconfigfile");
  ::setenv("BREWHOLLOW_SAVE_PASSWORD", "fromenvironment", 1);
  EXPECT_EQ(SavePassword(), "fromenvironment");
  ::unsetenv("BREWHOLLOW_SAVE_PASSWORD");
  WriteBytes(dir / "config.json", R"({"savePassword":7})");
  EXPECT_EQ(SavePassword(), "grovemeadowpin");
  WriteBytes(dir / "config.json", "not json");
  EXPECT_EQ(SavePassword(), "grovemeadowpin");
}

TEST_F(SaveManagerTest, FileWrittenWithTheConfiguredPassword) {
  WriteBytes(dir / "config.json", R"({"savePassword":"fromconfigfile"})");
  StoreRecord(SaveData::NewGame());
  engine::SaveFileSettings wrong = GameSaveSettings();
  wrong.encryptionPassword = "grovemeadowpin";
  EXPECT_THROW((void)engine::SaveFile::LoadJson("system", kSaveFileName, wrong), engine::SaveFileError);
  EXPECT_NO_THROW((void)engine::SaveFile::LoadJson("system", kSaveFileName, GameSaveSettings()));
}

}  // namespace
}  // namespace brew
