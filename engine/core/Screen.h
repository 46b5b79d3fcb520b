#pragma once
// Screen: the size of the game's screen in pixels and its safe area (settable in tests; the
// desktop front-end follows the window).
#include "engine/core/Math.h"

namespace engine {

struct Screen {
  static inline int width = 1080;
  static inline int height = 1920;
  static inline float dpi = 160;
  // Lower-left origin, pixels. Empty width means the whole screen.
  static inline Rect safeAreaOverride{};
  static Rect safeArea() {
    if (safeAreaOverride.width > 0) return safeAreaOverride;
    return {0, 0, static_cast<float>(width), static_cast<float>(height)};
  }
  static float aspect() { return height > 0 ? static_cast<float>(width) / static_cast<float>(height) : 1.0F; }
  static void Reset() {
    width = 1080;
    height = 1920;
    safeAreaOverride = {};
  }
};

}  // namespace engine
