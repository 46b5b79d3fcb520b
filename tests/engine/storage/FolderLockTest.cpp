#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <optional>
#include <utility>

#include "engine/storage/FolderLock.h"
#include "tests/engine/storage/StorageFixture.h"

namespace {

using engine::FolderLock;
using storage_test::TempDir;
namespace fs = storage_test::fs;

// Whether another process can take the folder's lock now (a child tries and exits with the answer).
bool FreeForAnotherProcess(const fs::path& folder) {
  const pid_t child = ::fork();
  if (child == 0) _exit(FolderLock::TryTake(folder) ? 0 : 1);
  int status = 0;
  ::waitpid(child, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST(FolderLock, OneHolderAtATimeUntilItGoes) {
  TempDir dir;
  std::optional<FolderLock> first = FolderLock::TryTake(dir.path());
  ASSERT_TRUE(first);
  EXPECT_TRUE(first->locked());
  EXPECT_TRUE(fs::is_regular_file(dir.path() / FolderLock::kFileName));
  EXPECT_FALSE(FolderLock::TryTake(dir.path()));  // a second open of the file, as a second run's
  EXPECT_FALSE(FreeForAnotherProcess(dir.path()));
  // A move hands the lock over; it holds until its last owner goes.
  std::optional<FolderLock> moved = std::move(first);
  first.reset();
  EXPECT_FALSE(FreeForAnotherProcess(dir.path()));
  moved.reset();
  EXPECT_TRUE(FreeForAnotherProcess(dir.path()));
  EXPECT_TRUE(FolderLock::TryTake(dir.path()));
}

// A lock file that is a link, a folder or a FIFO is refused at once and left as it is.
TEST(FolderLock, ALockFileThatIsNotARegularFileIsRefused) {
  for (const char* kind : {"link", "folder", "fifo"}) {
    SCOPED_TRACE(kind);
    TempDir dir;
    const fs::path file = dir.path() / FolderLock::kFileName;
    const std::string what = kind;
    if (what == "link") fs::create_symlink(dir.path() / "elsewhere", file);
    if (what == "folder") fs::create_directory(file);
    if (what == "fifo") {
      ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
    }
    EXPECT_THROW((void)FolderLock::TryTake(dir.path()), std::runtime_error);
    EXPECT_FALSE(fs::exists(dir.path() / "elsewhere"));
  }
}

}  // namespace
