#pragma once
// TurnedCopies: art copied turned (or mirrored) as the software renderer draws it, kept as art of
// its own. SDL's software renderer turns a picture anew at every copy, many times slower than it
// copies a plain one: the turned pixels it makes are drawn once into a clear texture, kept, and
// copied plainly after that, which lands the same pixels.
#include <cstdint>
#include <map>
#include <tuple>

#include "engine/sdl/Texture.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine::sdl {

class TurnedCopies {
 public:
  // Kept art is made on `renderer` in `format` (an SDL_PixelFormatEnum), the format of the art it turns.
  TurnedCopies(SDL_Renderer* renderer, std::uint32_t format);

  struct Turned {
    TexturePtr texture;  // nullptr: it could not be made, copy the art turned as it is
    float x = 0, y = 0;  // its top-left corner from the copy's
    float w = 0, h = 0;
    float artW = 0, artH = 0;  // the size of the art turned
    long long lastUsed = 0;
  };
  // The kept art of `texture` copied over dst (x, y, w, h), turned by `angle` degrees clockwise about
  // `centre` (from dst's corner) and flipped by `flip` (an SDL_RendererFlip); nullptr when it is not
  // kept: a copy that is scaled or off whole pixels, a turning point outside dst, another target
  // than the window's, or one not drawn alike in the frame before.
  const Turned* Find(SDL_Texture* texture, const float dst[4], double angle, const float centre[2], int flip,
                     long long frame);
  // Copies drawn from kept art so far, for the benchmarks and tests.
  [[nodiscard]] long long used() const { return used_; }
  // At the end of frame `frame`: forgets the copies not kept that were not drawn in it.
  void EndFrame(long long frame);
  // Drops what has not been used in the `keepFrames` frames before `frame` (a texture is dropped by
  // its owner no sooner than the copies made of it, which are used with it).
  void Evict(long long frame, long long keepFrames);

 private:
  using Key = std::tuple<SDL_Texture*, double, int, float, float>;
  TexturePtr Make(SDL_Texture* texture, int width, int height, double angle, const float centre[2], int flip,
                  Turned& out) const;

  SDL_Renderer* renderer_;
  std::uint32_t format_;
  std::map<Key, Turned> kept_;
  long long used_ = 0;
  std::map<Key, long long> seen_;  // copies not kept yet, by the frame they were last drawn in
};

}  // namespace engine::sdl
