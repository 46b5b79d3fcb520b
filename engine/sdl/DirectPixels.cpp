/*
 * Draws lights, translucent fills and art straight into the memory of a 32-bit SDL surface.
 * Handles and CopiesFrom tell whether a surface suits, and the drawing methods rely on that answer
 * without asking again. Each drawing method cuts its area to the clip and the surface, locks if
 * SDL requires it, and works row by row. Where SSE2 is available it takes four pixels at a time,
 * and a scalar loop with the same arithmetic finishes the row, so a pixel's result does not depend
 * on its column.
 */
#include "engine/sdl/DirectPixels.h"

#include <SDL2/SDL.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <cmath>

#include "engine/sdl/Picture.h"

namespace engine::sdl {
namespace {

std::uint8_t Byte(float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0F, 1.0F) * 255)); }

// Byte positions of red, green, blue and alpha in a pixel of the surface (alpha: 4 when none).
struct Layout {
  int r, g, b, a;
};
Layout LayoutOf(const SDL_PixelFormat* f) {
  // Dividing a shift by 8 gives a byte index on a little-endian machine: a red shift of 16 means
  // byte 2. It is exact for the whole-byte masks that Handles accepts.
  return {f->Rshift / 8, f->Gshift / 8, f->Bshift / 8, f->Amask != 0 ? f->Ashift / 8 : 4};
}

// The part of (x, y, w, h) inside both the clip and the surface, as x0, y0, x1, y1; false when empty.
bool Intersect(const SDL_Surface* s, int x, int y, int w, int h, const int clip[4], int out[4]) {
  // An image 10 wide at x = -3, with a clip starting at 0, is cut to columns 0 to 7, the end not
  // included.
  out[0] = std::max({x, clip[0], 0});
  out[1] = std::max({y, clip[1], 0});
  out[2] = std::min({x + w, clip[0] + clip[2], s->w});
  out[3] = std::min({y + h, clip[1] + clip[3], s->h});
  return out[0] < out[2] && out[1] < out[3];
}

}  // namespace

bool DirectPixels::Handles(const SDL_Surface* target) {
  if (target == nullptr || target->format == nullptr || target->format->BytesPerPixel != 4) return false;
  const SDL_PixelFormat* f = target->format;
  // A channel must fill one whole byte, since the code below addresses channels as bytes. This
  // turns away formats with 10-bit channels although they too have four bytes per pixel.
  for (const Uint32 mask : {f->Rmask, f->Gmask, f->Bmask})
    if (mask != 0xFFU && mask != 0xFF00U && mask != 0xFF0000U && mask != 0xFF000000U) return false;
  return f->Amask == 0 || f->Amask == 0xFFU || f->Amask == 0xFF00U || f->Amask == 0xFF0000U ||
         f->Amask == 0xFF000000U;
}

// Only the picture's alpha is read. The colour is multiplied by it in advance and stored in the
// target's byte order, so a light suits surfaces of that layout alone. The fourth byte stays 0,
// which makes Add leave the target's own fourth byte unchanged.
Light DirectPixels::MakeLight(const Picture& alpha, Color color, const SDL_Surface* target) {
  Light light;
  light.width = alpha.width;
  light.height = alpha.height;
  light.bytes.assign(alpha.rgba.size(), 0);
  const Layout at = LayoutOf(target->format);
  const std::uint8_t r = Byte(color.r), g = Byte(color.g), b = Byte(color.b);
  const int strength = Byte(color.a);
  for (std::size_t i = 0; i < alpha.rgba.size(); i += 4) {
    const int a = alpha.rgba[i + 3] * strength;  // 0 .. 255 * 255
    std::uint8_t* p = &light.bytes[i];
    // Divides by 255 * 255 with half of it added to round. Red 200 with alpha 128 at full strength
    // has a = 32640, and (6528000 + 32512) / 65025 gives 100.
    p[at.r] = static_cast<std::uint8_t>((r * a + 32512) / 65025);
    p[at.g] = static_cast<std::uint8_t>((g * a + 32512) / 65025);
    p[at.b] = static_cast<std::uint8_t>((b * a + 32512) / 65025);
  }
  return light;
}

void DirectPixels::Add(SDL_Surface* target, const Light& light, int x, int y, const int clip[4]) {
  int box[4];
  if (!Intersect(target, x, y, light.width, light.height, clip, box)) return;
  // When the lock fails nothing is drawn, as the pixel pointer may not be used without it.
  if (SDL_MUSTLOCK(target) && SDL_LockSurface(target) != 0) return;
  auto* pixels = static_cast<std::uint8_t*>(target->pixels);
  const auto count = static_cast<std::size_t>(box[2] - box[0]) * 4;
  for (int row = box[1]; row < box[3]; ++row) {
    std::uint8_t* d = pixels + static_cast<std::ptrdiff_t>(row) * target->pitch + box[0] * 4;
    // Skips the part of the light that was cut off: at x = -3 with box[0] = 0, reading starts at
    // the light's column 3.
    const std::uint8_t* s =
        light.bytes.data() + (static_cast<std::size_t>(row - y) * light.width + (box[0] - x)) * 4;
    std::size_t i = 0;
#if defined(__SSE2__)
    // The saturating add stops at 255 just as the scalar loop below does. A row of 6 pixels is 24
    // bytes: 16 are done here and 8 there.
    for (; i + 16 <= count; i += 16) {
      const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + i));  // NOLINT: SIMD load
      const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));  // NOLINT: SIMD load
      _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), _mm_adds_epu8(a, b));    // NOLINT: SIMD store
    }
#endif
    for (; i < count; ++i) {
      const unsigned sum = static_cast<unsigned>(d[i]) + s[i];
      d[i] = static_cast<std::uint8_t>(sum > 255 ? 255 : sum);
    }
  }
  if (SDL_MUSTLOCK(target)) SDL_UnlockSurface(target);
}

void DirectPixels::BlendFill(SDL_Surface* target, const int rect[4], Color color, const int clip[4]) {
  int box[4];
  if (!Intersect(target, rect[0], rect[1], rect[2], rect[3], clip, box)) return;
  if (SDL_MUSTLOCK(target) && SDL_LockSurface(target) != 0) return;
  const Layout at = LayoutOf(target->format);
  // The ends are exact: alpha 255 keeps nothing of the target, and alpha 0 gives back every byte
  // as it was.
  const unsigned a = Byte(color.a), keep = 255 - a;
  // Per byte of a pixel: what the colour adds (premultiplied, scaled by 255) and what is kept.
  unsigned add[4] = {255 * a, 255 * a, 255 * a, 255 * a};  // alpha (or the unused byte): towards opaque
  add[at.r] = Byte(color.r) * a;
  add[at.g] = Byte(color.g) * a;
  add[at.b] = Byte(color.b) * a;
  auto* pixels = static_cast<std::uint8_t*>(target->pixels);
  const int width = box[2] - box[0];
#if defined(__SSE2__)
  // Two pixels a step in 16-bit lanes: v = add + d * keep, then v / 255 as (v + 1 + (v >> 8)) >> 8.
  const __m128i addLanes =
      _mm_setr_epi16(static_cast<short>(add[0]), static_cast<short>(add[1]), static_cast<short>(add[2]),
                     static_cast<short>(add[3]), static_cast<short>(add[0]), static_cast<short>(add[1]),
                     static_cast<short>(add[2]), static_cast<short>(add[3]));
  // Sums reach 65025, beyond a signed short, but the casts keep the bit pattern and the lanes are
  // treated as unsigned by the logical shifts.
  const __m128i keepLanes = _mm_set1_epi16(static_cast<short>(keep));
  const __m128i one = _mm_set1_epi16(1);
  const __m128i zero = _mm_setzero_si128();
  auto blend = [&](__m128i d16) {
    // The largest sum, 65025 + 1 + 254 = 65280, still fits in 16 bits, so no lane overflows.
    const __m128i v = _mm_add_epi16(_mm_mullo_epi16(d16, keepLanes), addLanes);
    return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(v, one), _mm_srli_epi16(v, 8)), 8);
  };
#endif
  for (int row = box[1]; row < box[3]; ++row) {
    std::uint8_t* d = pixels + static_cast<std::ptrdiff_t>(row) * target->pitch + box[0] * 4;
    int px = 0;
#if defined(__SSE2__)
    for (; px + 4 <= width; px += 4, d += 16) {
      const __m128i four = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d));  // NOLINT: SIMD load
      const __m128i lo = blend(_mm_unpacklo_epi8(four, zero));
      const __m128i hi = blend(_mm_unpackhi_epi8(four, zero));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(d), _mm_packus_epi16(lo, hi));  // NOLINT: SIMD store
    }
#endif
    for (; px < width; ++px, d += 4)
      for (int c = 0; c < 4; ++c) {
        // Colour byte 200 at alpha 128 over 100 gives v = 25600 + 100 * 127 = 38300, then (38300 +
        // 1 + 149) >> 8 = 150.
        const unsigned v = add[c] + d[c] * keep;  // 0 .. 255 * 255
        d[c] = static_cast<std::uint8_t>((v + 1 + (v >> 8)) >> 8);
      }
  }
  if (SDL_MUSTLOCK(target)) SDL_UnlockSurface(target);
}

bool DirectPixels::CopiesFrom(const SDL_Surface* target, std::uint32_t format) {
  if (!Handles(target)) return false;
  int bits = 0;
  Uint32 r = 0, g = 0, b = 0, a = 0;
  if (SDL_PixelFormatEnumToMasks(format, &bits, &r, &g, &b, &a) == SDL_FALSE || bits != 32) return false;
  const SDL_PixelFormat* f = target->format;
  // Copy moves whole 32-bit pixels without reordering bytes, so the colour masks must be equal,
  // and it reads alpha from the top byte. The target itself may lack an alpha channel.
  return a == 0xFF000000U && r == f->Rmask && g == f->Gmask && b == f->Bmask;
}

void DirectPixels::Copy(SDL_Surface* target, const std::uint32_t* art, int width, int height, int x, int y,
                        const int clip[4]) {
  int box[4];
  if (!Intersect(target, x, y, width, height, clip, box)) return;
  if (SDL_MUSTLOCK(target) && SDL_LockSurface(target) != 0) return;
  auto* pixels = static_cast<std::uint8_t*>(target->pixels);
  const int count = box[2] - box[0];
  // Per pixel of alpha a (the top byte): none leaves the target, all copies the art's pixel, else
  // each colour byte is (s * a >> 8) + (d * (255 - a) >> 8) and the top byte (s * 255 >> 8) + (d * (255 - a)
  // >> 8).
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128();
  // Flipping the low eight bits of a value from 0 to 255 is the same as subtracting it from 255.
  const __m128i ff = _mm_set1_epi16(0xFF);
  const __m128i topLane = _mm_setr_epi16(0, 0, 0, 0xFF, 0, 0, 0, 0xFF);
  const __m128i alphaBytes = _mm_set1_epi32(static_cast<int>(0xFF000000U));
  // The alpha of two pixels spread over their four 16-bit lanes each.
  auto spread = [](__m128i px16) {
    // After unpacking, a pixel's alpha lies in the last of its four lanes; the two shuffles copy
    // it over the lower and the upper pixel.
    const __m128i lo = _mm_shufflelo_epi16(px16, _MM_SHUFFLE(3, 3, 3, 3));
    return _mm_shufflehi_epi16(lo, _MM_SHUFFLE(3, 3, 3, 3));
  };
  auto blend = [&](__m128i s16, __m128i d16) {
    const __m128i a = spread(s16);
    const __m128i sm = _mm_or_si128(a, topLane);  // the top byte takes 255
    const __m128i dm = _mm_xor_si128(a, ff);      // 255 - a
    return _mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(s16, sm), 8),
                         _mm_srli_epi16(_mm_mullo_epi16(d16, dm), 8));
  };
#endif
  for (int row = box[1]; row < box[3]; ++row) {
    auto* d = reinterpret_cast<std::uint32_t*>(pixels + static_cast<std::ptrdiff_t>(row) * target->pitch) +
              box[0];  // NOLINT: a row of 32-bit pixels
    // Rows of art are packed, so they advance by width, while target rows advance by the pitch in
    // bytes. With y = -2, target row 0 reads art row 2.
    const std::uint32_t* s = art + static_cast<std::ptrdiff_t>(row - y) * width + (box[0] - x);
    int i = 0;
#if defined(__SSE2__)
    for (; i + 4 <= count; i += 4) {
      const __m128i src = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));  // NOLINT: SIMD load
      const __m128i alpha = _mm_and_si128(src, alphaBytes);
      const __m128i none = _mm_cmpeq_epi32(alpha, zero);
      // The mask has one bit per byte, so 0xFFFF means that all four pixels are transparent and
      // the target need not even be loaded.
      if (_mm_movemask_epi8(none) == 0xFFFF) continue;
      const __m128i all = _mm_cmpeq_epi32(alpha, alphaBytes);
      if (_mm_movemask_epi8(all) == 0xFFFF) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), src);  // NOLINT: SIMD store
        continue;
      }
      const __m128i dst = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + i));  // NOLINT: SIMD load
      const __m128i lo = blend(_mm_unpacklo_epi8(src, zero), _mm_unpacklo_epi8(dst, zero));
      const __m128i hi = blend(_mm_unpackhi_epi8(src, zero), _mm_unpackhi_epi8(dst, zero));
      __m128i out = _mm_packus_epi16(lo, hi);
      // Mixed groups put opaque and transparent pixels back exactly, because the blend rounds
      // down: at alpha 255 a source byte of 200 would come out as 199, and at alpha 0 a target
      // byte of 200 would also drop to 199.
      out = _mm_or_si128(_mm_and_si128(all, src), _mm_andnot_si128(all, out));
      out = _mm_or_si128(_mm_and_si128(none, dst), _mm_andnot_si128(none, out));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), out);  // NOLINT: SIMD store
    }
#endif
    for (; i < count; ++i) {
      const std::uint32_t p = s[i];
      const std::uint32_t a = p >> 24;
      if (a == 0) continue;
      if (a == 255) {
        d[i] = p;
        continue;
      }
      const std::uint32_t q = d[i];
      std::uint32_t out = 0;
      for (int shift = 0; shift < 32; shift += 8) {
        const std::uint32_t sc = (p >> shift) & 0xFFU;
        const std::uint32_t dc = (q >> shift) & 0xFFU;
        // Both products are cut separately: source 200 at alpha 128 over 100 gives 100 + 49 = 149.
        // For the top byte, the source's alpha is weighted by 255 and not by itself.
        const std::uint32_t v = ((sc * (shift == 24 ? 255 : a)) >> 8) + ((dc * (255 - a)) >> 8);
        out |= std::min(v, 255U) << shift;
      }
      d[i] = out;
    }
  }
  if (SDL_MUSTLOCK(target)) SDL_UnlockSurface(target);
}

}  // namespace engine::sdl
