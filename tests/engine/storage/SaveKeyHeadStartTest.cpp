// The key derived ahead of a load is only a head start: every open gives what it gives without one.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <optional>
#include <string>

#include "engine/storage/SaveCipher.h"
#include "engine/storage/SaveFileError.h"
#include "engine/storage/SaveKeyHeadStart.h"
#include "tests/engine/storage/StorageFixture.h"

namespace {

using engine::SaveCipher;
using engine::SaveFileError;
using engine::SaveKeyHeadStart;
using storage_test::ReadBytes;
using storage_test::TempDir;
using storage_test::WriteBytes;

// What Open gives: the plaintext, or the error's message.
std::string Opened(const std::string& sealed, const std::string& password) {
  try {
    return "opened: " + SaveCipher::Open(sealed, password);
  } catch (const SaveFileError& e) {
    return std::string("refused: ") + e.what();
  }
}

std::string Salt(const std::string& sealed) { return sealed.substr(8, SaveCipher::kSaltSize); }

class HeadStart : public ::testing::Test {
 protected:
  TempDir dir;
  std::string file = (dir.path() / "system.pkf").string();
};

// Each password of the load against the file's: the head start under the load's password, under
// another, or none gives the same open or the same refusal. The passwords are this test's own, so no
// key the process already knows takes part.
TEST_F(HeadStart, EveryOpenIsAsWithoutIt) {
  const std::string sealed = SaveCipher::Seal("{\"system\":1}", "head-start-file");
  WriteBytes(file, sealed);
  for (const std::string loadPassword : {"head-start-file", "head-start-other"})
    for (const std::optional<std::string>& ahead :
         {std::optional<std::string>(), std::optional<std::string>("head-start-file"),
          std::optional<std::string>("head-start-other")}) {
      std::optional<SaveKeyHeadStart> headStart;
      if (ahead) headStart.emplace(file, *ahead);
      if (ahead) {
        EXPECT_TRUE(headStart->started());
      }
      const std::string expected = loadPassword == "head-start-file"
                                       ? "opened: {\"system\":1}"
                                       : "refused: wrong password or damaged file";
      EXPECT_EQ(Opened(ReadBytes(file), loadPassword), expected)
          << "load under " << loadPassword << ", head start under " << ahead.value_or("none");
    }
}

// A key derived for a file it does not open (another password wrote it) is never kept: the next seal
// under that password makes its own salt, as it would have without the head start.
TEST_F(HeadStart, AKeyThatOpensNothingNeverSeals) {
  const std::string sealed = SaveCipher::Seal("theirs", "head-start-writer");
  WriteBytes(file, sealed);
  {
    const SaveKeyHeadStart headStart(file, "head-start-reader");
    ASSERT_TRUE(headStart.started());
    EXPECT_EQ(Opened(sealed, "head-start-reader"), "refused: wrong password or damaged file");
  }
  const std::string mine = SaveCipher::Seal("mine", "head-start-reader");
  EXPECT_NE(Salt(mine), Salt(sealed));
  EXPECT_EQ(Opened(mine, "head-start-reader"), "opened: mine");
}

// A head start that ends before any load (the run stopped early) stops its worker; a later open
// derives its key itself.
TEST_F(HeadStart, OneThatEndsUnusedLeavesTheOpenToDeriveItsKey) {
  const std::string sealed = SaveCipher::Seal("kept", "head-start-unused");
  WriteBytes(file, sealed);
  { const SaveKeyHeadStart headStart(file, "head-start-unused"); }
  EXPECT_EQ(Opened(sealed, "head-start-unused"), "opened: kept");
}

// Nothing to start from: no file, a folder, a FIFO (passed over at once, not waited on), a file that is
// not an encrypted save or is cut short in its header, an empty password.
TEST_F(HeadStart, StartsOnlyFromAnEncryptedSavesHeader) {
  const std::string sealed = SaveCipher::Seal("x", "head-start-kinds");
  const std::string fifo = (dir.path() / "fifo").string();
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const std::filesystem::path folder = dir.path() / "folder";
  std::filesystem::create_directory(folder);
  WriteBytes(dir.path() / "plain", "{\"system\":1}");
  WriteBytes(dir.path() / "short", sealed.substr(0, SaveCipher::kHeaderSize - 1));
  WriteBytes(dir.path() / "whole", sealed);
  const struct {
    std::string path;
    std::string password;
    bool starts;
  } cases[] = {
      {(dir.path() / "missing").string(), "head-start-kinds", false},
      {folder.string(), "head-start-kinds", false},
      {fifo, "head-start-kinds", false},
      {(dir.path() / "plain").string(), "head-start-kinds", false},
      {(dir.path() / "short").string(), "head-start-kinds", false},
      {(dir.path() / "whole").string(), "", false},
      {(dir.path() / "whole").string(), "head-start-kinds", true},
  };
  for (const auto& c : cases) {
    const SaveKeyHeadStart headStart(c.path, c.password);
    EXPECT_EQ(headStart.started(), c.starts) << c.path;
  }
  EXPECT_EQ(Opened(sealed, "head-start-kinds"), "opened: x");
}

}  // namespace
