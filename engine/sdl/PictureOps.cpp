/*
 * Scales, composites and crops straight-alpha pictures. MipChain prepares successively halved
 * copies and ResizeFromMips samples the best fitting one, so that a strong reduction does not skip
 * source pixels. Wherever colours are mixed they are weighted by alpha first and divided by the
 * summed alpha afterwards, which keeps the hidden colour of clear pixels out of the result.
 */
#include "engine/sdl/PictureOps.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/Math.h"

namespace engine::sdl {
namespace {

std::uint8_t ToByte(float v) { return static_cast<std::uint8_t>(std::lround(Clamp01(v) * 255.0F)); }

}  // namespace

std::vector<Picture> MipChain(Picture base) {
  std::vector<Picture> mips;
  mips.push_back(std::move(base));
  // Halving stops once either side is below 16: 64x20 gives 32x10 and ends there. A smaller base
  // yields a chain of one.
  while (mips.back().width >= 16 && mips.back().height >= 16) {
    // Taken anew on each round, because push_back may move the pictures and leave an old reference
    // dangling.
    const Picture& src = mips.back();
    // Integer halves drop the last column or row of an odd size: 17 becomes 8.
    Picture half(src.width / 2, src.height / 2);
    for (int y = 0; y < half.height; ++y) {
      for (int x = 0; x < half.width; ++x) {
        float acc[4] = {0, 0, 0, 0};
        for (int dy = 0; dy < 2; ++dy)
          for (int dx = 0; dx < 2; ++dx) {
            const std::uint8_t* p = src.At(x * 2 + dx, y * 2 + dy);
            const float a = p[3] / 255.0F;
            acc[0] += p[0] * a;
            acc[1] += p[1] * a;
            acc[2] += p[2] * a;
            acc[3] += a;
          }
        std::uint8_t* d = half.At(x, y);
        for (int c = 0; c < 3; ++c)
          d[c] = acc[3] > 0 ? static_cast<std::uint8_t>(std::lround(acc[c] / acc[3])) : 0;
        d[3] = ToByte(acc[3] / 4);
      }
    }
    mips.push_back(std::move(half));
  }
  return mips;
}

Picture ResizeFromMips(const std::vector<Picture>& mips, int width, int height) {
  Picture out(std::max(width, 1), std::max(height, 1));
  if (mips.empty()) return out;
  const Picture* src = &mips.front();
  // The chain runs from large to small, so the last match is the smallest mip that covers the
  // target; without a match the front picture is enlarged.
  for (const Picture& m : mips)
    if (m.width >= out.width && m.height >= out.height) src = &m;
  const float sx = static_cast<float>(src->width) / static_cast<float>(out.width);
  const float sy = static_cast<float>(src->height) / static_cast<float>(out.height);
  for (int y = 0; y < out.height; ++y) {
    // Maps pixel centres, not corners: shrinking 4 rows to 2, row 0 lands at 0.5 * 2 - 0.5 = 0.5,
    // an even mix of rows 0 and 1. The clamp repeats the edge rows.
    const float fy =
        std::clamp((static_cast<float>(y) + 0.5F) * sy - 0.5F, 0.0F, static_cast<float>(src->height - 1));
    const int y0 = static_cast<int>(fy);
    const int y1 = std::min(y0 + 1, src->height - 1);
    const float ty = fy - static_cast<float>(y0);
    for (int x = 0; x < out.width; ++x) {
      const float fx =
          std::clamp((static_cast<float>(x) + 0.5F) * sx - 0.5F, 0.0F, static_cast<float>(src->width - 1));
      const int x0 = static_cast<int>(fx);
      const int x1 = std::min(x0 + 1, src->width - 1);
      const float tx = fx - static_cast<float>(x0);
      const std::uint8_t* q[4] = {src->At(x0, y0), src->At(x1, y0), src->At(x0, y1), src->At(x1, y1)};
      const float w[4] = {(1 - tx) * (1 - ty), tx * (1 - ty), (1 - tx) * ty, tx * ty};
      float acc[4] = {0, 0, 0, 0};
      for (int k = 0; k < 4; ++k) {
        const float a = q[k][3] / 255.0F * w[k];
        acc[0] += q[k][0] * a;
        acc[1] += q[k][1] * a;
        acc[2] += q[k][2] * a;
        acc[3] += a;
      }
      std::uint8_t* d = out.At(x, y);
      for (int c = 0; c < 3; ++c)
        d[c] = acc[3] > 0 ? static_cast<std::uint8_t>(std::clamp(std::lround(acc[c] / acc[3]), 0L, 255L)) : 0;
      d[3] = ToByte(acc[3]);
    }
  }
  return out;
}

void BlendOver(Picture& dst, const Picture& src, int x, int y) {
  for (int sy = 0; sy < src.height; ++sy) {
    const int dy = y + sy;
    // Parts of src outside dst are skipped, so negative positions are allowed.
    if (dy < 0 || dy >= dst.height) continue;
    for (int sx = 0; sx < src.width; ++sx) {
      const int dx = x + sx;
      if (dx < 0 || dx >= dst.width) continue;
      const std::uint8_t* s = src.At(sx, sy);
      std::uint8_t* d = dst.At(dx, dy);
      const float sa = s[3] / 255.0F;
      const float da = d[3] / 255.0F;
      // Half-transparent over opaque gives 0.5 + 1 * 0.5 = 1; dividing by this below returns the
      // colour to straight alpha.
      const float oa = sa + da * (1 - sa);
      for (int c = 0; c < 3; ++c)
        d[c] = oa > 0 ? static_cast<std::uint8_t>(std::lround((s[c] * sa + d[c] * da * (1 - sa)) / oa)) : 0;
      d[3] = ToByte(oa);
    }
  }
}

Picture TrimTransparent(const Picture& image) {
  // The box starts inside out, so the first visible pixel sets all four edges and maxX stays -1 if
  // there is none.
  int minX = image.width, minY = image.height, maxX = -1, maxY = -1;
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x)
      if (image.At(x, y)[3] != 0) {
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
        minY = std::min(minY, y);
        maxY = std::max(maxY, y);
      }
  if (maxX < 0) return image;
  Picture out(maxX - minX + 1, maxY - minY + 1);
  // Copied row by row, since the source rows are longer than the trimmed ones.
  for (int y = 0; y < out.height; ++y)
    std::memcpy(out.At(0, y), image.At(minX, minY + y), static_cast<std::size_t>(out.width) * 4);
  return out;
}

}  // namespace engine::sdl
