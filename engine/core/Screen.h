#pragma once
// Screen: the size of the game's screen in pixels and its safe area, the part not covered by notches
// and rounded corners. The desktop front-end follows the window's drawable size; the safe area is the
// whole screen less the insets a setting or a test gives (SetSafeAreaInsets).
#include <algorithm>

#include "engine/core/Math.h"

namespace engine {

// Pixels kept clear at each edge of the screen.
struct ScreenInsets {
  float left = 0, bottom = 0, right = 0, top = 0;
  friend bool operator==(const ScreenInsets&, const ScreenInsets&) = default;
};

struct Screen {
  static inline int width = 1080;
  static inline int height = 1920;
  static inline float dpi = 160;
  static inline ScreenInsets safeAreaInsets{};

  // The safe area, lower-left origin, in pixels; it follows the screen's size. Insets that would
  // leave nothing are cut to the screen.
  static Rect safeArea() {
    const auto w = static_cast<float>(std::max(width, 0));
    const auto h = static_cast<float>(std::max(height, 0));
    const float left = std::clamp(safeAreaInsets.left, 0.0F, w);
    const float bottom = std::clamp(safeAreaInsets.bottom, 0.0F, h);
    const float right = std::clamp(safeAreaInsets.right, 0.0F, w - left);
    const float top = std::clamp(safeAreaInsets.top, 0.0F, h - bottom);
    return {left, bottom, w - left - right, h - bottom - top};
  }
  static float aspect() { return height > 0 ? static_cast<float>(width) / static_cast<float>(height) : 1.0F; }
  static void Reset() {
    width = 1080;
    height = 1920;
    safeAreaInsets = {};
  }
};

}  // namespace engine
