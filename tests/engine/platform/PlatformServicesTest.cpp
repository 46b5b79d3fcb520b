/*
 * Exercises the process-wide platform services: quality level, clipboard, share sheet, screen
 * capture and image encoder. Each has a default that a test can replace, and installing null or an
 * empty function brings the default back. As this state outlives a single test, the tests reset
 * what they depend on or change. Captured pictures are checked by encoding them to PNG and
 * decoding them again with libpng.
 */
#include <gtest/gtest.h>
#include <png.h>

#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/platform/Clipboard.h"
#include "engine/platform/ImageEncoder.h"
#include "engine/platform/QualitySettings.h"
#include "engine/platform/ScreenCapture.h"
#include "engine/platform/ShareSheet.h"

namespace {

using engine::QualitySettings;

TEST(QualitySettingsTest, LevelsNamesAndChanges) {
  QualitySettings::Reset();
  EXPECT_EQ(QualitySettings::GetQualityLevel(), 3);
  // A level is an index into these names, so the valid range is 0 to 3 and the default 3 is
  // "High".
  EXPECT_EQ(QualitySettings::names(), (std::vector<std::string>{"Very Low", "Low", "Medium", "High"}));

  std::vector<std::pair<int, bool>> changes;
  QualitySettings::SetChangeCallback(
      [&](int level, bool expensive) { changes.emplace_back(level, expensive); });
  QualitySettings::SetQualityLevel(1);
  QualitySettings::SetQualityLevel(1);  // no change, no call
  QualitySettings::SetQualityLevel(2, false);
  QualitySettings::SetQualityLevel(9);   // to the top level
  QualitySettings::SetQualityLevel(-4);  // to the bottom level
  // Five calls give four changes, because the repeated 1 is silent. 9 is clamped to 3 and -4 to 0,
  // and the callback gets the clamped level. The flag is true unless the caller passes false.
  EXPECT_EQ(changes, (std::vector<std::pair<int, bool>>{{1, true}, {2, false}, {3, true}, {0, true}}));
  EXPECT_EQ(QualitySettings::GetQualityLevel(), 0);
  QualitySettings::Reset();
  EXPECT_EQ(QualitySettings::GetQualityLevel(), 3);
  QualitySettings::SetQualityLevel(2);
  EXPECT_EQ(changes.size(), 4U);  // the callback went with the reset
  QualitySettings::Reset();
}

TEST(ClipboardTest, InMemoryByDefaultAndReplaceable) {
  engine::Clipboard::Install(nullptr);
  EXPECT_EQ(engine::Clipboard::Current().GetText(), "");
  engine::Clipboard::Current().SetText("player-1234");
  EXPECT_EQ(engine::Clipboard::Current().GetText(), "player-1234");

  // Its GetText ignores what was set, so the answer "fixed" can come only from this class and not
  // from the in-memory default.
  class Fixed final : public engine::Clipboard {
   public:
    void SetText(const std::string& t) override { last = t; }
    [[nodiscard]] std::string GetText() const override { return "fixed"; }
    std::string last;
  };
  auto owned = std::make_unique<Fixed>();
  // Taken before the move, since owned is empty afterwards. It is good only while this clipboard
  // stays installed.
  Fixed* fixed = owned.get();
  engine::Clipboard::Install(std::move(owned));
  engine::Clipboard::Current().SetText("x");
  EXPECT_EQ(fixed->last, "x");
  EXPECT_EQ(engine::Clipboard::Current().GetText(), "fixed");
  engine::Clipboard::Install(nullptr);
  // The default comes back empty, without the "player-1234" set earlier.
  EXPECT_EQ(engine::Clipboard::Current().GetText(), "");
}

TEST(ShareSheetTest, TheDefaultLogsAndRemembers) {
  engine::ShareSheet::Install(nullptr);
  engine::LogCapture log;
  EXPECT_TRUE(engine::ShareSheet::Current().Share("/tmp/cache/witch01-May-2024 101010.png", ""));
  EXPECT_TRUE(log.Contains("share /tmp/cache/witch01-May-2024 101010.png"));
  // The cast to a reference throws if the default is any other kind of sheet, which fails the
  // test.
  auto& sheet = dynamic_cast<engine::RecordingShareSheet&>(engine::ShareSheet::Current());
  ASSERT_EQ(sheet.requests.size(), 1U);
  EXPECT_EQ(sheet.requests[0].filePath, "/tmp/cache/witch01-May-2024 101010.png");
  engine::ShareSheet::Install(nullptr);
}

// Decodes PNG bytes back to RGB with libpng.
engine::RgbImage DecodePng(const std::vector<std::uint8_t>& bytes) {
  png_image png;
  // libpng's simplified reader needs the structure zeroed and its version set before the first
  // call.
  std::memset(&png, 0, sizeof png);
  png.version = PNG_IMAGE_VERSION;
  engine::RgbImage out;
  if (png_image_begin_read_from_memory(&png, bytes.data(), bytes.size()) == 0) return out;
  // The format must be chosen before PNG_IMAGE_SIZE, which works out the buffer from it: at 3
  // bytes a pixel, a 3 x 2 picture takes 18.
  png.format = PNG_FORMAT_RGB;
  out.width = static_cast<int>(png.width);
  out.height = static_cast<int>(png.height);
  out.pixels.resize(PNG_IMAGE_SIZE(png));
  // A failed read gives back an empty image, so half-decoded pixels cannot be taken for a result.
  if (png_image_finish_read(&png, nullptr, out.pixels.data(), 0, nullptr) == 0) out = {};
  return out;
}

// Screen size, capture and encoder are global, so they are put back after each test, even one that
// stops at a failed ASSERT.
class CaptureTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::Screen::Reset(); }
  void TearDown() override {
    engine::Screen::Reset();
    engine::ScreenCapture::Install(nullptr);
    engine::SetImageEncoder({});
  }
};

TEST_F(CaptureTest, HeadlessCaptureIsAFlatPictureOfTheScreen) {
  engine::Screen::width = 54;
  engine::Screen::height = 96;
  const engine::RgbImage image = engine::ScreenCapture::Current().CaptureScreen();
  ASSERT_TRUE(image.valid());
  EXPECT_EQ(image.width, 54);
  EXPECT_EQ(image.height, 96);
  for (std::size_t i = 0; i < image.pixels.size(); i += 3) {
    ASSERT_EQ(image.pixels[i], engine::HeadlessScreenCapture::kRed);
    ASSERT_EQ(image.pixels[i + 1], engine::HeadlessScreenCapture::kGreen);
    ASSERT_EQ(image.pixels[i + 2], engine::HeadlessScreenCapture::kBlue);
  }
  // A screen without area gives an invalid image, not a crash or an old picture.
  engine::Screen::width = 0;
  EXPECT_FALSE(engine::ScreenCapture::Current().CaptureScreen().valid());
}

TEST_F(CaptureTest, PngKeepsEveryPixel) {
  engine::RgbImage image{3, 2, {}};
  // 3 x 2 pixels of 3 bytes make 18 values, from 1 up to 17 * 14 + 1 = 239. All differ and fit a
  // byte, so swapped channels, pixels or rows would show.
  for (int i = 0; i < 18; ++i) image.pixels.push_back(static_cast<std::uint8_t>(i * 14 + 1));
  const std::vector<std::uint8_t> png = engine::EncodePng(image);
  ASSERT_GT(png.size(), 8U);
  // The fixed eight-byte signature that starts every PNG file.
  EXPECT_EQ(std::vector<std::uint8_t>(png.begin(), png.begin() + 8),
            (std::vector<std::uint8_t>{0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A}));
  const engine::RgbImage back = DecodePng(png);
  EXPECT_EQ(back.width, 3);
  EXPECT_EQ(back.height, 2);
  EXPECT_EQ(back.pixels, image.pixels);

  const engine::RgbImage screen = engine::ScreenCapture::Current().CaptureScreen();  // 1080 x 1920
  EXPECT_EQ(DecodePng(engine::EncodeCapture(screen)).pixels, screen.pixels);
}

TEST_F(CaptureTest, InvalidImagesGiveNoBytesAndTheEncoderIsReplaceable) {
  EXPECT_TRUE(engine::EncodePng({}).empty());
  // A 2 x 2 picture needs 12 bytes and has 5, so it must be refused before the encoder reads past
  // the end.
  EXPECT_TRUE(engine::EncodePng({2, 2, std::vector<std::uint8_t>(5)}).empty());
  engine::SetImageEncoder([](const engine::RgbImage& i) {
    return std::vector<std::uint8_t>{static_cast<std::uint8_t>(i.width)};
  });
  EXPECT_EQ(engine::EncodeCapture({7, 1, std::vector<std::uint8_t>(21)}), std::vector<std::uint8_t>{7});
  engine::SetImageEncoder({});
  EXPECT_EQ(DecodePng(engine::EncodeCapture({1, 1, {9, 8, 7}})).pixels, (std::vector<std::uint8_t>{9, 8, 7}));

  class Frame final : public engine::ScreenCapture {
   public:
    engine::RgbImage CaptureScreen() override { return {1, 1, {1, 2, 3}}; }
  };
  engine::ScreenCapture::Install(std::make_unique<Frame>());
  EXPECT_EQ(engine::ScreenCapture::Current().CaptureScreen().pixels, (std::vector<std::uint8_t>{1, 2, 3}));
}

}  // namespace
