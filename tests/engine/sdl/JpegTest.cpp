// The JPEG files of captures: real JPEG bytes that libjpeg reads back to the same size and nearly the
// same pixels, and a capture the format cannot hold gives no bytes instead of ending the process.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/sdl/Jpeg.h"
#include "tests/support/JpegFiles.h"

namespace {

using brew::testing::DecodeJpeg;
using brew::testing::Difference;

engine::RgbImage Painted(int width, int height, const std::function<void(int, int, std::uint8_t*)>& paint) {
  engine::RgbImage image{width, height, {}};
  image.pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      paint(x, y,
            image.pixels.data() + (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + x) * 3);
  return image;
}

TEST(Jpeg, ACaptureComesBackAtItsSizeWithNearlyItsPixels) {
  struct Case {
    std::string name;
    engine::RgbImage image;
    double meanBelow;            // mean channel difference after the round trip
    int largestBelow;            // largest channel difference
    std::size_t bytesAbove = 0;  // the file is at least this long (0: any)
  };
  const Case cases[] = {
      {"one pixel", Painted(1, 1, [](int, int, std::uint8_t* p) { p[0] = 200, p[1] = 100, p[2] = 50; }), 2,
       6},
      {"flat, the headless colour",
       Painted(64, 48,
               [](int, int, std::uint8_t* p) {
                 p[0] = engine::HeadlessScreenCapture::kRed;
                 p[1] = engine::HeadlessScreenCapture::kGreen;
                 p[2] = engine::HeadlessScreenCapture::kBlue;
               }),
       1, 3},
      {"a gradient of odd size",
       Painted(37, 23,
               [](int x, int y, std::uint8_t* p) {
                 p[0] = static_cast<std::uint8_t>(x * 6);
                 p[1] = static_cast<std::uint8_t>(y * 10);
                 p[2] = static_cast<std::uint8_t>(128 + x - y);
               }),
       1.8, 12},
      // Fine grey detail over a large frame: more bytes than the encoder's first buffer holds.
      {"a detailed frame larger than the first buffer",
       Painted(720, 480,
               [](int x, int y, std::uint8_t* p) {
                 const auto v = static_cast<std::uint8_t>((x * x + y * y * 3 + x * y) % 251);
                 p[0] = p[1] = p[2] = v;
               }),
       5, 40, std::size_t{64} << 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<std::uint8_t> bytes = engine::sdl::EncodeJpeg(c.image);
    ASSERT_TRUE(brew::testing::StartsAsJpeg(bytes));
    EXPECT_EQ(bytes[bytes.size() - 2], 0xFF);
    EXPECT_EQ(bytes.back(), 0xD9) << "the file ends with the end-of-image marker";
    EXPECT_GT(bytes.size(), c.bytesAbove);
    const engine::RgbImage back = DecodeJpeg(bytes);
    ASSERT_TRUE(back.valid());
    ASSERT_EQ(back.width, c.image.width);
    ASSERT_EQ(back.height, c.image.height);
    const auto d = Difference(back, c.image);
    EXPECT_LT(d.mean, c.meanBelow);
    EXPECT_LT(d.largest, c.largestBelow);
  }
}

TEST(Jpeg, TheQualityTradesTheFilesSizeForCloseness) {
  const engine::RgbImage image = Painted(96, 64, [](int x, int y, std::uint8_t* p) {
    p[0] = static_cast<std::uint8_t>((x * 37 + y * 11) % 256);
    p[1] = static_cast<std::uint8_t>((x * y) % 256);
    p[2] = static_cast<std::uint8_t>(x * 2 + y);
  });
  const std::vector<std::uint8_t> rough = engine::sdl::EncodeJpeg(image, 10);
  const std::vector<std::uint8_t> fine = engine::sdl::EncodeJpeg(image);
  ASSERT_FALSE(rough.empty());
  ASSERT_FALSE(fine.empty());
  EXPECT_LT(rough.size(), fine.size());
  EXPECT_GT(Difference(DecodeJpeg(rough), image).mean, Difference(DecodeJpeg(fine), image).mean);
}

// libjpeg's own answer to an error ends the process; here the caller gets no bytes and goes on.
TEST(Jpeg, WhatCannotBeEncodedGivesNoBytes) {
  const struct {
    const char* name;
    engine::RgbImage image;
  } cases[] = {
      {"no picture", {}},
      {"fewer pixels than its size", {4, 4, std::vector<std::uint8_t>(4 * 4 * 3 - 1)}},
      {"wider than the format allows", {65501, 1, std::vector<std::uint8_t>(65501 * 3)}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_TRUE(engine::sdl::EncodeJpeg(c.image).empty());
  }
  EXPECT_FALSE(engine::sdl::EncodeJpeg({1, 1, {1, 2, 3}}).empty()) << "and the next one is encoded";
}

}  // namespace
