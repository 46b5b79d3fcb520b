// The share button's picture in a headless run is the frame the player saw without the controls: the
// offscreen frame a `shot` draws, through the front-end module as the program loads it. (In a window it
// is the window's frame: WindowShareCaptureTest.)
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "app/OffscreenFrontEnd.h"
#include "engine/core/Screen.h"
#include "engine/platform/ImageEncoder.h"
#include "engine/platform/ScreenCapture.h"
#include "engine/platform/ShareSheet.h"
#include "tests/app/ShareFixture.h"

namespace brew {
namespace {

constexpr const char* kShare = testing::kShareButton;
constexpr const char* kControls = testing::kShareHides;

class ShareCapture : public testing::ShareFixture {
 protected:
  // The bytes of the file handed to the share sheet.
  static std::vector<std::uint8_t> Shared() {
    const auto& sheet = dynamic_cast<engine::RecordingShareSheet&>(engine::ShareSheet::Current());
    if (sheet.requests.size() != 1) throw std::runtime_error("expected one share");
    std::ifstream in(sheet.requests[0].filePath, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  // The frame is the scene's: many colours, not a flat picture.
  static std::size_t Colours(const engine::RgbImage& p) {
    std::set<std::uint32_t> seen;
    for (std::size_t i = 0; i + 2 < p.pixels.size(); i += 3 * 97)
      seen.insert((std::uint32_t{p.pixels[i]} << 16) | (std::uint32_t{p.pixels[i + 1]} << 8) |
                  p.pixels[i + 2]);
    return seen.size();
  }
};

TEST_F(ShareCapture, HeadlessTheShareIsTheShotOfTheFrameWithoutTheControls) {
  engine::Screen::width = 540;
  engine::Screen::height = 960;
  app::OffscreenFrontEnd pictures;
  Play();
  Click(kShare);
  const std::vector<std::uint8_t> shared = Shared();
  // The notice that tells where the picture went came after the capture: it is not in the frame.
  ASSERT_TRUE(Obj(testing::kShareNotice).activeSelf());
  Obj(testing::kShareNotice).SetActive(false);
  // The same frame drawn again without the controls, and with them as they are now.
  Obj(kControls).SetActive(false);
  const engine::RgbImage withoutControls = pictures.Render();
  Obj(kControls).SetActive(true);
  const engine::RgbImage withControls = pictures.Render();
  ASSERT_TRUE(withoutControls.valid());
  EXPECT_EQ(withoutControls.width, 540);
  EXPECT_EQ(withoutControls.height, 960);
  EXPECT_GT(Colours(withoutControls), 50U);
  EXPECT_EQ(shared, engine::EncodeCapture(withoutControls)) << "the share is the frame without the controls";
  EXPECT_NE(shared, engine::EncodeCapture(withControls)) << "the controls are not in it";
  EXPECT_NE(withControls.pixels, withoutControls.pixels);
}

}  // namespace
}  // namespace brew
