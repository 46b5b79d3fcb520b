#pragma once
// Time: the frame clock. Game time is real time times timeScale.

namespace engine {

struct Time {
  static inline float timeScale = 1.0F;
  static inline float deltaTime = 0;          // game seconds of this frame
  static inline float unscaledDeltaTime = 0;  // real seconds of this frame
  static inline double time = 0;              // game seconds since start
  static inline double unscaledTime = 0;      // real seconds since start
  static inline long long frameCount = 0;
  static inline int targetFrameRate = -1;  // -1: as fast as the display allows

  static void Advance(float realSeconds) {
    unscaledDeltaTime = realSeconds;
    deltaTime = realSeconds * timeScale;
    time += deltaTime;
    unscaledTime += realSeconds;
    ++frameCount;
  }
  static void Reset() {
    timeScale = 1;
    deltaTime = unscaledDeltaTime = 0;
    time = unscaledTime = 0;
    frameCount = 0;
    targetFrameRate = -1;
  }
};

}  // namespace engine
