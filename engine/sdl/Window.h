#pragma once
// Window: the game's desktop window and its SDL renderer. Portrait 540 x 960 at start and
// resizable; engine::Screen follows the drawable size (pixels). Vsync when the renderer has it.
// With SDL_VIDEODRIVER=offscreen it draws with the software renderer into memory (real frames,
// no display). Nothing else in the program makes a window: headless runs never build one.
//
// Unless SDL_VIDEODRIVER names a driver, only the drivers that show a window are tried, so that a
// start without a display fails with a clear message instead of running unseen.
#include <memory>
#include <string>
#include <vector>

struct SDL_Window;
struct SDL_Renderer;

namespace engine::sdl {

struct WindowOptions {
  std::string title = "Brewhollow";
  int width = 540;
  int height = 960;
  bool resizable = true;
  bool vsync = true;
  bool softwareRenderer = false;  // always the software renderer (the offscreen driver uses it anyway)
};

// The drivers to try when none is named, as SDL_VIDEODRIVER's comma list: those of `available` (in
// SDL's order) that show a window, wayland only when a compositor's socket can be named
// (XDG_RUNTIME_DIR set, or WAYLAND_DISPLAY an absolute path). Empty when none is left.
std::string DisplayDrivers(const std::vector<std::string>& available, const char* xdgRuntimeDir,
                           const char* waylandDisplay);

// An OpenGL that draws on the processor (Mesa's llvmpipe, softpipe, swrast): SDL's own software
// renderer draws the game's frames for a fraction of its cost. `glRenderer` is GL_RENDERER's text.
bool IsSoftwareGl(const std::string& glRenderer);

class Window {
 public:
  // Opens SDL video, the window and its renderer; throws std::runtime_error when it cannot.
  explicit Window(const WindowOptions& options = {});
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  [[nodiscard]] SDL_Window* handle() const { return window_; }
  [[nodiscard]] SDL_Renderer* renderer() const { return renderer_; }
  [[nodiscard]] bool vsync() const { return vsync_; }
  // The display's refresh rate in frames a second, 0 when it does not say.
  [[nodiscard]] int refreshRate() const { return refreshRate_; }
  [[nodiscard]] const std::string& rendererName() const { return rendererName_; }
  // Drawable size in pixels (may differ from the window's size on high-density screens).
  [[nodiscard]] int pixelWidth() const;
  [[nodiscard]] int pixelHeight() const;
  // Window size in the system's window coordinates.
  [[nodiscard]] int windowWidth() const;
  [[nodiscard]] int windowHeight() const;
  // engine::Screen::width and height = the drawable size; the refresh rate of the window's display.
  void SyncScreen();
  void SetSize(int width, int height);
  void Present();

 private:
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  bool vsync_ = false;
  int refreshRate_ = 0;
  std::string rendererName_;
};

}  // namespace engine::sdl
