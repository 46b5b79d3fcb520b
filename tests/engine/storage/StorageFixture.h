#pragma once
// A fresh data folder per test, and small file helpers for the storage tests.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "engine/storage/AppFolders.h"
#include "engine/storage/PlayerPrefs.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/TempDir.h"

namespace storage_test {

namespace fs = std::filesystem;

using brew::testing::ReadBytes;
using brew::testing::ScopedEnv;
using brew::testing::TempDir;
using brew::testing::WriteBytes;

// Points the data folder at a fresh temporary folder for the test.
class StorageTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::AppFolders::SetDataFolder(data.path().string()); }
  void TearDown() override { engine::AppFolders::SetDataFolder(""); }

  TempDir data;
};

}  // namespace storage_test
