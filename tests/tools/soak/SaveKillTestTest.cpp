// The save kill test judges what it saw: a run whose kills let saves finish passes, and a run in which
// every kill came before any save finished has tested nothing and fails.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "tools/soak/SaveKillTest.h"

namespace brew {
namespace {

class SaveKillTestTest : public ::testing::Test {
 protected:
  // A folder of this run's own: the default and sanitizer suites may run at the same time.
  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "brewhollow-killtest-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
  }
  void TearDown() override {
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
  }
  std::filesystem::path folder_;
};

TEST_F(SaveKillTestTest, KillsThatLetSavesFinishFindTheFileWhole) {
  const soak::KillTestResult r = soak::RunKillTest(4, 7, folder_.string());
  EXPECT_TRUE(r.ok) << r.broken;
  EXPECT_EQ(r.kills, 4);
  EXPECT_GT(r.saves, 0);
}

TEST_F(SaveKillTestTest, KillsThatComeBeforeAnySaveFinishesFail) {
  // Each child dies the moment it begins its first save: one save takes far longer than that.
  const soak::KillTestResult r = soak::RunKillTest(3, 7, folder_.string(), 0);
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.saves, 0);
  EXPECT_NE(r.broken.find("no save finished"), std::string::npos) << r.broken;
}

}  // namespace
}  // namespace brew
