// The front-end module is looked for beside the program first, and a file that is not the module is
// refused with its name and the reason, never half-loaded.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "app/FrontEndModule.h"

namespace brew::app {
namespace {

// Turns the outcome of loading into text: a refusal gives its message, a load gives "loaded",
// which holds none of the words searched for and so fails the caller's checks. An exception that
// is not a runtime_error passes through and fails the test.
std::string LoadError(const std::string& file) {
  try {
    const FrontEndModule module(file);
    return "loaded";
  } catch (const std::runtime_error& e) {
    return e.what();
  }
}

TEST(FrontEndModule, IsLookedForBesideTheProgramFirst) {
  const auto files = FrontEndModule::Candidates();
  ASSERT_FALSE(files.empty());
  // The link resolves to the running test program, so the expected folder does not depend on the
  // working directory.
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe");
  EXPECT_EQ(files.front(), (self.parent_path() / FrontEndModule::kFileName).string());
}

TEST(FrontEndModule, TheBuildsModuleLoadsAndOffersTheFrontEnd) {
  const FrontEndModule module;
  EXPECT_EQ(std::filesystem::path(module.file()).filename(), FrontEndModule::kFileName);
}

TEST(FrontEndModule, RefusesWhatIsNotTheModuleSayingWhy) {
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "brew-front-end-module-test";
  std::filesystem::create_directories(dir);
  const std::string text = (dir / "text.so").string();
  // The temporary stream closes at the end of this statement, so the text is on disk before the
  // load is tried.
  std::ofstream(text) << "not a library";
  const std::string library = "/lib/x86_64-linux-gnu/libz.so.1";  // a library, without the entry point
  const struct {
    std::string file;
    std::string says;
  } cases[] = {
      {(dir / "missing.so").string(), "no such file"},
      {dir.string(), "no such file"},
      {text, "text.so"},
      {library, std::string("has no ") + kFrontEndEntry},
  };
  for (const auto& c : cases) {
    // Where this library is not installed, the refusal would give another reason than the missing
    // entry point, so the case is passed over.
    if (c.file == library && !std::filesystem::exists(library)) continue;
    const std::string error = LoadError(c.file);
    EXPECT_NE(error.find("cannot be loaded"), std::string::npos) << error;
    EXPECT_NE(error.find(c.file), std::string::npos) << error;
    EXPECT_NE(error.find(c.says), std::string::npos) << error;
  }
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace brew::app
