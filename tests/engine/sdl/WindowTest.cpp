// The window and its frame loop on the offscreen video driver: real frames without a display.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/platform/Clipboard.h"
#include "engine/platform/ScreenCapture.h"
#include "engine/sdl/App.h"
#include "engine/sdl/Capture.h"
#include "engine/sdl/Fonts.h"
#include "engine/sdl/OffscreenView.h"
#include "engine/sdl/SpriteBook.h"
#include "engine/sdl/Window.h"
#include "engine/ui/ScrollRect.h"
#include "tests/engine/sdl/DemoScene.h"
#include "tests/support/HeadlessFixture.h"
#include "tests/support/ScopedEnv.h"

namespace {

// Global because the probe is made inside the scene, out of the test's reach; SetUp empties it so
// that one test's entries don't leak into the next.
std::vector<std::string> pauses;

// Records each pause message that reaches a component, in order, so a test can check both how many
// came and which way they went.
class PauseProbe : public engine::Component {
 protected:
  void OnApplicationPause(bool paused) override { pauses.push_back(paused ? "pause" : "resume"); }
};

class WindowLoop : public brew::testing::HeadlessFixture {
 protected:
  void SetUp() override {
    HeadlessFixture::SetUp();
    pauses.clear();
    engine::Input::Reset();
    sprites_ = engine::sdl::SpriteBook::Load(brew::testing::ContentDir() + "/sprites.json");
    window_ = std::make_unique<engine::sdl::Window>();
    // The app is built on the window, the sprites and the fonts, so these must exist first and
    // outlive it.
    app_ = std::make_unique<engine::sdl::App>(*window_, sprites_, fonts_);
    app_->framesPerSecond = 0;  // no waiting in tests
  }
  void TearDown() override {
    // The reverse of SetUp: the app goes before the window it was built on, and both go before the
    // shared input and screen state is reset.
    app_.reset();
    window_.reset();
    engine::Input::Reset();
    engine::Screen::Reset();
    HeadlessFixture::TearDown();
  }
  // A window event with everything else zeroed. Handing it straight to HandleEvent keeps the tests
  // independent of SDL's own queue and of a real window manager.
  static SDL_Event WindowEvent(Uint8 which) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = which;
    return e;
  }

  engine::sdl::SpriteBook sprites_;
  engine::sdl::Fonts fonts_;
  std::unique_ptr<engine::sdl::Window> window_;
  std::unique_ptr<engine::sdl::App> app_;
};

TEST_F(WindowLoop, OpensPortraitAndTheScreenFollowsTheDrawableSize) {
  EXPECT_EQ(window_->windowWidth(), 540);
  EXPECT_EQ(window_->windowHeight(), 960);
  EXPECT_EQ(engine::Screen::width, window_->pixelWidth());
  EXPECT_EQ(engine::Screen::height, window_->pixelHeight());
  // The new size reaches Screen with the next Step. The height is checked against the literal 800,
  // so a resize that changed neither the window nor Screen would still fail.
  window_->SetSize(600, 800);
  app_->Step();
  EXPECT_EQ(engine::Screen::width, window_->pixelWidth());
  EXPECT_EQ(engine::Screen::height, 800);
}

TEST_F(WindowLoop, DrawsRealFramesThatAShotWritesBeforeTheyAreShown) {
  LoadScene("demo", brew::testing::BuildDemoScene);
  // An empty string means success, so the start value must be something else, or a callback that
  // did not run would pass.
  std::string error = "not called";
  // One file per run: the default and sanitizer suites may run at the same time.
  const std::string file =
      ::testing::TempDir() + "brewhollow_window_shot_" + std::to_string(getpid()) + ".png";
  // The request is carried out during the following Step, which calls back with the error text;
  // the lambda may therefore hold a reference to the local.
  app_->RequestShot(file, [&](const std::string& e) { error = e; });
  ASSERT_TRUE(app_->Step());
  EXPECT_EQ(error, "");
  const auto shot = engine::sdl::ReadPng(file);
  ASSERT_EQ(shot.width, engine::Screen::width);
  // Not one flat colour: the scene is in it.
  int distinct = 0;
  const auto* first = shot.At(0, 0);
  // Every seventh pixel both ways is enough: a 540 by 960 frame gives 78 * 138 = 10764 samples, of
  // which more than 1000 must differ from the corner pixel.
  for (int y = 0; y < shot.height; y += 7)
    for (int x = 0; x < shot.width; x += 7)
      if (std::memcmp(shot.At(x, y), first, 3) != 0) ++distinct;
  EXPECT_GT(distinct, 1000);
  // The frame stays readable until the next one is drawn.
  EXPECT_EQ(engine::sdl::Compare(app_->CaptureFrame(), shot).meanChannelDifference, 0);
  std::remove(file.c_str());
}

TEST_F(WindowLoop, FocusMinimiseAndCloseReachTheScene) {
  LoadScene("s", [](engine::Scene& s) { s.CreateGameObject("probe")->AddComponent<PauseProbe>(); });
  // Losing the focus and being minimised are two reasons for one pause, so the pair adds a single
  // entry.
  app_->HandleEvent(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
  app_->HandleEvent(WindowEvent(SDL_WINDOWEVENT_MINIMIZED));  // already paused: said once
  app_->HandleEvent(WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
  EXPECT_EQ(pauses, (std::vector<std::string>{"pause", "resume"}));
  EXPECT_FALSE(app_->quitting());
  // The focus was regained before, so closing pauses the scene once more, giving it a last message
  // before the loop ends. From then on Step returns false.
  app_->HandleEvent(WindowEvent(SDL_WINDOWEVENT_CLOSE));
  EXPECT_EQ(pauses, (std::vector<std::string>{"pause", "resume", "pause"}));
  EXPECT_TRUE(app_->quitting());
  EXPECT_FALSE(app_->Step());
}

// A window point maps to the centre of its pixel area, and y is flipped. With one pixel per point
// and a height of 960, the point (100, 10) becomes (100.5, 949.5).
TEST_F(WindowLoop, TheMouseIsThePointerWithTheOriginAtTheLowerLeft) {
  LoadScene("s", [](engine::Scene& s) { s.CreateGameObject("empty"); });
  SDL_Event down{};
  down.type = SDL_MOUSEBUTTONDOWN;
  down.button.button = SDL_BUTTON_LEFT;
  down.button.x = 100;
  down.button.y = 10;  // near the top of the window
  app_->HandleEvent(down);
  app_->Step();
  EXPECT_TRUE(engine::Input::pointerPressed());
  // Screen pixels per window point; above 1 on a high-density display, where the drawable is
  // larger than the window.
  const float k = static_cast<float>(window_->pixelWidth()) / static_cast<float>(window_->windowWidth());
  EXPECT_NEAR(engine::Input::pointerPosition().x, 100.5F * k, 1e-3);
  EXPECT_NEAR(engine::Input::pointerPosition().y, static_cast<float>(engine::Screen::height) - 10.5F * k,
              1e-3);
  // A copy of the press, so the release comes from the same button at the same place.
  SDL_Event up = down;
  up.type = SDL_MOUSEBUTTONUP;
  app_->HandleEvent(up);
  app_->Step();
  EXPECT_FALSE(engine::Input::pointerPressed());
}

TEST_F(WindowLoop, TheMouseWheelScrollsTheListUnderTheMouse) {
  LoadScene("demo", brew::testing::BuildDemoScene);
  app_->Step();
  engine::GameObject* listObject = engine::SceneManager::active()->Find("Canvas/list");
  ASSERT_NE(listObject, nullptr);
  auto* list = listObject->GetComponent<engine::ScrollRect>();
  ASSERT_NE(list, nullptr);
  // The middle of the list in window coordinates (from the top left, in window points).
  const engine::Rect view = list->viewRect()->WorldRect();
  const float k = static_cast<float>(window_->pixelWidth()) / static_cast<float>(window_->windowWidth());
  SDL_Event motion{};
  motion.type = SDL_MOUSEMOTION;
  // WorldRect is in screen pixels from the lower left, while SDL's mouse counts window points from
  // the top left: y is taken from the screen height, then both are divided by k.
  motion.motion.x = static_cast<int>((view.x + view.width / 2) / k);
  motion.motion.y =
      static_cast<int>((static_cast<float>(engine::Screen::height) - view.y - view.height / 2) / k);
  // The wheel event carries no position here, so the pointer must be over the list first.
  app_->HandleEvent(motion);
  struct Turn {
    float steps;
    bool flipped;
    float scrolled;  // canvas units from the top
  };
  // Turned towards the player, the list shows what lies below; a flipped wheel turns the other way.
  for (const Turn& t : {Turn{-1, false, 60}, Turn{-2, false, 180}, Turn{-1, true, 120}}) {
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    // SDL reports a turn both as whole steps and as a fraction; both are filled in so that they
    // agree.
    wheel.wheel.y = static_cast<Sint32>(t.steps);
    wheel.wheel.preciseY = t.steps;
    wheel.wheel.direction = t.flipped ? SDL_MOUSEWHEEL_FLIPPED : SDL_MOUSEWHEEL_NORMAL;
    app_->HandleEvent(wheel);
    app_->Step();
    EXPECT_FLOAT_EQ(list->content->anchoredPosition().y, t.scrolled);
  }
  EXPECT_FLOAT_EQ(engine::Input::wheelDelta(), 0);  // the world never saw it
}

}  // namespace

namespace {

TEST_F(WindowLoop, ThePlatformCaptureIsTheWindowsFrameAndTheClipboardTheSystems) {
  LoadScene("demo", brew::testing::BuildDemoScene);
  app_->Step();
  // Current() is asked for on each use rather than kept, because the app swaps the capture behind
  // it.
  const engine::RgbImage capture = engine::ScreenCapture::Current().CaptureScreen();
  ASSERT_TRUE(capture.valid());
  EXPECT_EQ(capture.width, engine::Screen::width);
  EXPECT_EQ(capture.height, engine::Screen::height);
  const auto frame = app_->CaptureFrame();
  EXPECT_EQ(capture.pixels, engine::sdl::ToRgb(frame).pixels);
  // Not the headless flat picture.
  EXPECT_NE(capture.pixels[0], engine::HeadlessScreenCapture::kRed);

  // Thai letters take several bytes each in UTF-8, so this also shows that the text isn't cut or
  // changed on its way through SDL.
  engine::Clipboard::Current().SetText("ร้านยา 42");
  EXPECT_EQ(engine::Clipboard::Current().GetText(), "ร้านยา 42");
  app_.reset();  // puts back the headless capture
  EXPECT_EQ(engine::ScreenCapture::Current().CaptureScreen().pixels[0], engine::HeadlessScreenCapture::kRed);
}

TEST_F(WindowLoop, OffscreenCaptureDrawsTheSceneWithoutTheWindow) {
  LoadScene("demo", brew::testing::BuildDemoScene);
  engine::Screen::width = 270;
  engine::Screen::height = 480;
  // Made at 10 by 10 on purpose, unlike the 270 by 480 set on Screen just above, so a capture that
  // kept the view's first size would be caught.
  engine::sdl::OffscreenView view(sprites_, fonts_, 10, 10);
  engine::sdl::OffscreenScreenCapture capture(view);
  const engine::RgbImage image = capture.CaptureScreen();
  ASSERT_TRUE(image.valid());
  EXPECT_EQ(image.width, 270);  // follows the screen, not the size it was made with
  EXPECT_EQ(image.height, 480);
  // Three bytes a pixel with no padding between rows; the probes below index the buffer on that
  // basis.
  ASSERT_EQ(image.pixels.size(), 270U * 480U * 3U);
  // The scene is in it, each part where it belongs: the sky above the wall, the panel's cream
  // between its text and its buttons, the green of the "Brew" button beside its label.
  struct Probe {
    const char* what;
    int x, y;  // from the top left
    int r, g, b;
  };
  // Points in the 270 by 480 picture with the colour expected there. Each channel may be off by
  // 24, which leaves room for blending and scaling but still tells the parts apart.
  const Probe probes[] = {
      {"sky", 3, 6, 43, 33, 61}, {"panel", 135, 85, 0xF6, 0xE8, 0xCC}, {"button", 40, 112, 0x6B, 0xBE, 0x55}};
  for (const Probe& p : probes) {
    // Rows run from the top. The panel probe at (135, 85) is pixel 85 * 270 + 135 = 23085, so its
    // red byte is at 69255.
    const std::uint8_t* px =
        &image.pixels[(static_cast<std::size_t>(p.y) * 270 + static_cast<std::size_t>(p.x)) * 3];
    EXPECT_NEAR(px[0], p.r, 24) << p.what;
    EXPECT_NEAR(px[1], p.g, 24) << p.what;
    EXPECT_NEAR(px[2], p.b, 24) << p.what;
  }
}

// Drivers that show nothing are dropped and the rest keep their order, joined by commas.
TEST(WindowDrivers, OnlyDriversThatShowAWindowAreTriedUnlessOneIsNamed) {
  const std::vector<std::string> all = {"x11", "wayland", "KMSDRM", "offscreen", "dummy", "evdev"};
  struct Case {
    const char* xdgRuntimeDir;
    const char* waylandDisplay;
    std::string expected;
  };
  // Wayland stays only if its socket can be located: through a non-empty runtime directory, or by
  // an absolute path in the display name. "wayland-0" alone is relative to the directory, so with
  // an empty one it is dropped.
  for (const Case& c :
       {Case{"/run/user/1000", nullptr, "x11,wayland,KMSDRM"}, Case{nullptr, nullptr, "x11,KMSDRM"},
        Case{"", "wayland-0", "x11,KMSDRM"}, Case{nullptr, "/tmp/wayland-1", "x11,wayland,KMSDRM"}}) {
    SCOPED_TRACE(c.expected);
    EXPECT_EQ(engine::sdl::DisplayDrivers(all, c.xdgRuntimeDir, c.waylandDisplay), c.expected);
  }
  EXPECT_EQ(engine::sdl::DisplayDrivers({"offscreen", "dummy"}, "/run/user/1000", nullptr), "");
}

TEST(WindowDrivers, AnOpenGlOnTheProcessorGivesWayToTheSoftwareRenderer) {
  struct Case {
    const char* glRenderer;
    bool software;
  };
  // The names differ in case and wording, and "Mesa" appears in both groups, so it can't decide
  // alone. An empty name counts as hardware.
  for (const Case& c :
       {Case{"llvmpipe (LLVM 15.0.6, 256 bits)", true}, Case{"softpipe", true}, Case{"Mesa X11 swrast", true},
        Case{"Software Rasterizer", true}, Case{"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        Case{"NVIDIA GeForce RTX 3060/PCIe/SSE2", false}, Case{"AMD Radeon RX 6600 (radeonsi)", false},
        Case{"", false}}) {
    SCOPED_TRACE(c.glRenderer);
    EXPECT_EQ(engine::sdl::IsSoftwareGl(c.glRenderer), c.software);
  }
}

TEST(WindowDrivers, WithoutADisplayTheWindowFailsWithAClearMessage) {
  // With a graphics device present the KMSDRM driver could open a window without any desktop, and
  // the expected failure would not come.
  if (std::filesystem::exists("/dev/dri")) GTEST_SKIP() << "a console display may open here";
  // Each nullopt clears a variable that would name a driver or a display; the objects must live
  // until the window has been tried.
  const brew::testing::ScopedEnv noDriver{"SDL_VIDEODRIVER", std::nullopt};
  const brew::testing::ScopedEnv noDisplay{"DISPLAY", std::nullopt};
  const brew::testing::ScopedEnv noWayland{"WAYLAND_DISPLAY", std::nullopt};
  const brew::testing::ScopedEnv noRuntimeDir{"XDG_RUNTIME_DIR", std::nullopt};
  try {
    engine::sdl::Window window;
    ADD_FAILURE() << "a window opened on " << SDL_GetCurrentVideoDriver();
  } catch (const std::runtime_error& e) {
    const std::string message = e.what();
    EXPECT_NE(message.find("no display to open the window on"), std::string::npos) << message;
    EXPECT_NE(message.find("--headless"), std::string::npos) << message;
  }
  // A constructor that throws gets no destructor call, so Window has to shut SDL's video down
  // itself before the exception leaves it.
  EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0U);
}

}  // namespace
