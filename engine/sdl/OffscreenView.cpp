/*
 * Draws scenes into a memory surface through a chain of objects, each built on the one before:
 * surface, SDL software renderer, Painter, Renderer. Build makes the chain and Release takes it
 * down; a change of size does both. Render first matches the size to engine::Screen, then draws
 * and reads the pixels back.
 */
#include "engine/sdl/OffscreenView.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <functional>
#include <stdexcept>

#include "engine/core/Screen.h"
#include "engine/sdl/Painter.h"
#include "engine/sdl/Renderer.h"

namespace engine::sdl {

OffscreenView::OffscreenView(const SpriteBook& sprites, Fonts& fonts, int width, int height)
    : sprites_(sprites), fonts_(fonts), width_(std::max(1, width)), height_(std::max(1, height)) {
  Build();
}

OffscreenView::~OffscreenView() { Release(); }

void OffscreenView::Build() {
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_RGBA32);
  if (surface_ == nullptr)
    throw std::runtime_error(std::string("cannot make an offscreen picture: ") + SDL_GetError());
  sdlRenderer_ = SDL_CreateSoftwareRenderer(surface_);
  if (sdlRenderer_ == nullptr) {
    // Copied before the surface is freed, as later SDL calls may overwrite the message. The
    // surface is freed here because the destructor does not run when the constructor throws.
    const std::string error = SDL_GetError();
    SDL_FreeSurface(surface_);
    surface_ = nullptr;
    throw std::runtime_error("cannot start the software renderer: " + error);
  }
  painter_ = std::make_unique<Painter>(sdlRenderer_, sprites_, fonts_);
  painter_->DrawDirectlyOn(surface_);
  std::function<FontChoice(const std::string&)> resolve;
  if (renderer_) resolve = renderer_->resolveFont;
  renderer_ = std::make_unique<Renderer>(*painter_);
  renderer_->resolveFont = std::move(resolve);
}

void OffscreenView::Release() {
  // Users go before what they use: Renderer refers to the Painter, which draws with the SDL
  // renderer, which writes to the surface.
  renderer_.reset();
  painter_.reset();
  if (sdlRenderer_ != nullptr) SDL_DestroyRenderer(sdlRenderer_);
  if (surface_ != nullptr) SDL_FreeSurface(surface_);
  sdlRenderer_ = nullptr;
  surface_ = nullptr;
}

void OffscreenView::Resize(int width, int height) {
  width = std::max(1, width);
  height = std::max(1, height);
  if (width == width_ && height == height_) return;
  // Release destroys the Renderer that holds this callback, so it is saved and handed to the new
  // one. References from painter() and renderer() do not survive a change of size.
  auto resolve = renderer_->resolveFont;
  Release();
  width_ = width;
  height_ = height;
  Build();
  renderer_->resolveFont = std::move(resolve);
}

Picture OffscreenView::Render(const Scene* scene) {
  Resize(Screen::width, Screen::height);
  renderer_->Draw(scene);
  return painter_->ReadPixels();
}

std::string OffscreenView::Shot(const Scene* scene, const std::string& file) {
  const Picture frame = Render(scene);
  if (frame.empty()) return "cannot read the offscreen frame";
  return WritePng(file, frame);
}

}  // namespace engine::sdl
