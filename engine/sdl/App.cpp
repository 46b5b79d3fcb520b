/*
 * Turns SDL's event queue and performance counter into game frames. Step feeds events to Input,
 * advances the SceneManager by a bounded time step, draws the active scene, serves queued shots,
 * presents and then sleeps off what is left of the frame. The drawn frame can be read back from
 * Draw until Present, and frameDrawn_ marks that span for CaptureFrame. For as long as an App
 * lives, it also stands behind the screen capture, clipboard and JPEG hooks.
 */
#include "engine/sdl/App.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <thread>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/ImageEncoder.h"
#include "engine/sdl/Capture.h"
#include "engine/sdl/Jpeg.h"
#include "engine/sdl/Painter.h"
#include "engine/sdl/Renderer.h"
#include "engine/sdl/Window.h"

namespace engine::sdl {
namespace {

std::string KeyName(SDL_Keycode key) {
  std::string name = SDL_GetKeyName(key);
  // The lambda takes unsigned char because std::tolower is undefined for negative values, which
  // the bytes of a non-ASCII key name would be where char is signed. "Left Shift" becomes "left
  // shift".
  std::transform(name.begin(), name.end(), name.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return name;
}

}  // namespace

App::App(Window& window, const SpriteBook& sprites, Fonts& fonts)
    : window_(window),
      painter_(std::make_unique<Painter>(window.renderer(), sprites, fonts)),
      renderer_(std::make_unique<Renderer>(*painter_)) {
  window_.SyncScreen();
  // Starts the clock here so that the first Step measures from construction and not from a counter
  // value of zero.
  lastFrame_ = SDL_GetPerformanceCounter();
  ScreenCapture::Install(std::make_unique<WindowScreenCapture>(*this));
  Clipboard::Install(std::make_unique<SdlClipboard>());
  SetJpegEncoder([](const RgbImage& image) { return sdl::EncodeJpeg(image); });
}

App::~App() {
  // The installed capture holds a reference to this App, so the hooks are emptied before the
  // members it reads through are destroyed.
  ScreenCapture::Install(nullptr);
  Clipboard::Install(nullptr);
  SetJpegEncoder({});
}

void App::Run() {
  while (Step()) {
  }
}

void App::SetPaused(bool paused) {
  // Minimising a window can bring both a minimised and a focus-lost event; this check lets the
  // scenes hear of one change once.
  if (paused == paused_) return;
  paused_ = paused;
  SceneManager::SendApplicationPause(paused);
}

void App::Quit() {
  // Pausing comes first because Step runs no further frame once quitting_ is set. When called in
  // the middle of a frame, that frame is still drawn and presented, then Step returns false.
  SetPaused(true);
  quitting_ = true;
}

void App::HandleEvent(const SDL_Event& e) {
  switch (e.type) {
    case SDL_QUIT:
      SetPaused(true);
      quitting_ = true;
      break;
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED:
          SetPaused(true);
          break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
          SetPaused(false);
          break;
        case SDL_WINDOWEVENT_RESTORED:
          // A window can be restored without getting the keyboard focus. The game then stays
          // paused until the focus event arrives.
          if ((SDL_GetWindowFlags(window_.handle()) & SDL_WINDOW_INPUT_FOCUS) != 0) SetPaused(false);
          break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESIZED:
        case SDL_WINDOWEVENT_DISPLAY_CHANGED:
          window_.SyncScreen();
          break;
        case SDL_WINDOWEVENT_CLOSE:
          SetPaused(true);
          quitting_ = true;
          break;
        default:
          break;
      }
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION: {
      const bool motion = e.type == SDL_MOUSEMOTION;
      const int x = motion ? e.motion.x : e.button.x;
      const int y = motion ? e.motion.y : e.button.y;
      // Window coordinates to drawable pixels, origin at the lower-left.
      const float kx =
          static_cast<float>(window_.pixelWidth()) / static_cast<float>(std::max(1, window_.windowWidth()));
      const float ky =
          static_cast<float>(window_.pixelHeight()) / static_cast<float>(std::max(1, window_.windowHeight()));
      // The half aims at the middle of the window pixel. With a 800x600 window on 1600x1200
      // drawable pixels both factors are 2, so x = 10 gives 21 and y = 0 gives 1200 - 1 = 1199,
      // just below the top edge.
      const Vector2 at{(static_cast<float>(x) + 0.5F) * kx,
                       static_cast<float>(Screen::height) - (static_cast<float>(y) + 0.5F) * ky};
      if (motion) {
        Input::PointerMove(at);
      } else if (e.button.button == SDL_BUTTON_LEFT) {
        // pointerDown_ keeps presses and releases paired: a second press without a release, or a
        // release whose press was never seen, is dropped.
        if (e.type == SDL_MOUSEBUTTONDOWN && !pointerDown_) {
          pointerDown_ = true;
          Input::PointerDown(at);
        } else if (e.type == SDL_MOUSEBUTTONUP && pointerDown_) {
          pointerDown_ = false;
          Input::PointerUp(at);
        }
      }
      break;
    }
    case SDL_MOUSEWHEEL: {
      float steps = e.wheel.preciseY;
      // SDL reports a flipped wheel with the opposite sign, so negating it brings both settings to
      // the same direction.
      if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) steps = -steps;
      if (steps != 0) Input::Wheel(steps);
      break;
    }
    case SDL_KEYDOWN:
      // Backspace repeats while held, as text fields expect; other keys count once.
      if (e.key.repeat == 0 || e.key.keysym.sym == SDLK_BACKSPACE) Input::KeyDown(KeyName(e.key.keysym.sym));
      break;
    case SDL_TEXTINPUT:
      Input::TextInput(e.text.text);
      break;
    default:
      break;
  }
}

void App::PollEvents() {
  SDL_Event e;
  while (SDL_PollEvent(&e) != 0) HandleEvent(e);
}

bool App::Step() {
  if (quitting_) return false;
  const Uint64 frameStart = SDL_GetPerformanceCounter();
  const double seconds =
      static_cast<double>(frameStart - lastFrame_) / static_cast<double>(SDL_GetPerformanceFrequency());
  lastFrame_ = frameStart;
  PollEvents();
  if (quitting_) return false;
  // After a stall of 3 seconds the game advances by maxStepSeconds, 0.1 by default. lastFrame_ has
  // already moved on, so the lost time is not made up in later frames.
  const float step = std::clamp(static_cast<float>(seconds), 0.0F, maxStepSeconds);
  SceneManager::BeginFrame(step, [this] {
    Input::Dispatch();
    if (onInput) onInput();
  });
  renderer_->Draw(SceneManager::active());
  frameDrawn_ = true;
  if (!shots_.empty()) {
    const Picture frame = painter_->ReadPixels();
    // The queue is emptied before the callbacks run, so a done that calls RequestShot adds to a
    // fresh list, served by the next frame, and does not disturb this loop.
    for (ShotRequest& shot : std::exchange(shots_, {})) {
      const std::string error = frame.empty() ? "cannot read the frame back" : WritePng(shot.file, frame);
      if (!error.empty()) Log::Warning(error);
      if (shot.done) shot.done(error);
    }
  }
  // Runs while frameDrawn_ is still true, so a capture asked for in here reads the frame just
  // drawn instead of drawing it again.
  SceneManager::EndFrame();
  const Uint64 presentStart = SDL_GetPerformanceCounter();
  window_.Present();
  const Uint64 presentEnd = SDL_GetPerformanceCounter();
  frameDrawn_ = false;
  Pace(static_cast<double>(presentEnd - presentStart) / static_cast<double>(SDL_GetPerformanceFrequency()));
  return !quitting_;
}

double App::FrameRate() const {
  if (framesPerSecond <= 0) return 0;
  // On a 144 Hz display a target of 60 gives 60, while on a 60 Hz display a target of 144 still
  // gives 60. framesPerSecond stands in when the refresh rate is unknown, and zero or less has
  // already switched pacing off above.
  double rate = window_.refreshRate() > 0 ? window_.refreshRate() : framesPerSecond;
  if (Time::targetFrameRate > 0) rate = std::min(rate, static_cast<double>(Time::targetFrameRate));
  return rate;
}

void App::Pace(double presentSeconds) {
  const double now =
      static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency());
  // Only a renderer with vsync can have waited for the display in its present.
  const double wait = pacer_.Wait(now, window_.vsync() ? presentSeconds : 0, FrameRate());
  if (wait > 0) std::this_thread::sleep_for(std::chrono::duration<double>(wait));
}

void App::RequestShot(std::string file, std::function<void(const std::string&)> done) {
  shots_.push_back({std::move(file), std::move(done)});
}

Picture App::CaptureFrame() {
  // Once presented, the frame may be gone from the renderer: draw the scene again as it stands.
  if (!frameDrawn_) renderer_->Draw(SceneManager::active());
  return painter_->ReadPixels();
}

}  // namespace engine::sdl
