#include "engine/sdl/Shapes.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine::sdl {
namespace {

float Clamp(float v, float lo, float hi) { return std::min(hi, std::max(lo, v)); }

std::uint8_t Byte(float v) { return static_cast<std::uint8_t>(std::lround(Clamp(v, 0, 1) * 255.0F)); }

// Signed distance in pixels from (px, py) to the outline, negative inside; the box is centred on 0.
float Distance(const ShapeDef& s, float px, float py, float halfW, float halfH) {
  switch (s.kind) {
    case ShapeKind::Rect: {
      const float dx = std::abs(px) - halfW;
      const float dy = std::abs(py) - halfH;
      const float outside = std::hypot(std::max(dx, 0.0F), std::max(dy, 0.0F));
      return outside + std::min(std::max(dx, dy), 0.0F);
    }
    case ShapeKind::RoundRect: {
      const float r = s.radius * 2 * std::min(halfW, halfH);
      const float dx = std::abs(px) - (halfW - r);
      const float dy = std::abs(py) - (halfH - r);
      const float outside = std::hypot(std::max(dx, 0.0F), std::max(dy, 0.0F));
      return outside + std::min(std::max(dx, dy), 0.0F) - r;
    }
    case ShapeKind::Circle:
      return std::hypot(px, py) - std::min(halfW, halfH);
    case ShapeKind::Ellipse: {
      // The implicit function over its gradient: close to the true distance near the outline.
      const float a2 = halfW * halfW;
      const float b2 = halfH * halfH;
      const float f = px * px / a2 + py * py / b2 - 1;
      const float g = 2 * std::hypot(px / a2, py / b2);
      return g > 1e-6F ? f / g : -std::min(halfW, halfH);
    }
    case ShapeKind::None:
      break;
  }
  return 1;
}

}  // namespace

Picture RasterizeShape(const ShapeDef& shape, int width, int height) {
  Picture img(std::max(width, 1), std::max(height, 1));
  const float halfW = static_cast<float>(img.width) / 2;
  const float halfH = static_cast<float>(img.height) / 2;
  // Keep half a pixel inside the box so that the anti-aliased edge is not cut.
  const float innerW = std::max(halfW - 0.5F, 0.5F);
  const float innerH = std::max(halfH - 0.5F, 0.5F);
  const float outlinePx = shape.outline.a > 0 ? shape.outlineWidth * 2 * std::min(halfW, halfH) : 0;
  for (int y = 0; y < img.height; ++y) {
    for (int x = 0; x < img.width; ++x) {
      const float px = static_cast<float>(x) + 0.5F - halfW;
      const float py = static_cast<float>(y) + 0.5F - halfH;
      const float d = Distance(shape, px, py, innerW, innerH);
      const float outer = Clamp(0.5F - d, 0, 1);
      std::uint8_t* p = img.At(x, y);
      if (outer <= 0) {
        p[0] = p[1] = p[2] = p[3] = 0;
        continue;
      }
      const float inner = outlinePx > 0 ? Clamp(0.5F - (d + outlinePx), 0, 1) : outer;
      const float t = inner / outer;  // share of the fill against the outline at this pixel
      const Color& f = shape.fill;
      const Color& o = shape.outline;
      const float a = o.a + (f.a - o.a) * t;
      // Mix premultiplied, store straight.
      const float r = o.r * o.a + (f.r * f.a - o.r * o.a) * t;
      const float g = o.g * o.a + (f.g * f.a - o.g * o.a) * t;
      const float b = o.b * o.a + (f.b * f.a - o.b * o.a) * t;
      p[0] = Byte(a > 0 ? r / a : 0);
      p[1] = Byte(a > 0 ? g / a : 0);
      p[2] = Byte(a > 0 ? b / a : 0);
      p[3] = Byte(a * outer);
    }
  }
  return img;
}

Picture RasterizeGlow(int size) {
  Picture img(size, size);
  const float half = static_cast<float>(size) / 2;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const float d =
          std::hypot(static_cast<float>(x) + 0.5F - half, static_cast<float>(y) + 0.5F - half) / half;
      const float fall = Clamp(1 - d, 0, 1);
      std::uint8_t* p = img.At(x, y);
      p[0] = p[1] = p[2] = 255;
      p[3] = Byte(fall * fall * (3 - 2 * fall));  // smooth step to the rim
    }
  }
  return img;
}

Picture PlaceholderChecker(int width, int height, int cells) {
  Picture img(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const bool magenta = (x * cells / width + y * cells / height) % 2 == 0;
      std::uint8_t* p = img.At(x, y);
      p[0] = magenta ? 255 : 0;
      p[1] = 0;
      p[2] = magenta ? 255 : 0;
      p[3] = 255;
    }
  }
  return img;
}

}  // namespace engine::sdl
