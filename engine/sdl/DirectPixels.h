#pragma once
// DirectPixels: two pixel loops run straight on a software renderer's target surface, for what
// SDL's own blitters do slowly over large areas: adding a light (a saturating add of colour bytes,
// as the additive blend mode does) and filling a rectangle with a translucent colour (as the blend
// mode does). Both work on 32-bit surfaces whose channels are whole bytes; Handles() says whether
// a surface is one.
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

struct SDL_Surface;

namespace engine::sdl {

struct Picture;

// A picture's light in a surface's byte layout: each colour byte premultiplied by its alpha, the
// alpha byte 0 (an added light leaves the target's alpha as it is).
struct Light {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> bytes;  // width * height * 4
};

class DirectPixels {
 public:
  // The target is a 32-bit surface with byte-aligned channels.
  [[nodiscard]] static bool Handles(const SDL_Surface* target);
  // The light of `alpha`'s alpha channel in `color` (its alpha the strength), for `target`'s layout.
  [[nodiscard]] static Light MakeLight(const Picture& alpha, Color color, const SDL_Surface* target);
  // Adds the light with its top-left corner at (x, y), saturating; only inside `clip` (x, y, w, h)
  // and the surface. The surface must be one Handles() accepts.
  static void Add(SDL_Surface* target, const Light& light, int x, int y, const int clip[4]);
  // colour (straight alpha) over the rectangle (x, y, w, h), inside `clip` and the surface.
  static void BlendFill(SDL_Surface* target, const int rect[4], Color color, const int clip[4]);
  // Whether art in `format` (an SDL_PixelFormatEnum) can be copied into the target with Copy: 32-bit
  // art with its alpha in the top byte and the target's red, green and blue bytes.
  [[nodiscard]] static bool CopiesFrom(const SDL_Surface* target, std::uint32_t format);
  // Art of width x height pixels in such a format (rows packed) blended over the target with its
  // top-left corner at (x, y), only inside `clip` and the surface: the very bytes SDL's blitter for an
  // unmodulated alpha-blended copy between these formats writes.
  static void Copy(SDL_Surface* target, const std::uint32_t* art, int width, int height, int x, int y,
                   const int clip[4]);
};

}  // namespace engine::sdl
