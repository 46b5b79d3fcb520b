// Art copied straight into a software renderer's surface writes the bytes SDL's own blit writes.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/sdl/DirectPixels.h"

namespace {

using engine::sdl::DirectPixels;

// Deterministic bytes that cover every alpha in every column run.
std::uint32_t Mix(std::uint32_t v) {
  v ^= v >> 16;
  v *= 0x7FEB352DU;
  v ^= v >> 15;
  v *= 0x846CA68BU;
  return v ^ (v >> 16);
}

struct Formats {
  std::uint32_t art;
  std::uint32_t target;
};

class DirectCopy : public ::testing::TestWithParam<Formats> {};

TEST_P(DirectCopy, WritesTheBytesOfSdlsBlit) {
  const Formats f = GetParam();
  constexpr int kArtW = 256 + 7;  // every alpha along a row, and a tail past the four-pixel steps
  constexpr int kArtH = 40;
  constexpr int kW = 300;
  constexpr int kH = 90;
  std::vector<std::uint32_t> art(static_cast<std::size_t>(kArtW) * kArtH);
  for (int y = 0; y < kArtH; ++y)
    for (int x = 0; x < kArtW; ++x) {
      std::uint32_t alpha = static_cast<std::uint32_t>((x + y * 37) % 256);
      if (y % 5 == 0) alpha = 0;                                // runs of clear pixels
      if (y % 5 == 1) alpha = 255;                              // and of opaque ones
      if (y % 5 == 2 && x % 4 == 1) alpha = 255 - (alpha & 1);  // mixed within a step
      const std::size_t i = static_cast<std::size_t>(y) * kArtW + x;
      art[i] = (Mix(static_cast<std::uint32_t>(i)) & 0x00FFFFFFU) | (alpha << 24);
    }
  SDL_Surface* src = SDL_CreateRGBSurfaceWithFormatFrom(art.data(), kArtW, kArtH, 32, kArtW * 4, f.art);
  SDL_Surface* sdl = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, f.target);
  SDL_Surface* direct = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, f.target);
  ASSERT_NE(src, nullptr);
  ASSERT_NE(sdl, nullptr);
  ASSERT_NE(direct, nullptr);
  ASSERT_TRUE(DirectPixels::CopiesFrom(direct, f.art));
  SDL_SetSurfaceBlendMode(src, SDL_BLENDMODE_BLEND);
  struct Place {
    int x, y;
    SDL_Rect clip;
  };
  const Place places[] = {{10, 5, {0, 0, kW, kH}},       // all of it
                          {-9, -3, {0, 0, kW, kH}},      // over the top-left edge
                          {60, 70, {0, 0, kW, kH}},      // over the bottom and right edges
                          {20, 10, {33, 12, 101, 17}}};  // inside a clip
  for (const Place& p : places) {
    for (SDL_Surface* s : {sdl, direct})
      for (int i = 0; i < kW * kH; ++i)
        static_cast<std::uint32_t*>(s->pixels)[i] = Mix(static_cast<std::uint32_t>(i) + 12345U);
    SDL_SetClipRect(sdl, &p.clip);
    SDL_Rect at{p.x, p.y, kArtW, kArtH};
    ASSERT_EQ(SDL_BlitSurface(src, nullptr, sdl, &at), 0);
    const int clip[4] = {p.clip.x, p.clip.y, p.clip.w, p.clip.h};
    DirectPixels::Copy(direct, art.data(), kArtW, kArtH, p.x, p.y, clip);
    int differing = 0;
    for (int i = 0; i < kW * kH; ++i)
      differing +=
          static_cast<std::uint32_t*>(sdl->pixels)[i] != static_cast<std::uint32_t*>(direct->pixels)[i];
    EXPECT_EQ(differing, 0) << "at " << p.x << ", " << p.y;
  }
  SDL_FreeSurface(direct);
  SDL_FreeSurface(sdl);
  SDL_FreeSurface(src);
}

INSTANTIATE_TEST_SUITE_P(Layouts, DirectCopy,
                         ::testing::Values(Formats{SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_RGB888},
                                           Formats{SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_ARGB8888},
                                           Formats{SDL_PIXELFORMAT_ABGR8888, SDL_PIXELFORMAT_BGR888},
                                           Formats{SDL_PIXELFORMAT_RGBA32, SDL_PIXELFORMAT_RGBA32}));

TEST(DirectCopyFormats, OnlyArtWithTheTargetsColourBytesAndAlphaOnTop) {
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGB888);
  ASSERT_NE(target, nullptr);
  EXPECT_TRUE(DirectPixels::CopiesFrom(target, SDL_PIXELFORMAT_ARGB8888));
  EXPECT_FALSE(DirectPixels::CopiesFrom(target, SDL_PIXELFORMAT_ABGR8888));  // red and blue swapped
  EXPECT_FALSE(DirectPixels::CopiesFrom(target, SDL_PIXELFORMAT_RGBA8888));  // alpha in the low byte
  EXPECT_FALSE(DirectPixels::CopiesFrom(target, SDL_PIXELFORMAT_RGB565));
  SDL_FreeSurface(target);
}

}  // namespace
