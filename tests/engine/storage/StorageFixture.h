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

namespace storage_test {

namespace fs = std::filesystem;

// A private folder that is removed with everything in it.
class TempDir {
 public:
  TempDir() {
    std::string pattern = (fs::temp_directory_path() / "brewhollow-test-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
  }
  ~TempDir() {
    std::error_code ec;
    fs::remove_all(path_, ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  [[nodiscard]] const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

inline std::string ReadBytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::string bytes;
  char buffer[4096];
  while (in.read(buffer, sizeof buffer) || in.gcount() > 0)
    bytes.append(buffer, static_cast<std::size_t>(in.gcount()));
  return bytes;
}

inline void WriteBytes(const fs::path& p, const std::string& bytes) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

using brew::testing::ScopedEnv;

// Points the data folder at a fresh temporary folder for the test.
class StorageTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::AppFolders::SetDataFolder(data.path().string()); }
  void TearDown() override { engine::AppFolders::SetDataFolder(""); }

  TempDir data;
};

}  // namespace storage_test
