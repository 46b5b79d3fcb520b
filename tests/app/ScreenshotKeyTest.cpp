// The developer's screenshot key in a headless run writes a real JPEG of the frame, encoded by the
// front-end module as the program loads it, while the share button's picture stays a PNG. (In a window:
// WindowScreenshotKeyTest.)
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/OffscreenFrontEnd.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/platform/ImageEncoder.h"
#include "engine/platform/ShareSheet.h"
#include "game/interface/utilities/ScreenshotSnaper.h"
#include "tests/app/ShareFixture.h"
#include "tests/support/JpegFiles.h"
#include "tests/support/ScopedEnv.h"

namespace brew {
namespace {

namespace fs = std::filesystem;

std::vector<std::uint8_t> Bytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool StartsAsPng(const std::vector<std::uint8_t>& bytes) {
  const std::vector<std::uint8_t> signature{0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
  return bytes.size() > signature.size() && std::equal(signature.begin(), signature.end(), bytes.begin());
}

class ScreenshotKey : public testing::ShareFixture {
 protected:
  // The one file the key wrote into `folder`.
  static fs::path OnlyFileIn(const fs::path& folder) {
    std::vector<fs::path> files;
    for (const auto& e : fs::directory_iterator(folder)) files.push_back(e.path());
    if (files.size() != 1)
      throw std::runtime_error("expected one screenshot, found " + std::to_string(files.size()));
    return files[0];
  }
};

TEST_F(ScreenshotKey, HeadlessTheKeyWritesAJpegOfTheFrameAndTheShareStaysAPng) {
  engine::Screen::width = 540;
  engine::Screen::height = 960;
  app::OffscreenFrontEnd pictures;
  const testing::ScopedEnv onlyOurs{"BREWHOLLOW_SCREENSHOT_SNAPER", "off"};  // the scene's takes none
  Play();
  const fs::path folder = dir / "shots";
  auto* snaper = scene().CreateGameObject("Snaper")->AddComponent<ScreenshotSnaper>();
  snaper->path = folder.string();
  Frames(1);
  engine::Input::KeyDown("space");
  Frames(1);
  const engine::RgbImage frame = pictures.Render();  // the scene as it stood, a frame later
  const fs::path file = OnlyFileIn(folder);
  EXPECT_EQ(file.extension(), ".jpg");
  const std::vector<std::uint8_t> bytes = Bytes(file);
  ASSERT_TRUE(testing::StartsAsJpeg(bytes));
  const engine::RgbImage written = testing::DecodeJpeg(bytes);
  ASSERT_TRUE(written.valid()) << "libjpeg reads the file";
  ASSERT_EQ(written.width, 540);
  ASSERT_EQ(written.height, 960);
  EXPECT_LT(testing::Difference(written, frame).mean, 2) << "the picture is the frame";
  EXPECT_FALSE(log->Contains("could not be written"));

  // The share of the same run still writes the PNG it always did.
  Click(testing::kShareButton);
  const auto& sheet = dynamic_cast<engine::RecordingShareSheet&>(engine::ShareSheet::Current());
  ASSERT_EQ(sheet.requests.size(), 1U);
  EXPECT_EQ(fs::path(sheet.requests[0].filePath).extension(), ".png");
  EXPECT_TRUE(StartsAsPng(Bytes(sheet.requests[0].filePath)));
  EXPECT_EQ(engine::EncodeCapture(frame), engine::EncodePng(frame));
}

// The program links no JPEG encoder of its own: there is one while a front-end lives, and only then.
TEST_F(ScreenshotKey, TheJpegEncoderIsTheFrontEndsOnlyWhileItLives) {
  const engine::RgbImage image{2, 2, std::vector<std::uint8_t>(12, 90)};
  EXPECT_TRUE(engine::EncodeJpeg(image).empty());
  {
    app::OffscreenFrontEnd pictures;
    EXPECT_TRUE(testing::StartsAsJpeg(engine::EncodeJpeg(image)));
  }
  EXPECT_TRUE(engine::EncodeJpeg(image).empty());
}

}  // namespace
}  // namespace brew
