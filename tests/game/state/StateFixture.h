/*
 * Gives each test its own data folder and a known environment. SetUp stores and clears the
 * variables, points AppFolders at `dir` and only then reloads PlayerPrefs, so that no preferences
 * carry over from an earlier folder. TearDown puts the variables back, reloads again and deletes
 * the folder.
 */
#pragma once
// A fresh data folder per test, and the locale and password settings restored afterwards.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "engine/storage/AppFolders.h"
#include "engine/storage/PlayerPrefs.h"

namespace brew::testing {

class StateFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    static int counter = 0;
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // The process id keeps parallel runs apart and the counter keeps tests within one process
    // apart.
    dir = std::filesystem::temp_directory_path() /
          ("brew-state-" + std::to_string(::getpid()) + "-" + std::to_string(++counter) + "-" + info->name());
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    for (const char* var :
         {"LC_ALL", "LC_MESSAGES", "LANG", "BREWHOLLOW_SAVE_PASSWORD", "BREWHOLLOW_CONTENT"}) {
      const char* v = std::getenv(var);
      // nullopt records a variable that was unset, so TearDown unsets it instead of leaving it
      // empty.
      savedEnv[var] = v ? std::optional<std::string>(v) : std::nullopt;
      ::unsetenv(var);
    }
    engine::AppFolders::SetDataFolder(dir.string());
    engine::PlayerPrefs::Reload();
  }
  void TearDown() override {
    for (const auto& [var, v] : savedEnv) {
      if (v)
        ::setenv(var.c_str(), v->c_str(), 1);
      else
        ::unsetenv(var.c_str());
    }
    engine::PlayerPrefs::Reload();
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
  [[nodiscard]] std::filesystem::path SaveFilePath() const { return dir / "system.pkf"; }

  std::filesystem::path dir;
  std::map<std::string, std::optional<std::string>> savedEnv;
};

}  // namespace brew::testing
