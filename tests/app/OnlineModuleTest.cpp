// The online module as the program loads it from the build tree: it takes the engine from this
// executable, writes dates through its own library and makes the services over the data folder.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "engine/online/OnlineLibrary.h"
#include "engine/storage/AppFolders.h"

namespace engine {
namespace {

TEST(OnlineModule, TheBuildsModuleLoadsOnceAndOffersTheServicesAndTheDates) {
  std::string why;
  const OnlineLibrary* library = OnlineLibrary::Get(&why);
  ASSERT_NE(library, nullptr) << why;
  EXPECT_EQ(OnlineLibrary::Get(), library) << "loaded once";
  // 2 January 2027, 22:05:09 UTC, in the Buddhist era.
  const auto when = std::chrono::system_clock::time_point(std::chrono::seconds(1798927509));
  EXPECT_EQ(library->dates().MediumDateTime(when, "th_TH", "UTC"), "2 ม.ค. 2570 22:05:09");

  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("brew-online-module-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  AppFolders::SetDataFolder(dir.string());
  {
    const std::unique_ptr<OnlineServices> services = library->ServicesFromSettings();
    ASSERT_NE(services, nullptr);
    EXPECT_FALSE(services->authentication().IsSignedIn());
    EXPECT_FALSE(services->authentication().SessionTokenExists());
  }
  AppFolders::SetDataFolder("");
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace engine
