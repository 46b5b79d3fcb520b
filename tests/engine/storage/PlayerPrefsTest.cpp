#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/storage/PlayerPrefs.h"
#include "tests/engine/storage/StorageFixture.h"

namespace {

using engine::PlayerPrefs;
using storage_test::ReadBytes;
using storage_test::StorageTest;
using storage_test::WriteBytes;

class PlayerPrefsTest : public StorageTest {
 protected:
  [[nodiscard]] storage_test::fs::path File() const { return data.path() / "prefs.json"; }
};

// --- Persistence ---------------------------------------------------------------------------------

TEST_F(PlayerPrefsTest, ValuesSurviveSaveAndReload) {
  PlayerPrefs::SetInt("rate", 3);
  PlayerPrefs::SetFloat("BGMVolume", -1.0f);
  PlayerPrefs::SetFloat("SFXVolume", 0.1f);
  PlayerPrefs::SetString("Lang", "FR");
  PlayerPrefs::SetString("cloudDate", "2026-01-02 \"quoted\"\n\u0e44\u0e17\u0e22");
  PlayerPrefs::Save();
  PlayerPrefs::Reload();

  EXPECT_EQ(PlayerPrefs::GetInt("rate"), 3);
  EXPECT_EQ(PlayerPrefs::GetFloat("BGMVolume"), -1.0f);
  EXPECT_EQ(PlayerPrefs::GetFloat("SFXVolume"), 0.1f);  // exact: a float survives the text form
  EXPECT_EQ(PlayerPrefs::GetString("Lang"), "FR");
  EXPECT_EQ(PlayerPrefs::GetString("cloudDate"), "2026-01-02 \"quoted\"\n\u0e44\u0e17\u0e22");
  // The file is a plain JSON object that keeps each value's type.
  const auto json = nlohmann::json::parse(ReadBytes(File()));
  EXPECT_TRUE(json["rate"].is_number_integer());
  EXPECT_TRUE(json["BGMVolume"].is_number_float());
  EXPECT_TRUE(json["Lang"].is_string());
}

TEST_F(PlayerPrefsTest, AChangeReachesTheFileAtOnce) {
  PlayerPrefs::SetInt("rate", 1);
  PlayerPrefs::SetString("Lang", "EN");
  // Read from the file itself, as another process would.
  const auto json = nlohmann::json::parse(ReadBytes(File()));
  EXPECT_EQ(json["rate"], 1);
  EXPECT_EQ(json["Lang"], "EN");
  PlayerPrefs::SetInt("rate", 2);
  PlayerPrefs::DeleteKey("Lang");
  PlayerPrefs::Reload();
  EXPECT_EQ(PlayerPrefs::GetInt("rate"), 2);
  EXPECT_FALSE(PlayerPrefs::HasKey("Lang"));
}

TEST_F(PlayerPrefsTest, TwoReloadCyclesOnTheRealFile) {
  // First run: seed and save.
  PlayerPrefs::SetFloat("BGMVolume", -1.0f);
  PlayerPrefs::SetInt("rate", 0);
  PlayerPrefs::Save();
  PlayerPrefs::Reload();
  // Second run: reads what the first wrote, changes one value, adds another.
  ASSERT_EQ(PlayerPrefs::GetFloat("BGMVolume"), -1.0f);
  PlayerPrefs::SetFloat("BGMVolume", 0.75f);
  PlayerPrefs::SetString("deviceDate", "2026-03-04");
  PlayerPrefs::Save();
  PlayerPrefs::Reload();
  // Third run sees both runs' values.
  EXPECT_EQ(PlayerPrefs::GetFloat("BGMVolume"), 0.75f);
  EXPECT_EQ(PlayerPrefs::GetInt("rate", -5), 0);
  EXPECT_EQ(PlayerPrefs::GetString("deviceDate"), "2026-03-04");
}

TEST_F(PlayerPrefsTest, AnotherProcessReadsWhatThisOneSaved) {
  const pid_t child = ::fork();
  ASSERT_NE(child, -1);
  if (child == 0) {
    PlayerPrefs::SetInt("rate", 7);
    PlayerPrefs::SetString("Lang", "ES");
    PlayerPrefs::Save();
    ::_exit(0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_EQ(PlayerPrefs::GetInt("rate"), 7);
  EXPECT_EQ(PlayerPrefs::GetString("Lang"), "ES");
}

TEST_F(PlayerPrefsTest, ANewDataFolderReadsItsOwnFile) {
  PlayerPrefs::SetString("Lang", "TH");
  PlayerPrefs::Save();
  storage_test::TempDir other;
  engine::AppFolders::SetDataFolder(other.path().string());
  EXPECT_FALSE(PlayerPrefs::HasKey("Lang"));
  PlayerPrefs::SetString("Lang", "EN");
  PlayerPrefs::Save();
  engine::AppFolders::SetDataFolder(data.path().string());
  EXPECT_EQ(PlayerPrefs::GetString("Lang"), "TH");
}

// --- Typed getters -------------------------------------------------------------------------------

// Each getter returns the stored value only for its own type, in memory and after a reload alike.
class PlayerPrefsTypes : public PlayerPrefsTest, public ::testing::WithParamInterface<bool> {};

TEST_P(PlayerPrefsTypes, GettersReturnTheFallbackForOtherTypes) {
  PlayerPrefs::SetInt("i", 42);
  PlayerPrefs::SetFloat("f", 2.5f);
  PlayerPrefs::SetString("s", "text");
  PlayerPrefs::SetFloat("whole", 3.0f);  // a whole float stays a float
  if (GetParam()) {
    PlayerPrefs::Save();
    PlayerPrefs::Reload();
  }
  EXPECT_EQ(PlayerPrefs::GetInt("i", -1), 42);
  EXPECT_EQ(PlayerPrefs::GetInt("f", -1), -1);
  EXPECT_EQ(PlayerPrefs::GetInt("s", -1), -1);
  EXPECT_EQ(PlayerPrefs::GetInt("whole", -1), -1);
  EXPECT_EQ(PlayerPrefs::GetFloat("i", -1), -1);
  EXPECT_EQ(PlayerPrefs::GetFloat("f", -1), 2.5f);
  EXPECT_EQ(PlayerPrefs::GetFloat("s", -1), -1);
  EXPECT_EQ(PlayerPrefs::GetFloat("whole", -1), 3.0f);
  EXPECT_EQ(PlayerPrefs::GetString("i", "x"), "x");
  EXPECT_EQ(PlayerPrefs::GetString("f", "x"), "x");
  EXPECT_EQ(PlayerPrefs::GetString("s", "x"), "text");
  EXPECT_EQ(PlayerPrefs::GetInt("missing", 9), 9);
  EXPECT_EQ(PlayerPrefs::GetFloat("missing", 9.5f), 9.5f);
  EXPECT_EQ(PlayerPrefs::GetString("missing", "y"), "y");
  // The default fallbacks: reading "MasterVolume" before anything stored it gives 0.
  EXPECT_EQ(PlayerPrefs::GetFloat("MasterVolume"), 0.0f);
  EXPECT_EQ(PlayerPrefs::GetInt("missing"), 0);
  EXPECT_EQ(PlayerPrefs::GetString("missing"), "");
}

TEST_P(PlayerPrefsTypes, SettingAnotherTypeReplacesTheValue) {
  PlayerPrefs::SetInt("k", 1);
  PlayerPrefs::SetString("k", "now text");
  if (GetParam()) {
    PlayerPrefs::Save();
    PlayerPrefs::Reload();
  }
  EXPECT_EQ(PlayerPrefs::GetInt("k", -1), -1);
  EXPECT_EQ(PlayerPrefs::GetString("k"), "now text");
}

INSTANTIATE_TEST_SUITE_P(InMemoryAndReloaded, PlayerPrefsTypes, ::testing::Bool());

TEST_F(PlayerPrefsTest, IntegersOutsideTheIntRangeGiveTheFallback) {
  WriteBytes(File(), R"({"big": 3000000000, "small": -3000000000, "max": 2147483647, "min": -2147483648})");
  EXPECT_EQ(PlayerPrefs::GetInt("big", -1), -1);
  EXPECT_EQ(PlayerPrefs::GetInt("small", -1), -1);
  EXPECT_EQ(PlayerPrefs::GetInt("max"), 2147483647);
  EXPECT_EQ(PlayerPrefs::GetInt("min"), -2147483647 - 1);
}

TEST_F(PlayerPrefsTest, ValuesOfOtherKindsInTheFileAreKeptButNotRead) {
  WriteBytes(File(), R"({"flag": true, "list": [1, 2], "rate": 4})");
  EXPECT_TRUE(PlayerPrefs::HasKey("flag"));
  EXPECT_EQ(PlayerPrefs::GetInt("flag", -1), -1);
  EXPECT_EQ(PlayerPrefs::GetString("list", "x"), "x");
  PlayerPrefs::SetInt("rate", 5);
  PlayerPrefs::Save();
  const auto json = nlohmann::json::parse(ReadBytes(File()));
  EXPECT_EQ(json["flag"], true);
  EXPECT_EQ(json["list"], nlohmann::json::array({1, 2}));
  EXPECT_EQ(json["rate"], 5);
}

// --- Deleting ------------------------------------------------------------------------------------

TEST_F(PlayerPrefsTest, DeleteKeyRemovesOneKeyAndStaysRemovedAfterSave) {
  PlayerPrefs::SetInt("rate", 1);
  PlayerPrefs::SetString("Lang", "EN");
  PlayerPrefs::Save();
  PlayerPrefs::DeleteKey("rate");
  PlayerPrefs::DeleteKey("never there");
  EXPECT_FALSE(PlayerPrefs::HasKey("rate"));
  EXPECT_TRUE(PlayerPrefs::HasKey("Lang"));
  PlayerPrefs::Save();
  PlayerPrefs::Reload();
  EXPECT_FALSE(PlayerPrefs::HasKey("rate"));
  EXPECT_EQ(PlayerPrefs::GetString("Lang"), "EN");
}

TEST_F(PlayerPrefsTest, DeleteAllEmptiesMemoryAndTheFileOnSave) {
  PlayerPrefs::SetInt("rate", 1);
  PlayerPrefs::SetFloat("SFXVolume", 0.5f);
  PlayerPrefs::Save();
  PlayerPrefs::DeleteAll();
  EXPECT_FALSE(PlayerPrefs::HasKey("rate"));
  EXPECT_FALSE(PlayerPrefs::HasKey("SFXVolume"));
  PlayerPrefs::Save();
  PlayerPrefs::Reload();
  EXPECT_FALSE(PlayerPrefs::HasKey("rate"));
  EXPECT_EQ(nlohmann::json::parse(ReadBytes(File())), nlohmann::json::object());
}

// --- A damaged file ------------------------------------------------------------------------------

TEST_F(PlayerPrefsTest, ADamagedFileIsLoggedReadAsEmptyAndKeptAsideByTheFirstWrite) {
  const std::string damaged[] = {"{\"rate\": 1,", "[1, 2]", "", "\"text\"", "\xff\xfe{}", "{\"a\":1}{"};
  for (const std::string& bytes : damaged) {
    SCOPED_TRACE(testing::PrintToString(bytes));
    WriteBytes(File(), bytes);
    PlayerPrefs::Reload();
    engine::LogCapture log;
    EXPECT_FALSE(PlayerPrefs::HasKey("rate"));
    EXPECT_EQ(PlayerPrefs::GetInt("rate", -1), -1);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find(File().string()), std::string::npos) << log.lines[0];
    // Reading leaves the file as it was.
    EXPECT_EQ(ReadBytes(File()), bytes);
    // The first change keeps its bytes aside (an empty file holds nothing to keep) and replaces it.
    const std::string aside = File().string() + ".unreadable";
    storage_test::fs::remove(aside);
    PlayerPrefs::SetInt("rate", 2);
    if (bytes.empty()) {
      EXPECT_FALSE(storage_test::fs::exists(aside));
    } else {
      EXPECT_EQ(ReadBytes(aside), bytes);
    }
    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::GetInt("rate"), 2);
    // A second write has nothing more to keep: the copy stays the damaged file's.
    PlayerPrefs::SetInt("rate", 3);
    if (!bytes.empty()) {
      EXPECT_EQ(ReadBytes(aside), bytes);
    }
  }
}

// A file that is there but cannot be read at all (here a FIFO, which must not hang the start) cannot
// be kept aside, so it is never replaced; the values stay in memory.
TEST_F(PlayerPrefsTest, AFileThatCannotBeReadAtAllIsNeverReplaced) {
  ASSERT_EQ(::mkfifo(File().c_str(), 0600), 0);
  engine::LogCapture log;
  EXPECT_FALSE(PlayerPrefs::HasKey("Lang"));
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_NE(log.lines[0].find("not a regular file"), std::string::npos) << log.lines[0];
  PlayerPrefs::SetString("Lang", "FR");
  try {
    PlayerPrefs::Save();
    ADD_FAILURE() << "Save replaced it";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find(File().string()), std::string::npos) << e.what();
  }
  EXPECT_TRUE(storage_test::fs::is_fifo(File()));
  EXPECT_FALSE(storage_test::fs::exists(File().string() + ".unreadable"));
  EXPECT_EQ(PlayerPrefs::GetString("Lang"), "FR");
}

TEST_F(PlayerPrefsTest, AMissingFileIsNotAWarning) {
  engine::LogCapture log;
  EXPECT_FALSE(PlayerPrefs::HasKey("Lang"));
  EXPECT_TRUE(log.lines.empty());
}

TEST_F(PlayerPrefsTest, SaveLeavesOnlyTheFileBehind) {
  PlayerPrefs::SetInt("rate", 1);
  PlayerPrefs::Save();
  PlayerPrefs::SetInt("rate", 2);
  PlayerPrefs::Save();
  std::vector<std::string> names;
  for (const auto& e : storage_test::fs::directory_iterator(data.path()))
    names.push_back(e.path().filename());
  EXPECT_EQ(names, std::vector<std::string>{"prefs.json"});
}

TEST_F(PlayerPrefsTest, AFailingSaveThrowsNamingTheFile) {
  // A folder where the file should be: the rename over it fails.
  storage_test::fs::create_directories(File() / "blocker");
  PlayerPrefs::SetInt("rate", 1);
  try {
    PlayerPrefs::Save();
    FAIL() << "Save succeeded";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find(File().string()), std::string::npos) << e.what();
  }
  EXPECT_TRUE(storage_test::fs::is_directory(File() / "blocker"));
  EXPECT_EQ(PlayerPrefs::GetInt("rate"), 1);  // still in memory
}

// --- Writing only what changed -------------------------------------------------------------------

struct FileStamp {
  ino_t inode = 0;
  timespec modified{};
  bool operator==(const FileStamp& o) const {
    return inode == o.inode && modified.tv_sec == o.modified.tv_sec && modified.tv_nsec == o.modified.tv_nsec;
  }
};

FileStamp Stamp(const storage_test::fs::path& file) {
  struct stat st {};
  EXPECT_EQ(::stat(file.c_str(), &st), 0) << file;
  return {st.st_ino, st.st_mtim};
}

// Every write replaces the file with a new one (a new inode), so an untouched inode is an untouched file.
TEST_F(PlayerPrefsTest, SettingTheValueAKeyHoldsWritesNothing) {
  PlayerPrefs::SetInt("rate", 2);
  PlayerPrefs::SetFloat("BGMVolume", 0.5f);
  PlayerPrefs::SetString("Lang", "FR");
  const FileStamp before = Stamp(File());
  PlayerPrefs::SetInt("rate", 2);
  PlayerPrefs::SetFloat("BGMVolume", 0.5f);
  PlayerPrefs::SetString("Lang", "FR");
  PlayerPrefs::DeleteKey("never there");
  PlayerPrefs::Save();
  PlayerPrefs::Flush();
  EXPECT_TRUE(Stamp(File()) == before);
  // The same after a reload, where the values come from the file.
  PlayerPrefs::Reload();
  PlayerPrefs::SetInt("rate", 2);
  PlayerPrefs::SetFloat("BGMVolume", 0.5f);
  PlayerPrefs::SetString("Lang", "FR");
  EXPECT_TRUE(Stamp(File()) == before);
}

// A value of another type under the key, or another value, is a change and is written.
TEST_F(PlayerPrefsTest, AnotherValueOrTypeIsWritten) {
  const struct {
    const char* name;
    std::function<void()> change;
    const char* key;
    nlohmann::json stored;  // what the file then holds under key; null: the key is gone
  } cases[] = {
      {"int", [] { PlayerPrefs::SetInt("rate", 3); }, "rate", 3},
      {"int as float", [] { PlayerPrefs::SetFloat("rate", 2.0f); }, "rate", 2.0},
      {"float", [] { PlayerPrefs::SetFloat("BGMVolume", 0.25f); }, "BGMVolume", 0.25},
      {"float as int", [] { PlayerPrefs::SetInt("BGMVolume", 0); }, "BGMVolume", 0},
      {"string", [] { PlayerPrefs::SetString("Lang", "EN"); }, "Lang", "EN"},
      {"int as string", [] { PlayerPrefs::SetString("rate", "2"); }, "rate", "2"},
      {"deleted", [] { PlayerPrefs::DeleteKey("Lang"); }, "Lang", nullptr},
      {"all deleted", [] { PlayerPrefs::DeleteAll(); }, "rate", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PlayerPrefs::DeleteAll();
    PlayerPrefs::SetInt("rate", 2);
    PlayerPrefs::SetFloat("BGMVolume", 0.0f);
    PlayerPrefs::SetString("Lang", "FR");
    const FileStamp before = Stamp(File());
    c.change();
    EXPECT_FALSE(Stamp(File()) == before);
    const auto json = nlohmann::json::parse(ReadBytes(File()));
    if (c.stored.is_null()) {
      EXPECT_FALSE(json.contains(c.key));
    } else {
      ASSERT_TRUE(json.contains(c.key));
      EXPECT_EQ(json[c.key], c.stored);
      EXPECT_EQ(json[c.key].is_number_integer(), c.stored.is_number_integer());
      EXPECT_EQ(json[c.key].is_number_float(), c.stored.is_number_float());
    }
  }
}

TEST_F(PlayerPrefsTest, AFailingWriteIsLoggedOnceAndTheValuesWaitForTheNextWrite) {
  ASSERT_FALSE(PlayerPrefs::HasKey("rate"));  // read while there is no file
  const auto blocker = File() / "blocker";    // then a folder where the file should be
  storage_test::fs::create_directories(blocker);
  engine::LogCapture log;
  PlayerPrefs::SetInt("rate", 1);
  PlayerPrefs::SetString("Lang", "EN");
  PlayerPrefs::Flush();
  PlayerPrefs::SetInt("rate", 2);
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_NE(log.lines[0].find(File().string()), std::string::npos) << log.lines[0];
  EXPECT_EQ(PlayerPrefs::GetInt("rate"), 2);

  // Once the file can be written, a flush writes every value that waited, without a new change.
  storage_test::fs::remove_all(File());
  PlayerPrefs::Flush();
  auto json = nlohmann::json::parse(ReadBytes(File()));
  EXPECT_EQ(json["rate"], 2);
  EXPECT_EQ(json["Lang"], "EN");

  // A write that fails again after one that worked is said again, once.
  storage_test::fs::remove(File());
  storage_test::fs::create_directories(blocker);
  PlayerPrefs::SetInt("rate", 3);
  PlayerPrefs::SetInt("rate", 4);
  EXPECT_EQ(log.lines.size(), 2u);
  // The next change after the mend carries the values that waited.
  storage_test::fs::remove_all(File());
  PlayerPrefs::SetString("Lang", "ES");
  json = nlohmann::json::parse(ReadBytes(File()));
  EXPECT_EQ(json["rate"], 4);
  EXPECT_EQ(json["Lang"], "ES");
  EXPECT_EQ(log.lines.size(), 2u);
}

// --- Batches ----------------------------------------------------------------------------------------

// Inside a batch the file is untouched; the last batch to close writes every change in one new file.
TEST_F(PlayerPrefsTest, ABatchWritesItsChangesOnceWhenTheLastOneCloses) {
  PlayerPrefs::SetString("Lang", "FR");
  const FileStamp before = Stamp(File());
  {
    const PlayerPrefs::Batch outer;
    PlayerPrefs::SetFloat("BGMVolume", -1.0f);
    {
      const PlayerPrefs::Batch inner;
      PlayerPrefs::SetFloat("SFXVolume", -1.0f);
      PlayerPrefs::DeleteKey("Lang");
    }
    PlayerPrefs::SetInt("rate", 0);
    EXPECT_TRUE(Stamp(File()) == before);
    EXPECT_EQ(PlayerPrefs::GetInt("rate", -5), 0);  // memory has them all the while
  }
  const auto json = nlohmann::json::parse(ReadBytes(File()));
  EXPECT_EQ(json, nlohmann::json::parse(R"({"BGMVolume": -1.0, "SFXVolume": -1.0, "rate": 0})"));
  // A batch with no change, or whose changes set what is there, writes nothing.
  const FileStamp written = Stamp(File());
  {
    const PlayerPrefs::Batch batch;
    PlayerPrefs::SetInt("rate", 0);
    PlayerPrefs::DeleteKey("never there");
  }
  EXPECT_TRUE(Stamp(File()) == written);
}

// Save and Flush inside a batch still write at once; what changes after them waits for the close.
TEST_F(PlayerPrefsTest, SaveAndFlushInsideABatchWriteAtOnce) {
  const std::function<void()> writes[] = {[] { PlayerPrefs::Save(); }, [] { PlayerPrefs::Flush(); }};
  for (const auto& write : writes) {
    PlayerPrefs::DeleteAll();
    PlayerPrefs::SetInt("rate", 1);
    const PlayerPrefs::Batch batch;
    PlayerPrefs::SetInt("rate", 2);
    write();
    EXPECT_EQ(nlohmann::json::parse(ReadBytes(File()))["rate"], 2);
    PlayerPrefs::SetInt("rate", 3);
    EXPECT_EQ(nlohmann::json::parse(ReadBytes(File()))["rate"], 2);
  }
  EXPECT_EQ(nlohmann::json::parse(ReadBytes(File()))["rate"], 3);
}

// A batch's write that fails is said once, and the values wait for the next write as any change's do.
TEST_F(PlayerPrefsTest, ABatchsFailingWriteIsLoggedOnce) {
  ASSERT_FALSE(PlayerPrefs::HasKey("rate"));
  storage_test::fs::create_directories(File() / "blocker");
  engine::LogCapture log;
  {
    const PlayerPrefs::Batch batch;
    PlayerPrefs::SetInt("rate", 1);
    PlayerPrefs::SetString("Lang", "EN");
    EXPECT_TRUE(log.lines.empty());
  }
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_NE(log.lines[0].find(File().string()), std::string::npos) << log.lines[0];
  {
    const PlayerPrefs::Batch batch;
    PlayerPrefs::SetInt("rate", 2);
  }
  EXPECT_EQ(log.lines.size(), 1u);
  storage_test::fs::remove_all(File());
  PlayerPrefs::Flush();
  const auto json = nlohmann::json::parse(ReadBytes(File()));
  EXPECT_EQ(json["rate"], 2);
  EXPECT_EQ(json["Lang"], "EN");
}

}  // namespace
