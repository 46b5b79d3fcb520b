/*
 * Checks where AppFolders puts data, cache and temporary files, by changing environment variables
 * and the data folder override and comparing the paths it returns. Each test gets its own
 * temporary root with HOME pointed inside it, so the fallback paths land there too. The override
 * is static and outlives a test, so the fixture clears it on both sides.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/storage/AppFolders.h"
#include "engine/storage/PlayerPrefs.h"
#include "tests/engine/storage/StorageFixture.h"

namespace {

using engine::AppFolders;
using storage_test::ScopedEnv;
using storage_test::TempDir;
using storage_test::fs::path;

class AppFoldersTest : public ::testing::Test {
 protected:
  void SetUp() override { AppFolders::SetDataFolder(""); }
  void TearDown() override { AppFolders::SetDataFolder(""); }
  TempDir root;
  // Must stay declared after root: members are built in order, and this one reads root's path.
  ScopedEnv home{"HOME", (root.path() / "home").string()};
};

// An unset, empty or relative XDG_DATA_HOME falls back to .local/share under HOME; only an
// absolute one is used.
TEST_F(AppFoldersTest, DataFolderChoice) {
  struct Case {
    std::optional<std::string> xdg;
    path expected;
  };
  const Case cases[] = {
      {root.path().string() + "/xdg", root.path() / "xdg" / "brewhollow"},
      {std::nullopt, root.path() / "home" / ".local" / "share" / "brewhollow"},
      {std::string(""), root.path() / "home" / ".local" / "share" / "brewhollow"},
      {std::string("relative/xdg"),
       root.path() / "home" / ".local" / "share" / "brewhollow"},  // not absolute
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.xdg.value_or("(unset)"));
    ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
    EXPECT_EQ(AppFolders::DataFolder(), c.expected.string());
    // Nothing in the test makes this folder, so asking for the path must have created it.
    EXPECT_TRUE(storage_test::fs::is_directory(c.expected));
  }
}

TEST_F(AppFoldersTest, TheOverrideWinsAndIsMadeAbsolute) {
  ScopedEnv xdg("XDG_DATA_HOME", root.path().string() + "/xdg");
  AppFolders::SetDataFolder((root.path() / "given" / "." / "dir").string());
  EXPECT_EQ(AppFolders::DataFolder(), (root.path() / "given" / "dir").string());
  EXPECT_TRUE(storage_test::fs::is_directory(root.path() / "given" / "dir"));
  // With an override the cache moves inside the data folder.
  EXPECT_EQ(AppFolders::CacheFolder(), (root.path() / "given" / "dir" / "cache").string());

  const path cwd = storage_test::fs::current_path();
  // The working directory is root only while the override is set. Getting root/rel after it is
  // restored shows that a relative path is resolved in SetDataFolder, not when it is read.
  storage_test::fs::current_path(root.path());
  AppFolders::SetDataFolder("rel");
  storage_test::fs::current_path(cwd);
  EXPECT_EQ(AppFolders::DataFolder(), (root.path() / "rel").string());

  // An empty string drops the override, so XDG_DATA_HOME from above counts again.
  AppFolders::SetDataFolder("");
  EXPECT_EQ(AppFolders::DataFolder(), (root.path() / "xdg" / "brewhollow").string());
}

TEST_F(AppFoldersTest, CacheFolderChoice) {
  {
    ScopedEnv xdg("XDG_CACHE_HOME", root.path().string() + "/cache-home");
    EXPECT_EQ(AppFolders::CacheFolder(), (root.path() / "cache-home" / "brewhollow").string());
  }
  ScopedEnv xdg("XDG_CACHE_HOME", std::nullopt);
  EXPECT_EQ(AppFolders::CacheFolder(), (root.path() / "home" / ".cache" / "brewhollow").string());
  EXPECT_TRUE(storage_test::fs::is_directory(root.path() / "home" / ".cache" / "brewhollow"));
}

// Uses lstat so that a link to a folder fails the directory test instead of being followed. The
// mask covers group and other bits: mode 0700 passes, while 0750 leaves 050 and fails.
bool IsPrivate(const path& p) {
  struct stat st {};
  return ::lstat(p.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::getuid() &&
         (st.st_mode & 077) == 0;
}

TEST_F(AppFoldersTest, TemporaryFolderIsPrivateToTheUser) {
  ScopedEnv tmp("TMPDIR", root.path().string());
  const path expected = root.path() / ("brewhollow-" + std::to_string(::getuid()));
  EXPECT_EQ(AppFolders::TemporaryFolder(), expected.string());
  EXPECT_TRUE(IsPrivate(expected));
  EXPECT_EQ(AppFolders::TemporaryFolder(), expected.string());
}

TEST_F(AppFoldersTest, ATemporaryFolderOthersCouldReachIsNotUsed) {
  ScopedEnv tmp("TMPDIR", root.path().string());
  const path named = root.path() / ("brewhollow-" + std::to_string(::getuid()));
  // Someone left the known name as a link to their own folder.
  storage_test::fs::create_directories(root.path() / "elsewhere");
  // The link leads to a real folder, so a check that followed links would accept it.
  storage_test::fs::create_directory_symlink(root.path() / "elsewhere", named);
  const path chosen = AppFolders::TemporaryFolder();
  EXPECT_NE(chosen, named);
  EXPECT_EQ(chosen.parent_path(), root.path());
  EXPECT_TRUE(IsPrivate(chosen));
  // And an open folder under that name is not used either.
  storage_test::fs::remove(named);
  storage_test::fs::create_directory(named);
  storage_test::fs::permissions(named, storage_test::fs::perms::all);
  ScopedEnv tmp2("TMPDIR", (root.path() / ".").string());  // a new base: the choice is made again
  // Only the last part is compared, because the new base spells the parent differently and whole
  // paths would differ anyway.
  EXPECT_NE(path(AppFolders::TemporaryFolder()).filename(), named.filename());
}

}  // namespace
