#include <gtest/gtest.h>
#include <sys/stat.h>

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
