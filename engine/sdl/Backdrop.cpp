/*
 * Decides for each recorded backdrop whether to copy kept pixels or have the calls played again.
 * With unchanging calls, the first frame plays them, the second plays them and keeps the result in
 * Played, and the third is served by Finish.
 */
#include "engine/sdl/Backdrop.h"

#include <SDL2/SDL.h>

#include <cstring>

namespace engine::sdl {

void Backdrop::Start() {
  ops_.clear();
  recording_ = true;
  used_ = true;
}

bool Backdrop::Fits(const SDL_Surface* target) const {
  // The pitch must match too, because Finish copies whole rows, padding included, in one block.
  return target != nullptr && target->w == width_ && target->h == height_ && target->pitch == pitch_ &&
         target->format != nullptr && target->format->format == format_;
}

bool Backdrop::Finish(SDL_Surface* target) {
  recording_ = false;
  same_ = ops_ == previous_;
  if (!same_ || !kept_ || !Fits(target)) return false;
  if (SDL_MUSTLOCK(target) && SDL_LockSurface(target) != 0) return false;
  std::memcpy(target->pixels, pixels_.data(), pixels_.size());
  if (SDL_MUSTLOCK(target)) SDL_UnlockSurface(target);
  ++reused_;
  return true;
}

void Backdrop::Played(SDL_Surface* target) {
  kept_ = false;
  if (same_ && target != nullptr && target->format != nullptr &&
      (!SDL_MUSTLOCK(target) || SDL_LockSurface(target) == 0)) {
    width_ = target->w;
    height_ = target->h;
    pitch_ = target->pitch;
    format_ = target->format->format;
    const auto* bytes = static_cast<const std::uint8_t*>(target->pixels);
    pixels_.assign(bytes, bytes + static_cast<std::size_t>(pitch_) * static_cast<std::size_t>(height_));
    if (SDL_MUSTLOCK(target)) SDL_UnlockSurface(target);
    kept_ = true;
  }
  // This frame's calls become the ones to compare with, even when no pixels were kept.
  previous_.swap(ops_);
  ops_.clear();
}

void Backdrop::Abandon() {
  recording_ = false;
  kept_ = false;
  previous_.clear();
  ops_.clear();
}

void Backdrop::EndFrame() {
  if (!used_) Abandon();
  used_ = false;
}

}  // namespace engine::sdl
