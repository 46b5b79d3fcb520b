#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/storage/AtomicFile.h"
#include "tests/engine/storage/StorageFixture.h"

namespace {

using engine::AtomicFile;
using storage_test::ReadBytes;
using storage_test::TempDir;
using storage_test::fs::path;

std::vector<std::string> Names(const path& folder) {
  std::vector<std::string> names;
  for (const auto& e : storage_test::fs::directory_iterator(folder)) names.push_back(e.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

TEST(AtomicFile, WritesReplacesAndReadsBack) {
  TempDir dir;
  const path file = dir.path() / "a" / "b" / "file.bin";
  const std::string bytes = std::string("one\0two", 7);
  AtomicFile::Write(file, bytes);
  EXPECT_EQ(ReadBytes(file), bytes);
  EXPECT_EQ(AtomicFile::Read(file), bytes);
  AtomicFile::Write(file, "new");
  EXPECT_EQ(AtomicFile::Read(file), "new");
  EXPECT_EQ(Names(file.parent_path()), std::vector<std::string>{"file.bin"});
  struct stat st {};
  ASSERT_EQ(::stat(file.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);  // private to the user
  AtomicFile::Write(file, "");
  EXPECT_EQ(AtomicFile::Read(file), "");
}

TEST(AtomicFile, ReadTellsMissingFromUnreadable) {
  TempDir dir;
  EXPECT_EQ(AtomicFile::Read(dir.path() / "missing"), std::nullopt);
  EXPECT_THROW(AtomicFile::Read(dir.path()), std::runtime_error);  // a folder
}

TEST(AtomicFile, AFailedWriteLeavesTheTargetAndNoTemporaryFile) {
  TempDir dir;
  // The target is a folder that is not empty, so the final rename fails.
  const path target = dir.path() / "target";
  storage_test::fs::create_directories(target / "inside");
  EXPECT_THROW(AtomicFile::Write(target, "bytes"), std::runtime_error);
  EXPECT_TRUE(storage_test::fs::is_directory(target / "inside"));
  EXPECT_EQ(Names(dir.path()), std::vector<std::string>{"target"});
  // A parent that is a file cannot hold the file at all.
  storage_test::WriteBytes(dir.path() / "plain", "x");
  EXPECT_THROW(AtomicFile::Write(dir.path() / "plain" / "f", "bytes"), std::runtime_error);
  EXPECT_EQ(ReadBytes(dir.path() / "plain"), "x");
}

}  // namespace

namespace {

using storage_test::fs::exists;
using storage_test::fs::is_symlink;
using storage_test::fs::read_symlink;

// Only regular files are read or replaced; anything else is refused at once, and stays as it was.
TEST(AtomicFile, FilesThatAreNotRegularAreRefusedWithoutWaiting) {
  TempDir dir;
  const path fifo = dir.path() / "fifo";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  storage_test::fs::create_directories(dir.path() / "folder");
  storage_test::fs::create_symlink(fifo, dir.path() / "link-to-fifo");
  for (const path& p : {fifo, dir.path() / "folder", dir.path() / "link-to-fifo", path("/dev/null")}) {
    SCOPED_TRACE(p.string());
    try {
      (void)AtomicFile::Read(p);
      ADD_FAILURE() << "read";
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find("not a regular file"), std::string::npos) << e.what();
    }
    if (p == "/dev/null") continue;
    EXPECT_THROW(AtomicFile::Write(p, "bytes"), std::runtime_error);
  }
  EXPECT_TRUE(storage_test::fs::is_fifo(fifo));
  EXPECT_TRUE(storage_test::fs::is_directory(dir.path() / "folder"));
  EXPECT_EQ(Names(dir.path()), (std::vector<std::string>{"fifo", "folder", "link-to-fifo"}));
}

// A read with a limit refuses a larger file before it takes its bytes, also a sparse file far larger
// than memory; a file of exactly the limit is read whole.
TEST(AtomicFile, AReadWithALimitRefusesALargerFile) {
  TempDir dir;
  const path file = dir.path() / "file";
  storage_test::WriteBytes(file, "12345");
  EXPECT_EQ(AtomicFile::Read(file, 5), "12345");
  EXPECT_THROW((void)AtomicFile::Read(file, 4), std::runtime_error);
  const path sparse = dir.path() / "sparse";
  storage_test::WriteBytes(sparse, "");
  std::error_code ec;
  storage_test::fs::resize_file(sparse, std::uintmax_t{1} << 40, ec);  // a terabyte of nothing
  if (!ec) {
    try {
      (void)AtomicFile::Read(sparse, 1 << 20);
      ADD_FAILURE() << "read";
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find("is larger than 1048576 bytes"), std::string::npos) << e.what();
    }
  }
  EXPECT_EQ(AtomicFile::Read(dir.path() / "missing", 4), std::nullopt);
}

// A path whose folder cannot be reached is an error, never "no file".
TEST(AtomicFile, AFileBehindAnUnreachableFolderIsAnErrorNotMissing) {
  TempDir dir;
  storage_test::WriteBytes(dir.path() / "plain", "x");
  EXPECT_THROW((void)AtomicFile::Read(dir.path() / "plain" / "system.pkf"), std::runtime_error);
  if (::geteuid() != 0) {  // root searches any folder
    storage_test::fs::create_directories(dir.path() / "closed");
    storage_test::WriteBytes(dir.path() / "closed" / "system.pkf", "x");
    ::chmod((dir.path() / "closed").c_str(), 0600);
    EXPECT_THROW((void)AtomicFile::Read(dir.path() / "closed" / "system.pkf"), std::runtime_error);
    ::chmod((dir.path() / "closed").c_str(), 0700);
  }
}

// A target that is a symbolic link stays one: the file it points to is replaced.
TEST(AtomicFile, WritesGoThroughSymbolicLinks) {
  TempDir dir;
  const path real = dir.path() / "real";
  storage_test::fs::create_directories(real);
  struct Case {
    std::string name;
    path link;      // what the link holds
    path expected;  // the file that gets the bytes
  };
  const std::vector<Case> cases{
      {"relative", path("real") / "a.bin", real / "a.bin"},
      {"absolute", real / "b.bin", real / "b.bin"},
      {"through a second link", dir.path() / "second", real / "c.bin"},
      {"to a file not made yet", path("real") / "new.bin", real / "new.bin"},
  };
  storage_test::fs::create_symlink(real / "c.bin", dir.path() / "second");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.name != "to a file not made yet") storage_test::WriteBytes(c.expected, "old");
    const path save = dir.path() / "save.bin";
    storage_test::fs::remove(save);
    storage_test::fs::create_symlink(c.link, save);
    AtomicFile::Write(save, "new bytes");
    EXPECT_TRUE(is_symlink(save));
    EXPECT_EQ(read_symlink(save), c.link);
    EXPECT_EQ(ReadBytes(c.expected), "new bytes");
    EXPECT_EQ(AtomicFile::Target(save), AtomicFile::Target(c.expected));
    // The temporary file was made beside the target, so nothing else is left in either folder.
    for (const auto& e : storage_test::fs::directory_iterator(real))
      EXPECT_EQ(e.path().filename().string().rfind(".", 0), std::string::npos) << e.path();
  }
  // A loop of links is refused and changes nothing.
  storage_test::fs::create_symlink(dir.path() / "loop-b", dir.path() / "loop-a");
  storage_test::fs::create_symlink(dir.path() / "loop-a", dir.path() / "loop-b");
  EXPECT_THROW(AtomicFile::Write(dir.path() / "loop-a", "x"), std::runtime_error);
  EXPECT_TRUE(is_symlink(dir.path() / "loop-a"));
}

// Temporary files that killed writes left are removed; a write still running (holding its lock),
// other names and links are left alone.
TEST(AtomicFile, StaleTemporariesOfOurOwnNamingAreRemoved) {
  TempDir dir;
  const path target = dir.path() / "system.pkf";
  storage_test::WriteBytes(target, "the save");
  const std::vector<std::string> stale{".system.pkf.tmp-a1B2c3", ".system.pkf.tmp-ZZZZZZ"};
  const std::vector<std::string> kept{".system.pkf.tmp-short",  ".system.pkf.tmp-abcdef.x",
                                      ".prefs.json.tmp-abcdef", "system.pkf.tmp-abcdef",
                                      ".system.pkf.tmp-ab-def", "system.pkf"};
  for (const auto& n : stale) storage_test::WriteBytes(dir.path() / n, "half a save");
  for (const auto& n : kept)
    if (n != "system.pkf") storage_test::WriteBytes(dir.path() / n, "other");
  // A write in progress in another process holds the lock on its temporary file.
  const path running = dir.path() / ".system.pkf.tmp-RUNNIN";
  storage_test::WriteBytes(running, "being written");
  const int held = ::open(running.c_str(), O_RDONLY);
  ASSERT_GE(held, 0);
  ASSERT_EQ(::flock(held, LOCK_EX), 0);
  // A link of the right name is not ours to follow.
  storage_test::fs::create_symlink(target, dir.path() / ".system.pkf.tmp-LINKED");

  EXPECT_EQ(AtomicFile::RemoveStaleTemporaries(target), 2);
  ::close(held);
  for (const auto& n : stale) EXPECT_FALSE(exists(dir.path() / n)) << n;
  for (const auto& n : kept) EXPECT_TRUE(exists(dir.path() / n)) << n;
  EXPECT_TRUE(exists(running));
  EXPECT_TRUE(is_symlink(dir.path() / ".system.pkf.tmp-LINKED"));
  EXPECT_EQ(ReadBytes(target), "the save");
  // Once its write is gone, the last one goes too; a folder without any is no error.
  EXPECT_EQ(AtomicFile::RemoveStaleTemporaries(target), 1);
  EXPECT_EQ(AtomicFile::RemoveStaleTemporaries(dir.path() / "missing" / "system.pkf"), 0);
}

TEST(AtomicFile, KeepAsideWritesTheBytesBesideTheFile) {
  TempDir dir;
  const path file = dir.path() / "prefs.json";
  EXPECT_EQ(AtomicFile::KeepAside(file, "{broken"), file.string() + ".unreadable");
  EXPECT_EQ(ReadBytes(file.string() + ".unreadable"), "{broken");
  EXPECT_FALSE(exists(file));
}

}  // namespace
