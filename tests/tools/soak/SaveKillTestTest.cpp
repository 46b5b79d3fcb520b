// The save kill test judges what it saw: a run whose kills let saves finish passes, and a run in which
// every kill came before any save finished has tested nothing and fails.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tools/soak/SaveKillTest.h"

namespace brew {
namespace {

class SaveKillTestTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = std::filesystem::temp_directory_path() /
              ("brewhollow-killtest-" +
               std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(folder_);
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }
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
