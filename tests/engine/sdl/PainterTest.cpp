// Drawing with the software renderer into memory: placeholders, fills, clips, glows, shapes, texts.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/sdl/Fonts.h"
#include "engine/sdl/OffscreenView.h"
#include "engine/sdl/Painter.h"
#include "engine/sdl/Shapes.h"
#include "engine/sdl/SpriteBook.h"
#include "engine/sdl/Texture.h"

namespace {

using engine::Color;
using engine::sdl::FillSpec;
using engine::sdl::Painter;
using engine::sdl::Picture;
using engine::sdl::PixelRect;

// The painter's own copies read a software renderer's texture pixels where the renderer keeps them,
// instead of holding a second copy of every picture: what is read there is what was uploaded.
TEST(UploadedTexture, ASoftwareTexturesPixelsAreReadWhereTheRendererKeepsThem) {
  for (const Uint32 format : {SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_ABGR8888, SDL_PIXELFORMAT_RGBA32}) {
    SCOPED_TRACE(SDL_GetPixelFormatName(format));
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, format);
    ASSERT_NE(surface, nullptr);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(renderer, nullptr);
    Picture picture(5, 3);
    for (std::size_t i = 0; i < picture.rgba.size(); ++i)
      picture.rgba[i] = static_cast<std::uint8_t>(i * 7 + 1);
    std::vector<std::uint32_t> expected(15);
    SDL_ConvertPixels(5, 3, SDL_PIXELFORMAT_RGBA32, picture.rgba.data(), 20, format, expected.data(), 20);
    {
      engine::sdl::TexturePixels kept;
      const engine::sdl::TexturePtr texture = engine::sdl::UploadTexture(renderer, format, picture, &kept);
      ASSERT_NE(texture, nullptr);
      ASSERT_NE(kept.data, nullptr);
      EXPECT_TRUE(kept.copy.empty()) << "a second copy of the pixels is kept";
      EXPECT_EQ(kept.width, 5);
      EXPECT_EQ(kept.height, 3);
      EXPECT_TRUE(std::equal(expected.begin(), expected.end(), kept.data));
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
  }
}

class Paint : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Screen::width = 200;
    engine::Screen::height = 200;
    book_ = engine::sdl::SpriteBook::Parse(R"({"sprites": {
        "square": {"shape": {"kind": "rect", "fill": "#FFFFFF"}},
        "ring": {"shape": {"kind": "circle", "fill": "#00FF00", "outline": "#0000FF", "outlineWidth": 0.1}},
        "star": {"emoji": "2B50"}}})");
    view_ = std::make_unique<engine::sdl::OffscreenView>(book_, fonts_, 200, 200);
    painter().Clear({0, 0, 0, 1});
  }
  void TearDown() override { engine::Screen::Reset(); }
  Painter& painter() { return view_->painter(); }
  Picture Frame() { return painter().ReadPixels(); }
  static std::array<int, 3> Rgb(const Picture& p, int x, int y) {
    const auto* px = p.At(x, y);
    return {px[0], px[1], px[2]};
  }

  engine::sdl::SpriteBook book_;
  engine::sdl::Fonts fonts_;
  std::unique_ptr<engine::sdl::OffscreenView> view_;
};

TEST_F(Paint, AMissingSpriteDrawsTheCheckerAndIsLoggedOnce) {
  engine::LogCapture log;
  for (int i = 0; i < 3; ++i) painter().DrawSprite("no_such_sprite", {0, 0, 64, 64}, {1, 1, 1, 1});
  painter().DrawSprite("another_missing", {100, 100, 64, 64}, {1, 1, 1, 1});
  int lines = 0;
  for (const auto& l : log.lines) lines += l.find("no_such_sprite") != std::string::npos ? 1 : 0;
  EXPECT_EQ(lines, 1);
  EXPECT_TRUE(log.Contains("sprite \"no_such_sprite\" is not in sprites.json"));
  EXPECT_TRUE(log.Contains("sprite \"another_missing\" is not in sprites.json"));
  const Picture f = Frame();
  // Magenta and black cells of 16 px (4 cells over 64 px).
  EXPECT_EQ(Rgb(f, 8, 8), (std::array<int, 3>{255, 0, 255}));
  EXPECT_EQ(Rgb(f, 24, 8), (std::array<int, 3>{0, 0, 0}));
  EXPECT_EQ(Rgb(f, 24, 24), (std::array<int, 3>{255, 0, 255}));
  EXPECT_EQ(painter().missingSprites().size(), 2U);
}

TEST_F(Paint, TintAndAlphaMultiplyTheArt) {
  painter().DrawSprite("square", {0, 0, 100, 100}, {1, 0.5F, 0, 1});
  painter().DrawSprite("square", {100, 0, 100, 100}, {1, 1, 1, 0.4F});
  const Picture f = Frame();
  const auto tinted = Rgb(f, 50, 50);
  EXPECT_EQ(tinted[0], 255);
  EXPECT_NEAR(tinted[1], 128, 2);
  EXPECT_EQ(tinted[2], 0);
  EXPECT_NEAR(Rgb(f, 150, 50)[0], 102, 2);  // 40 % white over black
}

TEST_F(Paint, FillsShowOnlyTheirShare) {
  struct Case {
    FillSpec fill;
    int litX, litY, darkX, darkY;
  };
  FillSpec left{FillSpec::Kind::Horizontal, 0.25F};
  FillSpec right{FillSpec::Kind::Horizontal, 0.25F, true};
  FillSpec bottom{FillSpec::Kind::Vertical, 0.5F};
  FillSpec quarter{FillSpec::Kind::Radial, 0.25F, false, 90, true};  // from the top, clockwise
  const Case cases[] = {
      {left, 10, 50, 40, 50}, {right, 90, 50, 60, 50}, {bottom, 50, 90, 50, 10}, {quarter, 75, 25, 25, 25}};
  for (const Case& c : cases) {
    painter().Clear({0, 0, 0, 1});
    painter().DrawSpriteFilled("square", {0, 0, 100, 100}, {1, 1, 1, 1}, c.fill);
    const Picture f = Frame();
    EXPECT_GT(Rgb(f, c.litX, c.litY)[0], 200)
        << static_cast<int>(c.fill.kind) << " at " << c.litX << "," << c.litY;
    EXPECT_LT(Rgb(f, c.darkX, c.darkY)[0], 20)
        << static_cast<int>(c.fill.kind) << " at " << c.darkX << "," << c.darkY;
  }
  // The quarter arc from the top, clockwise, is the upper-right quarter only.
  const Picture f = Frame();
  EXPECT_LT(Rgb(f, 75, 75)[0], 20);
  EXPECT_LT(Rgb(f, 25, 75)[0], 20);
}

TEST_F(Paint, ClipsNestAndCutDrawing) {
  painter().PushClip({0, 0, 120, 120});
  painter().PushClip({60, 60, 140, 140});  // together: 60..120
  painter().DrawSprite("square", {0, 0, 200, 200}, {1, 1, 1, 1});
  painter().PopClip();
  painter().PopClip();
  const Picture f = Frame();
  EXPECT_GT(Rgb(f, 90, 90)[0], 200);
  EXPECT_LT(Rgb(f, 30, 90)[0], 20);
  EXPECT_LT(Rgb(f, 150, 150)[0], 20);
  // Disjoint clips draw nothing.
  painter().Clear({0, 0, 0, 1});
  painter().PushClip({0, 0, 50, 50});
  painter().PushClip({100, 100, 50, 50});
  painter().DrawSprite("square", {0, 0, 200, 200}, {1, 1, 1, 1});
  painter().PopClip();
  painter().PopClip();
  const Picture g = Frame();
  EXPECT_LT(Rgb(g, 25, 25)[0], 20);
  EXPECT_LT(Rgb(g, 125, 125)[0], 20);
}

TEST_F(Paint, GlowsAddLight) {
  painter().Clear({0.2F, 0.2F, 0.2F, 1});
  painter().DrawGlow(100, 100, 50, {1, 0.5F, 0, 1});
  const Picture f = Frame();
  const auto centre = Rgb(f, 100, 100);
  EXPECT_GT(centre[0], 200);
  EXPECT_GT(centre[1], 51 + 60);
  EXPECT_NEAR(centre[2], 51, 2);            // nothing added where the light has no blue
  EXPECT_NEAR(Rgb(f, 100, 160)[0], 51, 2);  // outside its radius
}

// Glows and translucent fills are drawn straight into a software renderer's surface: the same
// picture as SDL's own blend modes make, clips and edges included.
TEST_F(Paint, DirectGlowsAndFillsMatchSdlsBlending) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 200, 200, 32, SDL_PIXELFORMAT_RGBA32);
  ASSERT_NE(surface, nullptr);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  ASSERT_NE(renderer, nullptr);
  {
    Painter sdl(renderer, book_, fonts_);  // never told its surface: SDL's blending
    for (Painter* p : {&painter(), &sdl}) {
      p->Clear({0.2F, 0.3F, 0.4F, 1});
      p->DrawSprite("ring", {10, 10, 120, 120}, {1, 1, 1, 1});
      p->DrawGlow(100, 100, 70, {1, 0.6F, 0.2F, 0.7F});
      p->DrawGlow(190, 10, 40, {0.3F, 1, 1, 1});  // over the corner: cut by the picture's edge
      p->FillRect({20.4F, 50.6F, 150, 80}, {0, 0, 0.5F, 0.35F});
      p->PushClip({60, 60, 50, 40});
      p->DrawGlow(80, 80, 60, {1, 1, 1, 1});
      p->FillRect({0, 0, 200, 200}, {1, 0, 0, 0.5F});
      p->PopClip();
    }
    const Picture direct = Frame();
    const Picture expected = sdl.ReadPixels();
    ASSERT_EQ(direct.width, expected.width);
    int worst = 0;
    for (std::size_t i = 0; i < direct.rgba.size(); ++i)
      worst = std::max(worst, std::abs(direct.rgba[i] - expected.rgba[i]));
    EXPECT_LE(worst, 3);
    // The clipped red stays inside its clip.
    EXPECT_GT(Rgb(direct, 70, 70)[0], 150);
    EXPECT_LT(Rgb(direct, 50, 70)[0], 120);
  }
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
}

// Plain copies go straight into the surface: what lands is what SDL's blit lands, byte for byte,
// also clipped, over the edge, inside a kept backdrop and beside copies SDL still draws (tinted,
// scaled, turned).
TEST_F(Paint, DirectCopiesMatchSdlsBlitExactly) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 200, 200, 32, SDL_PIXELFORMAT_RGBA32);
  ASSERT_NE(surface, nullptr);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  ASSERT_NE(renderer, nullptr);
  {
    Painter sdl(renderer, book_, fonts_);  // never told its surface: SDL's blits
    const engine::sdl::FontFace face = fonts_.Resolve("");
    for (Painter* p : {&painter(), &sdl}) {
      p->BeginBackdrop({0.2F, 0.3F, 0.4F, 1});
      p->DrawSprite("ring", {10, 10, 120, 120}, {1, 1, 1, 1});
      p->PushClip({30, 20, 60, 50});
      p->DrawSprite("star", {40.3F, 15.6F, 64, 64}, {1, 1, 1, 1});
      p->PopClip();
      p->EndBackdrop();
      p->DrawSprite("ring", {150, 150, 80, 80}, {1, 1, 1, 1});  // over the corner
      p->DrawSprite("ring", {-20, 120, 60, 60}, {1, 1, 1, 1});
      p->DrawSprite("star", {100, 20, 50, 50}, {1, 0.5F, 0.5F, 1});  // tinted: SDL's
      p->DrawSprite("star", {100, 80, 50, 50}, {1, 1, 1, 0.5F});
      p->DrawSprite("star", {60, 100, 50, 50}, {1, 1, 1, 1}, 30);
      p->PushClip({0, 150, 120, 30});
      p->DrawText("Brew", face, 28, {}, {5, 140, 150, 50}, engine::sdl::VerticalAlign::Middle,
                  {1, 1, 0.6F, 1});
      p->PopClip();
    }
    EXPECT_EQ(Frame().rgba, sdl.ReadPixels().rgba);
  }
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
}

// The same words in two colours, and again in the first one, each show in their own colour and
// fade with their alpha.
TEST_F(Paint, TextsTakeTheColourTheyAreDrawnIn) {
  const engine::sdl::FontFace& face = fonts_.latin();
  engine::sdl::TextLayoutOptions options;
  const Color colours[] = {{1, 0, 0, 1}, {0, 0.5F, 1, 1}, {1, 0, 0, 0.5F}};
  for (int frame = 0; frame < 2; ++frame) {
    painter().Clear({0, 0, 0, 1});
    for (int i = 0; i < 3; ++i)
      painter().DrawText("MMMM", face, 40, options, {10, 10 + 60.0F * static_cast<float>(i), 180, 50},
                         engine::sdl::VerticalAlign::Middle, colours[i]);
    const Picture f = Frame();
    for (int i = 0; i < 3; ++i) {
      // The strongest pixel of each line: the colour at full coverage, times its alpha.
      std::array<int, 3> best{0, 0, 0};
      for (int y = 10 + 60 * i; y < 60 + 60 * i; ++y)
        for (int x = 10; x < 190; ++x) {
          const auto c = Rgb(f, x, y);
          if (c[0] + c[1] + c[2] > best[0] + best[1] + best[2]) best = c;
        }
      const Color& want = colours[i];
      for (int c = 0; c < 3; ++c)
        EXPECT_NEAR(best[c],
                    (c == 0   ? want.r
                     : c == 1 ? want.g
                              : want.b) *
                        want.a * 255,
                    3)
            << "line " << i << ", channel " << c << ", frame " << frame;
    }
    painter().EndFrame();
  }
}

// A lamp that does not change is drawn the same in every frame, past the few new sizes of art a
// second that a sprite may make.
TEST_F(Paint, ASteadyGlowKeepsItsSize) {
  Picture first;
  for (int frame = 0; frame < 130; ++frame) {
    painter().Clear({0, 0, 0, 1});
    for (float radius : {57.3F, 61.8F, 33.3F, 44.4F})
      painter().DrawGlow(100, 100, radius, {1, 0.9F, 0.6F, 0.3F});
    const Picture f = Frame();
    if (frame == 0) first = f;
    ASSERT_EQ(f.rgba, first.rgba) << "frame " << frame;
    painter().EndFrame();
  }
}

// A backdrop that stands still is copied in from the frame before: every frame is the picture the
// same calls draw on a painter that keeps nothing, through still frames, changes, clips, glows,
// fills and what is drawn over it.
TEST_F(Paint, AKeptBackdropLooksAsDrawn) {
  engine::sdl::OffscreenView plain(book_, fonts_, 200, 200);
  struct Frame {
    float shift;  // moves the backdrop's square
    bool filled;  // a part-filled sprite in the backdrop, which it cannot keep
    bool reused;  // the backdrop comes from the frame before's pixels
  };
  const Frame frames[] = {{0, false, false}, {0, false, false}, {0, false, true},  {0, false, true},
                          {7, false, false}, {7, false, false}, {7, false, true},  {0, false, false},
                          {0, true, false},  {0, true, false},  {0, false, false}, {0, false, false},
                          {0, false, true}};
  int n = 0;
  for (const Frame& f : frames) {
    ++n;
    const long long reusedBefore = painter().backdropsReused();
    auto backdrop = [&](Painter& p) {
      p.DrawSprite("square", {10 + f.shift, 10, 80, 80}, {0.6F, 0.3F, 0.2F, 1});
      p.PushClip({0, 100, 200, 50});
      p.DrawSprite("ring", {20, 80, 120, 120}, {1, 1, 1, 1}, 12);
      p.PopClip();
      if (f.filled)
        p.DrawSpriteFilled("square", {150, 10, 40, 40}, {1, 1, 0, 1}, {FillSpec::Kind::Vertical, 0.5F});
      p.DrawGlow(100, 100, 60, {1, 0.8F, 0.4F, 0.8F});
      p.FillRect({0, 150, 200, 50}, {0, 0, 1, 0.3F});
    };
    auto over = [&](Painter& p) {  // a different foreground every frame
      p.DrawSprite("star", {static_cast<float>(n * 9), 120, 40, 40}, {1, 1, 1, 1});
      p.DrawGlow(150, 150, 30, {0.2F, 1, 0.2F, 0.5F});
    };
    painter().BeginBackdrop({0.1F, 0.1F, 0.2F, 1});
    backdrop(painter());
    painter().EndBackdrop();
    over(painter());
    plain.painter().Clear({0.1F, 0.1F, 0.2F, 1});
    backdrop(plain.painter());
    over(plain.painter());
    const Picture kept = painter().ReadPixels();
    const Picture drawn = plain.painter().ReadPixels();
    EXPECT_EQ(kept.rgba, drawn.rgba) << "frame " << n;
    EXPECT_EQ(painter().backdropsReused() - reusedBefore, f.reused ? 1 : 0) << "frame " << n;
    painter().EndFrame();
    plain.painter().EndFrame();
  }
}

TEST_F(Paint, ShapesHaveOutlineFillAndClearCorners) {
  painter().DrawSprite("ring", {0, 0, 100, 100}, {1, 1, 1, 1});
  const Picture f = Frame();
  EXPECT_EQ(Rgb(f, 50, 50), (std::array<int, 3>{0, 255, 0}));
  EXPECT_GT(Rgb(f, 50, 3)[2], 200);  // outline at the rim
  EXPECT_EQ(Rgb(f, 3, 3), (std::array<int, 3>{0, 0, 0}));
}

TEST_F(Paint, EmojiKeepTheirProportionsInAWideBox) {
  painter().DrawSprite("star", {0, 0, 200, 50}, {1, 1, 1, 1});
  const Picture f = Frame();
  EXPECT_GT(Rgb(f, 100, 25)[0], 150);                        // the star's yellow in the middle
  EXPECT_EQ(Rgb(f, 10, 25), (std::array<int, 3>{0, 0, 0}));  // nothing stretched to the sides
}

// A turned or mirrored copy is kept as turned art from its second frame in a row on; drawn from it,
// it shows what SDL's own turn of the art shows (a fresh painter's, which has nothing kept), also
// moved by whole pixels, tinted, clipped or partly off the picture.
TEST_F(Paint, KeptTurnedCopiesLookAsSdlTurnsThem) {
  struct Case {
    const char* sprite;
    PixelRect box;
    float degrees;
    bool flipX, flipY;
    Color tint;
    bool clipped;
    float step;  // pixels moved each frame
  };
  const Case cases[] = {
      {"ring", {30, 40, 90, 70}, 12, false, false, {1, 1, 1, 1}, false, 0},
      {"ring", {30.4F, 40.7F, 90, 70}, -7, false, false, {1, 1, 1, 1}, false, 0},  // turned off its middle
      {"star", {50, 50, 64, 64}, 33.3F, false, false, {1, 0.5F, 0.2F, 0.6F}, false, 3},
      {"square", {60, 20, 50, 120}, 90, true, false, {0.3F, 0.9F, 0.5F, 1}, true, 0},
      {"ring", {100, 100, 80, 80}, 0, true, true, {1, 1, 1, 0.8F}, false, -5},  // mirrored only
      {"star", {150, 150, 64, 64}, 200, false, true, {1, 1, 1, 1}, false, 0},   // partly off the picture
  };
  auto draw = [](Painter& p, const Case& c, int frame) {
    p.Clear({0.2F, 0.3F, 0.4F, 1});
    p.DrawSprite("ring", {0, 0, 200, 200}, {1, 0.8F, 0.3F, 0.5F});  // something to blend over
    if (c.clipped) p.PushClip({70, 50, 30, 60});
    PixelRect box = c.box;
    box.x += c.step * static_cast<float>(frame);
    p.DrawSprite(c.sprite, box, c.tint, c.degrees, c.flipX, c.flipY);
    if (c.clipped) p.PopClip();
  };
  for (const Case& c : cases) {
    const long long keptBefore = painter().turnedCopiesKept();
    for (int frame = 0; frame < 3; ++frame) {
      draw(painter(), c, frame);
      engine::sdl::OffscreenView fresh(book_, fonts_, 200, 200);
      draw(fresh.painter(), c, frame);
      EXPECT_EQ(Frame().rgba, fresh.painter().ReadPixels().rgba)
          << c.sprite << " at " << c.degrees << ", frame " << frame;
      painter().EndFrame();
    }
    EXPECT_EQ(painter().turnedCopiesKept() - keptBefore, 2) << c.sprite << " at " << c.degrees;
  }
}

TEST(Shapes, LayersArePaintedInOrderEachInItsBox) {
  engine::sdl::SpriteDef def;
  def.name = "bench";
  engine::sdl::ShapeLayer leg;  // a red leg on the left of the lower half
  leg.shape.kind = engine::sdl::ShapeKind::Rect;
  leg.shape.fill = {1, 0, 0, 1};
  leg.x = 0.1F, leg.y = 0.5F, leg.width = 0.2F, leg.height = 0.5F;
  engine::sdl::ShapeLayer top;  // a top over the upper half and the leg's head, white to black
  top.shape.kind = engine::sdl::ShapeKind::Rect;
  top.shape.fill = {1, 1, 1, 1};
  top.shape.gradient = true;
  top.shape.fillBottom = {0, 0, 0, 1};
  top.x = 0, top.y = 0, top.width = 1, top.height = 0.6F;
  def.layers = {leg, top};
  const Picture p = engine::sdl::RasterizeShapes(def, 100, 100);
  auto at = [&](int x, int y) {
    const auto* px = p.At(x, y);
    return std::array<int, 4>{px[0], px[1], px[2], px[3]};
  };
  EXPECT_EQ(at(20, 90), (std::array<int, 4>{255, 0, 0, 255}));  // the leg
  EXPECT_EQ(at(70, 90)[3], 0);                                  // nothing beside it
  EXPECT_EQ(at(20, 55)[0], at(60, 55)[0]) << "the top lies over the leg's head";
  EXPECT_GT(at(50, 3)[1], 240);  // the gradient: white at the top of its layer,
  EXPECT_LT(at(50, 57)[1], 20);  // black at its bottom
  EXPECT_NEAR(at(50, 30)[1], 127, 8);
}

TEST(Shapes, BucketsGrowByAboutATenth) {
  EXPECT_EQ(Painter::Bucket(10), 10);
  EXPECT_EQ(Painter::Bucket(16), 16);
  int previous = 16;
  for (float px = 17; px < 1000; px += 7) {
    const int b = Painter::Bucket(px);
    EXPECT_GE(b, static_cast<int>(px));
    EXPECT_LE(b, px * 1.11F + 1);
    EXPECT_GE(b, previous);
    previous = b;
  }
  EXPECT_EQ(Painter::Bucket(5000), 1024);
}

TEST(Shapes, ResizingKeepsColourAtTransparentEdges) {
  // A red square on clear pixels: shrinking must not darken the red (premultiplied averaging).
  Picture big(64, 64);
  for (int y = 16; y < 48; ++y)
    for (int x = 16; x < 48; ++x) {
      auto* p = big.At(x, y);
      p[0] = 255;
      p[3] = 255;
    }
  const Picture small = engine::sdl::ResizeFromMips(engine::sdl::MipChain(big), 16, 16);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) {
      if (small.At(x, y)[3] > 0) {
        EXPECT_EQ(small.At(x, y)[0], 255) << x << "," << y;
      }
    }
}

}  // namespace
