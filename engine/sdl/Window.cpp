/*
 * Opens SDL video, a window and a renderer in that order, and undoes the steps already taken when
 * a later one fails. The constructor first settles which video drivers SDL may try, then prefers
 * an accelerated renderer and falls back to SDL's software one when there is none or when its
 * OpenGL runs on the processor. What the renderer and the display report is kept in the window's
 * fields, and SyncScreen copies the drawable size and pixel density into the global Screen. After
 * a resize SyncScreen has to run again, as SetSize does.
 */
#include "engine/sdl/Window.h"

#include <SDL2/SDL.h>

#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/Screen.h"

namespace engine::sdl {
namespace {

constexpr const char* kNoDisplay =
    "no display to open the window on (is DISPLAY or WAYLAND_DISPLAY set?): run with --headless to play "
    "without a window, or set SDL_VIDEODRIVER=offscreen to draw one in memory";

// Drivers that run without showing anything: a window on them is never seen.
bool ShowsNothing(std::string_view driver) {
  return driver == "offscreen" || driver == "dummy" || driver == "evdev";
}

// SDL_VIDEODRIVER (or the hint) names the driver: the caller's choice stands.
bool DriverNamed() {
  const char* named = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  return named != nullptr && *named != 0;
}

// GL_RENDERER of the renderer's context ("" when it cannot be read).
std::string GlRendererName(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer, &info) != 0 || info.name == nullptr) return "";
  const std::string name = info.name;
  // Only these renderers have a GL context to ask. For the others the empty name makes
  // IsSoftwareGl answer false, so they are kept as they are.
  if (name != "opengl" && name != "opengles2" && name != "opengles") return "";
  using GetString = const unsigned char* (*)(unsigned int);
  auto* getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));  // NOLINT: GL's entry
  if (getString == nullptr) return "";
  constexpr unsigned int kGlRenderer = 0x1F01;
  const unsigned char* text = getString(kGlRenderer);
  return text != nullptr ? reinterpret_cast<const char*>(text) : "";  // NOLINT: GL's bytes are text
}

}  // namespace

bool IsSoftwareGl(const std::string& glRenderer) {
  for (const char* software : {"llvmpipe", "softpipe", "swrast", "Software Rasterizer"})
    if (glRenderer.find(software) != std::string::npos) return true;
  return false;
}

std::string DisplayDrivers(const std::vector<std::string>& available, const char* xdgRuntimeDir,
                           const char* waylandDisplay) {
  // A relative WAYLAND_DISPLAY such as wayland-0 is looked up inside XDG_RUNTIME_DIR, so alone it
  // reaches nothing. With neither variable usable, x11, wayland and offscreen reduce to "x11".
  const bool waylandReachable = (xdgRuntimeDir != nullptr && *xdgRuntimeDir != 0) ||
                                (waylandDisplay != nullptr && waylandDisplay[0] == '/');
  std::string list;
  for (const std::string& driver : available) {
    if (ShowsNothing(driver) || (driver == "wayland" && !waylandReachable)) continue;
    if (!list.empty()) list += ',';
    list += driver;
  }
  return list;
}

Window::Window(const WindowOptions& options) {
  // Linear filtering; SDL reads this hint when a texture is created, so it is set before there can
  // be one.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
  // The click that brings the window to the front also reaches the game as a click.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  const bool named = DriverNamed();
  if (!named) {
    std::vector<std::string> available;
    for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) available.emplace_back(SDL_GetVideoDriver(i));
    const std::string drivers =
        DisplayDrivers(available, std::getenv("XDG_RUNTIME_DIR"), std::getenv("WAYLAND_DISPLAY"));
    if (drivers.empty()) throw std::runtime_error(kNoDisplay);
    SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
  }
  const int opened = SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  // The hint was needed only while SDL chose a driver. Left in place, it would make DriverNamed
  // take this list for the caller's own choice when another Window is built.
  if (!named) SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  if (opened != 0) {
    if (!named) throw std::runtime_error(std::string(kNoDisplay) + " [" + SDL_GetError() + "]");
    throw std::runtime_error(std::string("cannot open the display: ") + SDL_GetError());
  }
  const char* driver = SDL_GetCurrentVideoDriver();
  const bool offscreen = driver != nullptr && std::strcmp(driver, "offscreen") == 0;
  Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
  window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             options.width, options.height, flags);
  if (window_ == nullptr) {
    // The text is copied first because the clean-up calls may replace SDL's error. The destructor
    // does not run when a constructor throws, so what was opened is closed here by hand.
    const std::string error = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    throw std::runtime_error("cannot open the window: " + error);
  }
  const bool software = options.softwareRenderer || offscreen;
  // The software renderer writes the window's own framebuffer; without this SDL would present it
  // through a GL texture, loading a GL driver it does not need.
  if (software) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  // Acceleration is tried first, and a failure is not yet an error: renderer_ stays null and the
  // software renderer below gets its turn.
  if (!software) {
    Uint32 rflags = SDL_RENDERER_ACCELERATED;
    if (options.vsync) rflags |= SDL_RENDERER_PRESENTVSYNC;
    renderer_ = SDL_CreateRenderer(window_, -1, rflags);
    // The name can be read only once the renderer has made its GL context, so one has to be
    // created before it can be turned down.
    const std::string gl = renderer_ != nullptr ? GlRendererName(renderer_) : "";
    if (IsSoftwareGl(gl)) {
      Log::Info("OpenGL draws on the processor here (" + gl + "): the software renderer draws instead");
      SDL_DestroyRenderer(renderer_);
      // Null again, so that the fallback below makes the software renderer on the same window.
      renderer_ = nullptr;
      SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
  }
  if (renderer_ == nullptr) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (renderer_ == nullptr) {
    const std::string error = SDL_GetError();
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    throw std::runtime_error("cannot draw in the window: " + error);
  }
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer_, &info) == 0) {
    rendererName_ = info.name != nullptr ? info.name : "";
    // Taken from what the renderer reports rather than from the option, which is only a request. A
    // software renderer counts as having no vsync even when it reports the flag.
    vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0 && (info.flags & SDL_RENDERER_SOFTWARE) == 0;
  }
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  Log::Info("window " + std::to_string(options.width) + "x" + std::to_string(options.height) + " on " +
            (driver != nullptr ? driver : "?") + ", renderer " + rendererName_ +
            (vsync_ ? " with vsync" : ""));
  SyncScreen();
}

Window::~Window() {
  // The renderer goes before the window it draws in, and both go before the video subsystem is
  // closed.
  if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
  if (window_ != nullptr) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

int Window::pixelWidth() const {
  int w = 0, h = 0;
  // Falls back to the window's size in window coordinates, which equals the pixel size except on
  // high-density screens.
  if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0) SDL_GetWindowSize(window_, &w, &h);
  return w;
}

int Window::pixelHeight() const {
  int w = 0, h = 0;
  if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0) SDL_GetWindowSize(window_, &w, &h);
  return h;
}

int Window::windowWidth() const {
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  return w;
}

int Window::windowHeight() const {
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  return h;
}

void Window::SyncScreen() {
  const int w = pixelWidth();
  const int h = pixelHeight();
  // A size of zero leaves Screen at its last values, so code that divides by them does not get a
  // zero from here.
  if (w > 0 && h > 0) {
    Screen::width = w;
    Screen::height = h;
  }
  SDL_DisplayMode mode{};
  // SDL gives a rate of 0 for an unspecified one, and a failed query is turned into the same 0.
  refreshRate_ =
      SDL_GetWindowDisplayMode(window_, &mode) == 0 && mode.refresh_rate > 0 ? mode.refresh_rate : 0;
  float ddpi = 0;
  const int display = SDL_GetWindowDisplayIndex(window_);
  // When the density is unknown, Screen::dpi keeps the value it had.
  if (display >= 0 && SDL_GetDisplayDPI(display, &ddpi, nullptr, nullptr) == 0 && ddpi > 0)
    Screen::dpi = ddpi;
}

void Window::SetSize(int width, int height) {
  SDL_SetWindowSize(window_, width, height);
  // Screen follows at once, without waiting for a resize event to be handled.
  SyncScreen();
}

void Window::Present() { SDL_RenderPresent(renderer_); }

}  // namespace engine::sdl
