#pragma once
// Small value types shared by every engine module.
#include <algorithm>
#include <cmath>

namespace engine {

struct Vector2 {
  float x = 0, y = 0;
  constexpr Vector2() = default;
  constexpr Vector2(float ax, float ay) : x(ax), y(ay) {}
  constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
  constexpr bool operator==(const Vector2&) const = default;
  [[nodiscard]] float Magnitude() const { return std::sqrt(x * x + y * y); }
};

// A vector's x along axis 0, its y along axis 1.
inline float& Axis(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
inline float Axis(const Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }

struct Vector3 {
  float x = 0, y = 0, z = 0;
  constexpr Vector3() = default;
  constexpr Vector3(float ax, float ay, float az = 0) : x(ax), y(ay), z(az) {}
  constexpr Vector3(Vector2 v)
      : x(v.x), y(v.y) {}  // NOLINT(google-explicit-constructor): a plane point widens to z = 0
  constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr bool operator==(const Vector3&) const = default;
  [[nodiscard]] constexpr Vector2 xy() const { return {x, y}; }
  [[nodiscard]] float Magnitude() const { return std::sqrt(x * x + y * y + z * z); }
  static float Distance(Vector3 a, Vector3 b) { return (a - b).Magnitude(); }
  static constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
};

struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  constexpr bool operator==(const Color&) const = default;
  static constexpr Color Lerp(Color p, Color q, float t) {
    return {p.r + (q.r - p.r) * t, p.g + (q.g - p.g) * t, p.b + (q.b - p.b) * t, p.a + (q.a - p.a) * t};
  }
};

struct Rect {
  float x = 0, y = 0, width = 0, height = 0;  // lower-left corner and size
  [[nodiscard]] constexpr bool Contains(Vector2 p) const {
    return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
  }
  [[nodiscard]] constexpr float xMax() const { return x + width; }
  [[nodiscard]] constexpr float yMax() const { return y + height; }
};

// The overlap of two rectangles (of no width or height where they do not meet).
inline Rect Intersection(const Rect& a, const Rect& b) {
  const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
  return {x0, y0, std::max(0.0F, x1 - x0), std::max(0.0F, y1 - y0)};
}

inline constexpr float Lerp(float a, float b, float t) { return a + (b - a) * t; }
inline constexpr float Clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }

// The remainder of x / y for two floats with x >= 0 and y > 0: exactly what std::fmod gives, without
// its long division for the quotients a looping clock meets. Below 2^20 the whole quotient q times y
// holds in a double without rounding, and so does x - q * y; a quotient rounded up to the next whole
// number (never down) leaves it below zero by less than y, and adding y back is exact too.
inline double FloatRemainder(float x, float y) {
  const double dx = x;
  const double dy = y;
  const double q = std::floor(dx / dy);
  if (!(q < 0x1p20)) return std::fmod(dx, dy);
  const double r = dx - q * dy;
  return r < 0 ? r + dy : r;
}

}  // namespace engine
