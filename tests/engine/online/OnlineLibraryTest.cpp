// The loader of the online module: an installed library goes first; a file that is not the module is
// refused with its name and the reason, never half-loaded, and is not tried again until asked.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/online/OnlineLibrary.h"
#include "engine/online/WebDavLibrary.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class OnlineLibraryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("brew-online-library-" + std::to_string(::getpid()));
    fs::create_directories(dir);
  }
  void TearDown() override {
    OnlineLibrary::Install(nullptr);
    OnlineLibrary::UseModuleFile("");
    fs::remove_all(dir);
  }
  fs::path dir;
};

TEST_F(OnlineLibraryTest, IsLookedForBesideTheProgramFirst) {
  const auto files = OnlineLibrary::Candidates();
  ASSERT_FALSE(files.empty());
  const fs::path self = fs::read_symlink("/proc/self/exe");
  EXPECT_EQ(files.front(), (self.parent_path() / OnlineLibrary::kFileName).string());
}

TEST_F(OnlineLibraryTest, RefusesWhatIsNotTheModuleSayingWhy) {
  const std::string text = (dir / "text.so").string();
  std::ofstream(text) << "not a library";
  const std::string library = "/lib/x86_64-linux-gnu/libz.so.1";  // a library, without the entry point
  const struct {
    std::string file;
    std::string says;
  } cases[] = {
      {(dir / "missing.so").string(), "no such file"},
      {dir.string(), "no such file"},
      {text, "text.so"},
      {library, "has no brewhollow_online_1"},
  };
  for (const auto& c : cases) {
    if (c.file == library && !fs::exists(library)) continue;
    SCOPED_TRACE(c.file);
    OnlineLibrary::UseModuleFile(c.file);
    std::string why;
    EXPECT_EQ(OnlineLibrary::Get(&why), nullptr);
    EXPECT_NE(why.find(c.file), std::string::npos) << why;
    EXPECT_NE(why.find(c.says), std::string::npos) << why;
  }
}

TEST_F(OnlineLibraryTest, AFailedLoadIsKeptUntilTheModuleOrTheLibraryChanges) {
  const fs::path file = dir / "later.so";
  OnlineLibrary::UseModuleFile(file.string());
  ASSERT_EQ(OnlineLibrary::Get(), nullptr);
  std::ofstream(file) << "not a library";
  std::string why;
  EXPECT_EQ(OnlineLibrary::Get(&why), nullptr);
  EXPECT_NE(why.find("no such file"), std::string::npos) << "the file is not looked at again: " << why;
  OnlineLibrary::UseModuleFile(file.string());
  EXPECT_EQ(OnlineLibrary::Get(&why), nullptr);
  EXPECT_EQ(why.find("no such file"), std::string::npos) << "asked again, it is: " << why;
}

TEST_F(OnlineLibraryTest, AnInstalledLibraryGoesBeforeTheModule) {
  OnlineLibrary::UseModuleFile((dir / "missing.so").string());
  OnlineLibrary::Install(&WebDavLibrary());
  EXPECT_EQ(OnlineLibrary::Get(), &WebDavLibrary());
  OnlineLibrary::Install(nullptr);
  EXPECT_EQ(OnlineLibrary::Get(), nullptr) << "back to the module, which is missing";
}

}  // namespace
}  // namespace engine
