/*
 * Drives the save manager over real files in the fixture's folder: language and volume
 * preferences, loading, saving, the date stamp, the password setting and the remains of killed
 * saves. A test calls Start, then loads, or puts a record into data and saves; another Start over
 * the same files stands for the next run of the game. Results are read from the callback counters,
 * from the error texts and the captured log, and from the bytes on disk. Where the manager reads
 * or writes the record as text, the plain JSON document gives the expected result. A failed load
 * must leave data null, run no callback and keep the file as it is.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <random>
#include <regex>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/storage/AppFolders.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/SaveCipher.h"
#include "engine/storage/SaveFile.h"
#include "game/state/SaveManager.h"
#include "game/state/SaveSettings.h"
#include "game/state/SystemLanguage.h"
#include "tests/game/state/StateFixture.h"

namespace brew {
namespace {

using engine::PlayerPrefs;

// Binary, so sealed bytes come back unchanged. A file that cannot be opened gives an empty string
// and no failure.
std::string ReadBytes(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}
// Replaces the whole content. The stream is closed on return, so a load that follows sees all the
// bytes.
void WriteBytes(const std::filesystem::path& p, const std::string& bytes) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out << bytes;
}

// Holds one scene at a time. Start does not reset the counters, so a test that starts several
// managers and counts callbacks sets them back itself.
class SaveManagerTest : public testing::StateFixture {
 protected:
  // A new scene with a save manager, as when the game scene loads, and the object that set its callbacks.
  SaveManager* Start() {
    // The old scene goes away here with its manager and hub, before the new manager is added.
    // Pointers from an earlier Start must not be used after this.
    scene = std::make_unique<engine::Scene>("_Main");
    SaveManager* m = scene->CreateGameObject("SaveManager")->AddComponent<SaveManager>();
    hub = scene->CreateGameObject("GameManager");
    // The callbacks are tied to the hub object and run just while it is there, which a test below
    // relies on.
    m->onLoaded.Set(hub, [this] { ++loaded; });
    m->onSaved.Set(hub, [this] { ++saved; });
    return m;
  }
  // A stored record that is not a new game's.
  void StoreRecord(const SaveData& d) {
    // Stores through a manager of its own, so the file is sealed and laid out as the game does it.
    // That manager stays the current one until the next Start.
    SaveManager* m = Start();
    m->data = std::make_shared<SaveData>(d);
    // Without the date stamp, so the stored record still equals the one passed in.
    m->Save(false);
    // The save made here is preparation, and tests count their own saves from 0.
    saved = 0;
  }

  std::unique_ptr<engine::Scene> scene;
  // Owned by the scene, so it is valid until the next Start or until the scene is reset.
  engine::GameObject* hub = nullptr;
  int loaded = 0;
  int saved = 0;
};

// Registration and settings are ready as soon as the component is added, while data stays null
// until a load or an assignment.
TEST_F(SaveManagerTest, CreationStepRegistersTheInstance) {
  SaveManager* m = Start();
  EXPECT_EQ(SaveManager::Ins.get(), m);
  EXPECT_EQ(m->data, nullptr);
  EXPECT_TRUE(m->availableSaving);
  EXPECT_EQ(m->setting.encryptionType, engine::EncryptionType::AES);
  EXPECT_EQ(m->setting.encryptionPassword, "grovemeadowpin");
  scene.reset();
  // Once the scene is gone the static handle reads as empty, so code that asks for the manager can
  // tell that there is none.
  EXPECT_FALSE(SaveManager::Ins);
}

TEST_F(SaveManagerTest, LanguageFollowsTheSystemWhenNoneIsStored) {
  // The language part decides and the country does not: es_ES and es_MX both give ES. A language
  // without a code of its own, the plain "C" locale and an empty setting give EN.
  const std::vector<std::pair<const char*, const char*>> table = {
      {"th_TH.UTF-8", "TH"}, {"es_ES.UTF-8", "ES"}, {"es_MX", "ES"}, {"fr_FR.UTF-8", "FR"}, {"fr", "FR"},
      {"en_US.UTF-8", "EN"}, {"de_DE.UTF-8", "EN"}, {"ja_JP", "EN"}, {"C", "EN"},           {"", "EN"}};
  for (const auto& [locale, code] : table) {
    ::setenv("LANG", locale, 1);
    // Needs a new manager for each row, because the language is picked when the manager is
    // created.
    EXPECT_EQ(Start()->lang, code) << locale;
    // Since nothing is stored, the next row's locale takes effect; a stored choice would pin the
    // first one.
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
  // The lookup expects lower-case system codes: "TH" in capitals is a game code, not a system one,
  // and falls to EN.
  for (const char* other : {"en", "de", "pt", "", "TH"})
    EXPECT_EQ(LangForSystemLanguage(other), "EN") << other;
}

TEST_F(SaveManagerTest, AStoredLangCountsOnlyWhenItIsOneOfTheFourCodes) {
  // Anything else (an edited or older preferences file) takes the system language, so that every
  // text picked by the code's name finds its field; the stored value itself is left alone.
  const std::vector<std::pair<const char*, const char*>> table = {{"FR", "FR"}, {"EN", "EN"},  {"ES", "ES"},
                                                                  {"TH", "TH"}, {"xx", "ES"},  {"th", "ES"},
                                                                  {"", "ES"},   {"EN ", "ES"}, {"JP", "ES"}};
  ::setenv("LANG", "es_ES.UTF-8", 1);
  // The system language is Spanish here, so a refused value shows up as ES. The match is exact:
  // "th" in lower case and "EN " with a space at the end are both refused.
  for (const auto& [stored, code] : table) {
    PlayerPrefs::SetString("Lang", stored);
    EXPECT_EQ(Start()->lang, code) << '"' << stored << '"';
    EXPECT_EQ(PlayerPrefs::GetString("Lang"), stored);
  }
  for (const char* code : {"TH", "EN", "ES", "FR"}) EXPECT_TRUE(IsLanguageCode(code)) << code;
}

TEST_F(SaveManagerTest, FirstStartSeedsPreferences) {
  ::setenv("LANG", "es_ES.UTF-8", 1);
  SaveManager* m = Start();
  EXPECT_EQ(m->lang, "ES");
  // The fallback 99 is a value that is not seeded, so a missing key would show as 99 and not pass
  // for the seed.
  EXPECT_EQ(PlayerPrefs::GetFloat("BGMVolume", 99), -1.0F);
  EXPECT_EQ(PlayerPrefs::GetFloat("SFXVolume", 99), -1.0F);
  EXPECT_TRUE(PlayerPrefs::HasKey("rate"));
  EXPECT_EQ(PlayerPrefs::GetInt("rate", 99), 0);
  EXPECT_FALSE(PlayerPrefs::HasKey("Lang"));
  // The master volume is left unseeded, unlike the other two.
  EXPECT_FALSE(PlayerPrefs::HasKey("MasterVolume"));
  EXPECT_EQ(m->BGMVolume(), -1.0F);
  EXPECT_EQ(m->SFXVolume(), -1.0F);
}

TEST_F(SaveManagerTest, SeedingNeverOverwrites) {
  SaveManager* m = Start();
  m->SaveBGMVolume(0.5F);
  // A stored 0 has to count as present: seeding must ask whether the key exists, not whether its
  // value is zero.
  m->SaveSFXVolume(0.0F);
  PlayerPrefs::SetInt("rate", 2);
  m->data = std::make_shared<SaveData>();
  m->Save();
  // Makes the second start work from the stored preferences and not from what the first one left
  // in memory.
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
  // The seeds are written at the start and not by the getters, so after deletion the volumes read
  // 0 and not -1.
  m->DeleteAllPreferences();
  EXPECT_FALSE(PlayerPrefs::HasKey("BGMVolume"));
  EXPECT_FALSE(PlayerPrefs::HasKey("rate"));
  EXPECT_EQ(m->MasterVolume(), 0.0F);
  EXPECT_EQ(m->BGMVolume(), 0.0F);
}

// Identifies one writing of a file: replacing the file gives a new inode, and rewriting it in
// place gives a new time.
struct FileStamp {
  ino_t inode = 0;
  long long modifiedNs = 0;
  bool operator==(const FileStamp&) const = default;
};
FileStamp Stamp(const std::filesystem::path& file) {
  // The word struct is needed, because a function has the name stat too and hides the type.
  struct stat st {};
  EXPECT_EQ(::stat(file.c_str(), &st), 0) << file;
  // Seconds and nanoseconds are joined into one number. Today's times come to about 1.7e18, which
  // fits a 64-bit integer (about 9.2e18).
  return {st.st_ino, static_cast<long long>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec};
}

// The seeds and every change are written as they happen; a save of the game leaves an unchanged file
// alone (each write would be a new file, with a new inode).
TEST_F(SaveManagerTest, SavesLeaveUnchangedPreferencesUntouched) {
  const std::filesystem::path prefs = dir / "prefs.json";
  SaveManager* m = Start();
  ASSERT_TRUE(std::filesystem::exists(prefs));  // the seeds, written at once
  EXPECT_EQ(nlohmann::json::parse(ReadBytes(prefs))["BGMVolume"], -1.0);
  m->data = std::make_shared<SaveData>(SaveData::NewGame());
  const FileStamp before = Stamp(prefs);
  m->Save(true);
  m->Save(false);
  m->SaveBGMVolume(-1.0F);  // the value it holds
  m->Save(true);
  // Shows that the three saves really succeeded, so the unchanged stamp is not the result of saves
  // that failed early.
  EXPECT_EQ(saved, 3);
  EXPECT_TRUE(Stamp(prefs) == before);
  // A second start over the same files seeds nothing, so writes nothing either.
  PlayerPrefs::Reload();
  m = Start();
  EXPECT_TRUE(Stamp(prefs) == before);

  m->SaveSFXVolume(0.5F);  // on disk at once, before any save
  EXPECT_FALSE(Stamp(prefs) == before);
  EXPECT_EQ(nlohmann::json::parse(ReadBytes(prefs))["SFXVolume"], 0.5);
}

// The record is what a save keeps; preferences that cannot be written are said once and fail nothing.
TEST_F(SaveManagerTest, PreferencesThatCannotBeWrittenDoNotFailTheSave) {
  const std::filesystem::path prefs = dir / "prefs.json";
  SaveManager* m = Start();
  std::filesystem::remove(prefs);
  // Created after Start, so the seeds are already in memory when the file becomes impossible to
  // write.
  std::filesystem::create_directories(prefs / "blocker");  // a folder where the file goes
  engine::LogCapture log;
  m->SaveSFXVolume(0.5F);
  m->data = std::make_shared<SaveData>(SaveData::NewGame());
  m->data->gemTmp = 7;
  m->Save(true);
  m->SaveBGMVolume(0.25F);
  m->Save(true);
  EXPECT_EQ(m->saveError, "");
  EXPECT_EQ(saved, 2);
  const auto said = std::count_if(log.lines.begin(), log.lines.end(), [](const std::string& line) {
    return line.find("cannot write the player preferences") != std::string::npos;
  });
  // Two volume changes and two saves happen while the place is blocked, and the complaint is
  // expected once for all of them.
  EXPECT_EQ(said, 1) << ::testing::PrintToString(log.lines);
  // Read back from disk with settings fetched anew, which proves that the record itself was
  // written.
  EXPECT_EQ(ReadSaveData(engine::SaveFile::LoadJson(kSaveKey, kSaveFileName, GameSaveSettings())).gemTmp, 7);
  // The next save after the mend writes what waited.
  std::filesystem::remove_all(prefs);
  m->Save(false);
  const auto json = nlohmann::json::parse(ReadBytes(prefs));
  // The 0.25 was set while the file was blocked, and this save had no new change to write. The
  // seeded rate is there as well, although the old file was deleted: the whole set is written, not
  // just the latest change.
  EXPECT_EQ(json["BGMVolume"], 0.25);
  EXPECT_EQ(json["rate"], 0);
}

TEST_F(SaveManagerTest, LoadWithoutFileMakesANewGame) {
  SaveManager* m = Start();
  engine::LogCapture log;
  m->Load();
  // The order counts too. Without a file both lines are logged; a file that merely lacks the
  // record logs the second one alone, as the next test checks.
  EXPECT_EQ(log.lines, (std::vector<std::string>{"new Save DATA", "new data!!"}));
  EXPECT_EQ(loaded, 1);
  ASSERT_NE(m->data, nullptr);
  EXPECT_TRUE(*m->data == SaveData::NewGame());
  EXPECT_FALSE(std::filesystem::exists(SaveFilePath())) << "loading writes nothing";
}

TEST_F(SaveManagerTest, LoadOfAFileWithoutTheKeyMakesANewGame) {
  {
    // Kept in an inner block because the next Start destroys this manager.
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

// What a load made of the file: the record's JSON form, "new game", or the reason it failed.
std::string Outcome(const SaveManager& m, const engine::LogCapture& log) {
  // The error comes first, since a failed load leaves no record to dump. After that the log line
  // tells a stored record from a new game, which the data alone would not.
  if (!m.loadError.empty()) return m.loadError;
  if (!log.Contains("PKF Loaded 2")) return "new game";
  return OrderedJson(*m.data).dump();
}

// The same file read through the JSON document, field by field.
std::string ThroughTheDocument(const std::filesystem::path& file) {
  try {
    const auto root = engine::SaveFile::TryReadAll(kSaveFileName, GameSaveSettings());
    const auto it = root->find(kSaveKey);
    if (it == root->end()) return "new game";
    // The file's path is passed along so that a refusal begins with the same prefix as the
    // manager's error.
    return OrderedJson(ReadSaveData(*it, file.string())).dump();
  } catch (const std::exception& e) {
    return e.what();
  }
}

// A load reads every file as the document does: the same record, or the same refusal with its message.
TEST_F(SaveManagerTest, LoadGivesTheRecordsAndRefusalsOfTheDocument) {
  // Differs from a new game in two places, so a load that falls back to a new game cannot pass for
  // one that read the record.
  SaveData played = SaveData::NewGame();
  played.gemTmp = 42;
  played.unlockedSpot.Set("TableSpot2", "table1");
  const std::string record = OrderedJson(played).dump();
  // The record without its opening brace: a case can put a field of its own in front and still end
  // with all the regular ones.
  const std::string tail = record.substr(1);
  // The expected results are not listed but asked of the document at run time. That matters where
  // the answer is a matter of order: for a key given twice, which value counts, and for two
  // faults, which one is told. The missing-field case holds both kinds at once, as "saveDat" is
  // unknown and "saveDate" is then absent.
  const struct {
    const char* name;
    std::string text;
  } cases[] = {
      {"as the game writes it", "{\"system\":" + record + "}"},
      {"spaced out", "\n{ \"system\" :\t" + OrderedJson(played).dump(2) + " }\r\n"},
      {"a key twice", "{\"system\":{\"gemTmp\":1," + tail + "}"},
      {"the record twice", "{\"system\":" + record + ",\"system\":" + OrderedJson(SaveData()).dump() + "}"},
      {"a byte-order mark", "\xef\xbb\xbf{\"system\":" + record + "}"},
      {"another key beside it", "{\"cloud\":[1],\"system\":" + record + "}"},
      {"no record", "{\"cloud\":[1]}"},
      {"not JSON", "{\"system\":" + record},
      {"not an object", "[" + record + "]"},
      {"a wrong type", "{\"system\":{\"money\":\"2000\"," + tail + "}"},
      {"a missing field", "{\"system\":{\"saveDat\":\"\"," + record.substr(record.find("\"bgm\"")) + "}"},
      {"an unknown field", "{\"system\":{\"extra\":1," + tail + "}"},
      {"two faults", "{\"system\":{\"potionTable\":1,\"tut\":0," + tail + "}"},
      {"a bad string", "{\"system\":{\"bgm\":\"\xc0\xaf\"," + tail + "}"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove(SaveFilePath());
    // Sealed by hand, because the regular writer takes a JSON value and could not produce broken
    // text or doubled keys.
    WriteBytes(SaveFilePath(), engine::SaveCipher::Seal(c.text, GameSaveSettings().encryptionPassword));
    const std::string expected = ThroughTheDocument(SaveFilePath());
    // A new capture for each case, as Outcome looks for a log line and must not find the one of an
    // earlier load.
    engine::LogCapture log;
    SaveManager* m = Start();
    m->Load();
    EXPECT_EQ(Outcome(*m, log), expected);
  }
}

// A load that read the record from its text still lets a save of another key keep it.
TEST_F(SaveManagerTest, AfterALoadEveryKeyOfTheFileIsKeptBySaves) {
  SaveData played = SaveData::NewGame();
  played.moneyTmp = 77;
  StoreRecord(played);
  SaveManager* m = Start();
  m->Load();
  ASSERT_TRUE(*m->data == played);
  // Writing one key writes a file that holds all keys, so the record has to be carried over into
  // it.
  engine::SaveFile::SaveJson("other", OrderedJson{{"a", 1}}, kSaveFileName, m->setting);
  EXPECT_TRUE(ReadSaveData(engine::SaveFile::LoadJson(kSaveKey, kSaveFileName, m->setting)) == played);
  m->Load();
  // Now the other direction: the record changes and the foreign key has to stay.
  m->data->moneyTmp = 78;
  m->Save();
  EXPECT_EQ(engine::SaveFile::LoadJson("other", kSaveFileName, m->setting), (OrderedJson{{"a", 1}}));
  EXPECT_EQ(ReadSaveData(engine::SaveFile::LoadJson(kSaveKey, kSaveFileName, m->setting)).moneyTmp, 78);
  // A save right after a load writes the record in memory.
  m->Load();
  m->data->moneyTmp = 79;
  m->Save();
  EXPECT_EQ(ReadSaveData(engine::SaveFile::LoadJson(kSaveKey, kSaveFileName, m->setting)).moneyTmp, 79);
}

TEST_F(SaveManagerTest, SaveThenLoadKeepsTheRecord) {
  SaveData d = SaveData::NewGame();
  d.money = 777;
  // Deliberately unsorted, so a list that gets sorted on the way would differ.
  d.unlocked = {"b", "a"};
  d.plot.At("PlantSpot3").tree = {"herb1", "", "herb2"};
  d.meth.emplace_back("potion1", 30);
  d.unlockedSpot.Set("TableSpot1", "table1");
  StoreRecord(d);
  // The new manager has no data, so what is compared below can have come from the file alone.
  SaveManager* m = Start();
  engine::LogCapture log;
  m->Load();
  // This one line and no other: the new-game messages must be absent.
  EXPECT_EQ(log.lines, std::vector<std::string>{"PKF Loaded 2"});
  EXPECT_EQ(loaded, 1);
  ASSERT_NE(m->data, nullptr);
  EXPECT_TRUE(*m->data == d);
  // A new game's layout fills the indexes 0 to 5, so a spot added later has to come back at 6,
  // behind them.
  EXPECT_EQ(m->data->unlockedSpot.KeyAt(6), "TableSpot1");
}

// The file holds the record as the document writes it, save after save (the first over no file, the
// next over the file it wrote, one after a load); a record the document cannot write fails the save
// with the document's own reason and leaves the file as it was.
TEST_F(SaveManagerTest, TheFileHoldsTheDocumentsTextOfTheRecord) {
  SaveManager* m = Start();
  // Both helpers look at m and its data when they are called, so each comparison uses the record
  // as it is at that moment.
  const auto fileText = [&] { return engine::SaveFile::TryReadText(kSaveFileName, m->setting)->text; };
  const auto documentText = [&] { return OrderedJson{{kSaveKey, *m->data}}.dump(); };
  m->data = std::make_shared<SaveData>(SaveData::NewGame());
  // An accented letter, quotes, a line break and a tab: characters where two JSON writers could
  // differ in what they escape.
  m->data->bgm = "\u00e9 \"caf\u00e9\"\n\t";
  // A float 0.1 widened to a double is 0.10000000149011612, so the text shows whether the number
  // is formatted as the document does it.
  m->data->meth.emplace_back("potion1", 0.1F);
  m->Save(false);
  EXPECT_EQ(fileText(), documentText());
  m->data->money = -5;
  // Adds a negative amount and a letter of three UTF-8 bytes to what the text has to match.
  m->data->customers.emplace_back("c1", "\u0e2a", true);
  m->Save(false);
  EXPECT_EQ(fileText(), documentText());
  m->Load();
  // Small enough to be written with an exponent.
  m->data->waitBottle = 1e-7F;
  m->Save(false);
  EXPECT_EQ(fileText(), documentText());
  EXPECT_EQ(saved, 3);

  const std::string before = ReadBytes(SaveFilePath());
  const std::shared_ptr<SaveData> good = m->data;
  m->data = std::make_shared<SaveData>(*good);
  // The byte c3 opens a two-byte UTF-8 character that never comes, and the JSON library throws on
  // such a string when it dumps it.
  m->data->unlocked.push_back("broken \xc3");
  std::string refusal;
  try {
    (void)documentText();
  } catch (const OrderedJson::exception& e) {
    // The reason is taken from the library itself, so the expected message follows its wording.
    refusal = e.what();
  }
  // Without a real refusal, the message compared below would end in an empty reason.
  ASSERT_FALSE(refusal.empty());
  m->Save(false);
  EXPECT_EQ(m->saveError, "cannot write save file " + SaveFilePath().string() + ": " + refusal);
  EXPECT_EQ(saved, 3);
  EXPECT_EQ(ReadBytes(SaveFilePath()), before);
}

TEST_F(SaveManagerTest, SaveRunsOnSavedAndKeepsOtherKeys) {
  SaveManager* m = Start();
  // Stored before the manager's first save, so that save meets a file with a key it does not know.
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
  // Saving with false leaves the date alone; the call with true further down sets it.
  m->Save(false);
  EXPECT_EQ(m->data->saveDate, "kept");
  // The clock is read on both sides of the save, which bounds the seconds the stamp may show.
  const std::time_t before = std::time(nullptr);
  m->Save(true);
  const std::time_t after = std::time(nullptr);
  const std::string stamp = m->data->saveDate;
  // Checks the form by itself: month 01 to 12, day 01 to 31, a space, hour 00 to 23, then minutes
  // and seconds with nothing between them.
  EXPECT_TRUE(std::regex_match(
      stamp, std::regex(R"(\d{4}-(0[1-9]|1[0-2])-(0[1-9]|[12]\d|3[01]) ([01]\d|2[0-3])[0-5]\d[0-5]\d)")))
      << stamp;
  // The save may take more than a second on a busy machine: the stamp is one of the seconds it ran in.
  bool duringTheSave = false;
  // Formats each second from before to after and looks for the stamp among them; on a quick save
  // that is one or two tries.
  for (std::time_t t = before; t <= after && !duringTheSave; ++t)
    duringTheSave = stamp == SaveManager::FormatSaveDate(t);
  EXPECT_TRUE(duringTheSave) << stamp << " is not between " << SaveManager::FormatSaveDate(before) << " and "
                             << SaveManager::FormatSaveDate(after);
  EXPECT_EQ(saved, 2);
}

TEST_F(SaveManagerTest, SaveDateFormat) {
  const char* oldTz = std::getenv("TZ");
  // Copied, because the pointer from getenv may no longer hold the old value once the variable is
  // set again.
  const std::string keep = oldTz ? oldTz : "";
  ::setenv("TZ", "UTC", 1);
  ::tzset();
  // The date is given in local time, so the zone is fixed to UTC first; a given number of seconds
  // then has one right text.
  EXPECT_EQ(SaveManager::FormatSaveDate(0), "1970-01-01 000000");
  EXPECT_EQ(SaveManager::FormatSaveDate(1709643549), "2024-03-05 125909");  // 12:59:09, no separators
  EXPECT_EQ(SaveManager::FormatSaveDate(1709676000), "2024-03-05 220000");  // 24-hour clock
  // An unset TZ and an empty one mean different zones, so a variable that was not there is removed
  // again and not set to an empty text.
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
  // Makes sure there is a file long enough for the cuts and the changed bytes below to fall in
  // different places.
  ASSERT_GT(good.size(), 16U);

  // A fixed seed gives the same bytes on each run, so a failure can be repeated.
  std::mt19937 rng(7);
  // As long as the real file, so the length cannot be the reason for the refusal.
  std::string random(good.size(), '\0');
  for (char& c : random) c = static_cast<char>(rng());
  struct Case {
    std::string name;
    std::string bytes;
  };
  // The last case is readable JSON with the right key but not sealed, and it must not be accepted
  // as a save either.
  std::vector<Case> cases = {{"empty", ""},
                             {"random", random},
                             {"truncated half", good.substr(0, good.size() / 2)},
                             {"truncated by one", good.substr(0, good.size() - 1)},
                             {"plain JSON", "{\"system\":{}}"}};
  // The start, a byte near it, the middle and the last byte: a change in any of these has to be
  // noticed.
  for (std::size_t at : {std::size_t{0}, std::size_t{5}, good.size() / 2, good.size() - 1}) {
    std::string flipped = good;
    // Flips a single bit and leaves the length alone; 0x41, for example, becomes 0x51.
    flipped[at] = static_cast<char>(flipped[at] ^ 0x10);
    cases.push_back({"bit flipped at " + std::to_string(at), flipped});
  }
  for (const auto& c : cases) {
    WriteBytes(SaveFilePath(), c.bytes);
    // Set back because Start does not do it.
    loaded = 0;
    SaveManager* m = Start();
    engine::LogCapture log;
    m->Load();
    EXPECT_EQ(loaded, 0) << c.name;
    // Null shows that no partly read record was left behind.
    EXPECT_EQ(m->data, nullptr) << c.name;
    EXPECT_EQ(ReadBytes(SaveFilePath()), c.bytes) << c.name;
    EXPECT_TRUE(log.Contains("Load failed")) << c.name;
    EXPECT_FALSE(log.Contains("new data!!")) << c.name;
    EXPECT_FALSE(log.Contains("grovemeadowpin")) << c.name;
    // The error names the file, so the message says which one could not be read.
    EXPECT_NE(m->loadError.find(SaveFilePath().string()), std::string::npos)
        << c.name << ": " << m->loadError;
  }
}

// A save file that is there but cannot be reached is not a missing one: no new game replaces it, and
// nothing waits (a FIFO would block a plain open forever).
TEST_F(SaveManagerTest, ASaveThatCannotBeReachedIsNotANewGame) {
  // make puts the obstacle in place, and unchanged tells after the load whether it is still there.
  struct Case {
    std::string name;
    std::function<void()> make;
    std::function<bool()> unchanged;
  };
  const auto plain = dir / "plain";
  // The cases differ in what stands at the file's path or above it. The checks in the loop are the
  // same for all: an error is reported and no new game starts.
  std::vector<Case> cases{
      {"a FIFO", [&] { ASSERT_EQ(::mkfifo(SaveFilePath().c_str(), 0600), 0); },
       [&] { return std::filesystem::is_fifo(SaveFilePath()); }},
      {"a folder", [&] { std::filesystem::create_directories(SaveFilePath() / "x"); },
       [&] { return std::filesystem::is_directory(SaveFilePath() / "x"); }},
      {"a loop of links", [&] { std::filesystem::create_symlink(SaveFilePath(), SaveFilePath()); },
       [&] { return std::filesystem::is_symlink(SaveFilePath()); }},
      {"a data folder that is a file",
       [&] {
         WriteBytes(plain, "x");
         engine::AppFolders::SetDataFolder(plain.string());
       },
       [&] { return ReadBytes(plain) == "x"; }},
  };
  if (::geteuid() != 0)  // root searches any folder
    cases.push_back({"a data folder that cannot be searched",
                     [&] {
                       // A real save is stored first and the folder closed afterwards. Mode 0600
                       // lacks the execute bit, without which names inside a folder cannot be
                       // reached.
                       StoreRecord(SaveData::NewGame());
                       ::chmod(dir.c_str(), 0600);
                     },
                     [&] {
                       ::chmod(dir.c_str(), 0700);
                       // Looked up after the folder was opened again with 0700. The step before
                       // must stay first, and it also leaves the folder usable for what follows.
                       return std::filesystem::exists(SaveFilePath());
                     }});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove_all(SaveFilePath());
    // The case with a plain file as data folder moves this setting, so it is put back before each
    // case.
    engine::AppFolders::SetDataFolder(dir.string());
    c.make();
    loaded = 0;
    // Started after the obstacle is made, so the manager meets it from its creation on.
    SaveManager* m = Start();
    engine::LogCapture log;
    m->Load();
    EXPECT_EQ(loaded, 0);
    EXPECT_EQ(m->data, nullptr);
    EXPECT_FALSE(m->loadError.empty());
    EXPECT_TRUE(log.Contains("Load failed"));
    EXPECT_FALSE(log.Contains("new data!!"));
    EXPECT_TRUE(c.unchanged());
  }
  // Ends with the fixture's folder in use, whichever case ran last.
  engine::AppFolders::SetDataFolder(dir.string());
}

TEST_F(SaveManagerTest, WrongPasswordFailsCleanlyAndIsNeverLogged) {
  StoreRecord(SaveData::NewGame());
  const std::string good = ReadBytes(SaveFilePath());
  ::setenv("BREWHOLLOW_SAVE_PASSWORD", "otherpasswordxx", 1);
  // The password is read when the manager is created, so the environment has to be changed before
  // this.
  SaveManager* m = Start();
  EXPECT_EQ(m->setting.encryptionPassword, "otherpasswordxx");
  engine::LogCapture log;
  m->Load();
  EXPECT_EQ(loaded, 0);
  // A wrong password must look like an unreadable file and not like an empty one, or the next save
  // would replace a good record.
  EXPECT_EQ(ReadBytes(SaveFilePath()), good);
  EXPECT_TRUE(log.Contains("Load failed"));
  // Neither the password that was tried nor the one the file was written with may appear in the
  // log.
  EXPECT_FALSE(log.Contains("otherpasswordxx"));
  EXPECT_FALSE(log.Contains("grovemeadowpin"));
}

TEST_F(SaveManagerTest, StoredGraphThatDoesNotFitFailsCleanly) {
  SaveManager* m = Start();
  OrderedJson j = SaveData::NewGame();
  j["plot"]["PlantSpot4"]["level"] = "high";
  // Written as a bare graph under the record's key, because a SaveData cannot hold a text as a
  // level.
  engine::SaveFile::SaveJson("system", j, kSaveFileName, m->setting);
  const std::string bytes = ReadBytes(SaveFilePath());
  m = Start();
  engine::LogCapture log;
  m->Load();
  EXPECT_EQ(loaded, 0);
  EXPECT_EQ(m->data, nullptr);
  EXPECT_TRUE(log.Contains("/plot/PlantSpot4/level")) << (log.lines.empty() ? "" : log.lines.back());
  // The message has to begin with the file, then the place inside the record, then the reason;
  // finding it at position 0 means it starts that way.
  EXPECT_EQ(m->loadError.rfind(SaveFilePath().string() + ": /plot/PlantSpot4/level: expected an integer", 0),
            0U)
      << m->loadError;
  EXPECT_EQ(ReadBytes(SaveFilePath()), bytes);
}

TEST_F(SaveManagerTest, TheCallbacksOfAHubThatIsGoingDoNotRun) {
  SaveManager* m = Start();
  scene->Destroy(hub);  // goes at the end of the frame; its callbacks already may not run
  m->Load();
  // The load itself goes through and fills data; what is left out is the callback.
  EXPECT_NE(m->data, nullptr);
  EXPECT_EQ(loaded, 0);
  m->Save(false);
  EXPECT_TRUE(std::filesystem::exists(SaveFilePath())) << "the record is still written";
  EXPECT_EQ(saved, 0);
}

TEST_F(SaveManagerTest, FailingLoadedCallbackIsLogged) {
  SaveManager* m = Start();
  // Takes the place of the counting callback with one that throws. Load has to catch it, since an
  // exception leaving Load would fail this test.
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
  // onSaved must not report a save that did not reach the disk.
  EXPECT_EQ(saved, 0);
  EXPECT_TRUE(log.Contains("Save failed"));
  EXPECT_FALSE(log.Contains("grovemeadowpin"));
}

// The sources are tried from the strongest down: the environment, then config.json, then the
// built-in default. Each step here adds a stronger source and leaves the weaker one in place, so
// it shows which of them wins.
TEST_F(SaveManagerTest, PasswordSetting) {
  EXPECT_EQ(SavePassword(), "grovemeadowpin");
  WriteBytes(dir / "config.json", R"({"savePassword":"fromconfigfile"})");
  EXPECT_EQ(SavePassword(), "fromconfigfile");
  EXPECT_EQ(Start()->setting.encryptionPassword, "fromconfigfile");
  ::setenv("BREWHOLLOW_SAVE_PASSWORD", "fromenvironment", 1);
  EXPECT_EQ(SavePassword(), "fromenvironment");
  ::unsetenv("BREWHOLLOW_SAVE_PASSWORD");
}

// A config.json that does not give a password falls back to the default; when it is there but broken
// (or its password is of the wrong kind) the fallback is said, never silent, and never waits.
TEST_F(SaveManagerTest, ABrokenPasswordSettingWarnsAndFallsBack) {
  const std::filesystem::path config = dir / "config.json";
  struct Case {
    std::string name;
    std::function<void()> make;
    // Whether the fallback has to be mentioned in the log.
    bool warns;
  };
  // Returns an action that runs later. The text is captured by value, because the parameter is
  // gone by the time the action runs, while config lives as long as the test.
  const auto write = [&](const std::string& text) { return [&config, text] { WriteBytes(config, text); }; };
  // A missing file or a file without the key is ordinary and stays silent. The other cases give
  // something that cannot be used as a password, and they have to warn.
  const std::vector<Case> cases{
      {"no file", [] {}, false},
      {"no savePassword", write(R"({"other":1})"), false},
      {"a number", write(R"({"savePassword":7})"), true},
      {"an empty text", write(R"({"savePassword":""})"), true},
      {"a list", write(R"({"savePassword":["grovemeadowpin"]})"), true},
      {"not JSON", write("not json"), true},
      {"not an object", write(R"(["savePassword"])"), true},
      {"a FIFO", [&] { ASSERT_EQ(::mkfifo(config.c_str(), 0600), 0); }, true},
      {"a folder", [&] { std::filesystem::create_directories(config); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears whatever the last case left, be it a file, a FIFO or a folder.
    std::filesystem::remove_all(config);
    c.make();
    engine::LogCapture log;
    EXPECT_EQ(SavePassword(), "grovemeadowpin");
    // Compares in both directions: a missing warning fails, and so does one given without cause.
    EXPECT_EQ(log.Contains("default password setting"), c.warns);
    if (c.warns) {
      // The warning names the file that has to be mended.
      EXPECT_TRUE(log.Contains(config.string()));
    }
  }
}

// Temporary files of saves killed half-way are removed when the game starts; the save stays.
TEST_F(SaveManagerTest, TheStartRemovesWhatKilledSavesLeft) {
  StoreRecord(SaveData::NewGame());
  const std::string good = ReadBytes(SaveFilePath());
  // The names are a dot, the target's name, ".tmp-" and six characters. Leftovers of both the save
  // and the preferences are covered.
  for (const char* name : {".system.pkf.tmp-a1b2c3", ".system.pkf.tmp-XYZ789", ".prefs.json.tmp-q1w2e3"})
    WriteBytes(dir / name, "half written");
  // The cleaning belongs to the start, so no load or save is needed for it.
  Start();
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(dir)) names.push_back(e.path().filename());
  // A folder is listed in no particular order, so the names are sorted before they are compared.
  std::sort(names.begin(), names.end());
  // prefs.json is expected as well, because the start seeds the preferences.
  EXPECT_EQ(names, (std::vector<std::string>{"prefs.json", "system.pkf"}));
  EXPECT_EQ(ReadBytes(SaveFilePath()), good);
}

// A save file that is a link (say into a synced folder) stays a link: the save goes to its target.
TEST_F(SaveManagerTest, ASaveFileThatIsALinkIsWrittenThrough) {
  std::filesystem::create_directories(dir / "synced");
  // A relative target is resolved from the folder of the link. It does not exist yet, so the first
  // save has to create it through the link.
  std::filesystem::create_symlink(std::filesystem::path("synced") / "system.pkf", SaveFilePath());
  SaveData d = SaveData::NewGame();
  d.money = 31337;
  StoreRecord(d);
  // Putting a new file in the link's place would turn it into a plain file and leave the synced
  // folder without the save.
  EXPECT_TRUE(std::filesystem::is_symlink(SaveFilePath()));
  ASSERT_TRUE(std::filesystem::exists(dir / "synced" / "system.pkf"));
  SaveManager* m = Start();
  m->Load();
  ASSERT_NE(m->data, nullptr);
  EXPECT_EQ(m->data->money, 31337);
  m->data->money = 1;
  // Saves again now that the target exists, which is a different situation from the first save.
  m->Save(false);
  EXPECT_TRUE(std::filesystem::is_symlink(SaveFilePath()));
  Start()->Load();
  EXPECT_EQ(SaveManager::Ins->data->money, 1);
}

// An empty BREWHOLLOW_SAVE_PASSWORD is no setting: the next source holds, never an empty password.
TEST_F(SaveManagerTest, AnEmptyPasswordInTheEnvironmentCountsAsUnset) {
  // A null config stands for no config.json at all, so the empty variable is tried above both of
  // the weaker sources.
  const struct {
    const char* config;
    const char* expected;
  } cases[] = {{nullptr, "grovemeadowpin"}, {R"({"savePassword":"fromconfigfile"})", "fromconfigfile"}};
  ::setenv("BREWHOLLOW_SAVE_PASSWORD", "", 1);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.config != nullptr ? c.config : "no config.json");
    std::filesystem::remove(dir / "config.json");
    if (c.config != nullptr) WriteBytes(dir / "config.json", c.config);
    EXPECT_EQ(SavePassword(), c.expected);
    // The settings used for files have to follow the same rule as the bare password lookup.
    EXPECT_EQ(GameSaveSettings().encryptionPassword, c.expected);
  }
}

TEST_F(SaveManagerTest, FileWrittenWithTheConfiguredPassword) {
  WriteBytes(dir / "config.json", R"({"savePassword":"fromconfigfile"})");
  StoreRecord(SaveData::NewGame());
  // A copy of the right settings with just the password changed, so the refusal below can have no
  // other cause.
  engine::SaveFileSettings wrong = GameSaveSettings();
  wrong.encryptionPassword = "grovemeadowpin";
  EXPECT_THROW((void)engine::SaveFile::LoadJson("system", kSaveFileName, wrong), engine::SaveFileError);
  // The same file opens with the configured password, which shows that the file is intact and that
  // the refusal came from the password.
  EXPECT_NO_THROW((void)engine::SaveFile::LoadJson("system", kSaveFileName, GameSaveSettings()));
}

}  // namespace
}  // namespace brew
