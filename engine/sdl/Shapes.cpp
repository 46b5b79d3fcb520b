#include "engine/sdl/Shapes.h"

#include <algorithm>
#include <array>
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

// The fill at a height of the shape: t runs from 0 at its top to 1 at its bottom.
Color FillAt(const ShapeDef& s, float t) {
  if (!s.gradient) return s.fill;
  t = Clamp(t, 0, 1);
  const Color& a = s.fill;
  const Color& b = s.fillBottom;
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// The colour and coverage of a shape at a pixel: `d` its signed distance to the outline, `outlinePx`
// the outline's width, `t` the height in the shape (0 top, 1 bottom). Straight alpha.
std::array<float, 4> ShadeAt(const ShapeDef& shape, float d, float outlinePx, float t) {
  const float outer = Clamp(0.5F - d, 0, 1);
  if (outer <= 0) return {0, 0, 0, 0};
  const float inner = outlinePx > 0 ? Clamp(0.5F - (d + outlinePx), 0, 1) : outer;
  const float share = inner / outer;  // share of the fill against the outline at this pixel
  const Color f = FillAt(shape, t);
  const Color& o = shape.outline;
  const float a = o.a + (f.a - o.a) * share;
  // Mix premultiplied, store straight.
  const float r = o.r * o.a + (f.r * f.a - o.r * o.a) * share;
  const float g = o.g * o.a + (f.g * f.a - o.g * o.a) * share;
  const float b = o.b * o.a + (f.b * f.a - o.b * o.a) * share;
  return {a > 0 ? r / a : 0, a > 0 ? g / a : 0, a > 0 ? b / a : 0, a * outer};
}

// Paints a layer over the picture: its box in pixels, widths and radii of `unit` pixels per 1.
void PaintLayer(Picture& img, const ShapeLayer& layer, float unit) {
  const auto w = static_cast<float>(img.width);
  const auto h = static_cast<float>(img.height);
  // Half a pixel inside the picture where the box meets its edge, so that the soft edge is not cut.
  const float x0 = std::max(layer.x * w, 0.5F);
  const float y0 = std::max(layer.y * h, 0.5F);
  const float x1 = std::min((layer.x + layer.width) * w, w - 0.5F);
  const float y1 = std::min((layer.y + layer.height) * h, h - 0.5F);
  if (x1 <= x0 || y1 <= y0) return;
  const float halfW = (x1 - x0) / 2;
  const float halfH = (y1 - y0) / 2;
  const float cx = x0 + halfW;
  const float cy = y0 + halfH;
  ShapeDef shape = layer.shape;
  // The radius as a share of the layer's own shorter side, capped at its half.
  shape.radius = std::min(0.5F, shape.radius * unit / (2 * std::min(halfW, halfH)));
  const float outlinePx = shape.outline.a > 0 ? shape.outlineWidth * unit : 0;
  const int left = std::max(0, static_cast<int>(std::floor(x0 - 1)));
  const int right = std::min(img.width, static_cast<int>(std::ceil(x1 + 1)));
  const int top = std::max(0, static_cast<int>(std::floor(y0 - 1)));
  const int bottom = std::min(img.height, static_cast<int>(std::ceil(y1 + 1)));
  for (int y = top; y < bottom; ++y) {
    const float py = static_cast<float>(y) + 0.5F;
    for (int x = left; x < right; ++x) {
      const float px = static_cast<float>(x) + 0.5F;
      const float d = Distance(shape, px - cx, py - cy, halfW, halfH);
      const auto c = ShadeAt(shape, d, outlinePx, (py - y0) / (y1 - y0));
      if (c[3] <= 0) continue;
      std::uint8_t* p = img.At(x, y);
      const float da = p[3] / 255.0F;
      const float oa = c[3] + da * (1 - c[3]);
      for (int k = 0; k < 3; ++k)
        p[k] = Byte(oa > 0 ? (c[k] * c[3] + p[k] / 255.0F * da * (1 - c[3])) / oa : 0);
      p[3] = Byte(oa);
    }
  }
}

}  // namespace

Picture RasterizeShapes(const SpriteDef& sprite, int width, int height) {
  Picture img = sprite.shape.kind != ShapeKind::None ? RasterizeShape(sprite.shape, width, height)
                                                     : Picture(std::max(width, 1), std::max(height, 1));
  const float unit = static_cast<float>(std::min(img.width, img.height));
  for (const ShapeLayer& layer : sprite.layers) PaintLayer(img, layer, unit);
  return img;
}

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
      const auto c =
          ShadeAt(shape, d, outlinePx, (static_cast<float>(y) + 0.5F) / static_cast<float>(img.height));
      std::uint8_t* p = img.At(x, y);
      for (int k = 0; k < 4; ++k) p[k] = Byte(c[k]);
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
