// A headless share's picture, written to $BREWHOLLOW_SHOTS (else a temporary folder) to be looked at:
// the shop as the player saw it, without the controls.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "app/OffscreenFrontEnd.h"
#include "engine/core/Screen.h"
#include "engine/platform/ShareSheet.h"
#include "tests/app/ShareFixture.h"

namespace brew {
namespace {

class SharedPictureShot : public testing::ShareFixture {};

TEST_F(SharedPictureShot, TheSharedPictureIsWrittenToBeLookedAt) {
  engine::Screen::width = 540;
  engine::Screen::height = 960;
  app::OffscreenFrontEnd pictures;
  Play();
  Click(testing::kShareButton);
  const auto& sheet = dynamic_cast<engine::RecordingShareSheet&>(engine::ShareSheet::Current());
  ASSERT_EQ(sheet.requests.size(), 1U);
  const char* v = std::getenv("BREWHOLLOW_SHOTS");
  const std::filesystem::path folder = v != nullptr && *v != 0
                                           ? std::filesystem::path(v)
                                           : std::filesystem::temp_directory_path() / "brew-prompt-shots";
  std::filesystem::create_directories(folder);
  const std::filesystem::path copy = folder / "shared.png";
  std::filesystem::copy_file(sheet.requests[0].filePath, copy,
                             std::filesystem::copy_options::overwrite_existing);
  EXPECT_GT(std::filesystem::file_size(copy), 1000U);
}

}  // namespace
}  // namespace brew
