#pragma once
// OffscreenView: draws scenes into a picture in memory with SDL's software renderer: no window,
// no display, no video driver. Headless runs take their `shot FILE.png` pictures with it; it follows
// engine::Screen's size.
#include <memory>
#include <string>

#include "engine/sdl/Picture.h"

struct SDL_Surface;
struct SDL_Renderer;

namespace engine {
class Scene;
}

namespace engine::sdl {

class Fonts;
class Painter;
class Renderer;
class SpriteBook;

class OffscreenView {
 public:
  // Throws std::runtime_error when the software renderer cannot start.
  OffscreenView(const SpriteBook& sprites, Fonts& fonts, int width, int height);
  ~OffscreenView();
  OffscreenView(const OffscreenView&) = delete;
  OffscreenView& operator=(const OffscreenView&) = delete;

  [[nodiscard]] int width() const { return width_; }
  [[nodiscard]] int height() const { return height_; }
  // Starts over at a new size (drops the cached textures).
  void Resize(int width, int height);
  [[nodiscard]] Painter& painter() const { return *painter_; }
  [[nodiscard]] Renderer& renderer() const { return *renderer_; }

  // Draws the scene (at engine::Screen's size) and returns the frame.
  Picture Render(const Scene* scene);
  // Render, then write it as PNG. Returns an error message, empty on success.
  std::string Shot(const Scene* scene, const std::string& file);

 private:
  void Build();
  void Release();

  const SpriteBook& sprites_;
  Fonts& fonts_;
  int width_, height_;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* sdlRenderer_ = nullptr;
  std::unique_ptr<Painter> painter_;
  std::unique_ptr<Renderer> renderer_;
};

}  // namespace engine::sdl
