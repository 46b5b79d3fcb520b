#pragma once
// Random: one seedable generator. Float ranges include both ends; integer ranges exclude the top.
#include <cstdint>
#include <random>

namespace engine {

class Random {
 public:
  static void InitState(std::uint32_t seed) { Engine().seed(seed); }
  // Uniform in [min, max], both ends included.
  static float Range(float min, float max) {
    if (max < min) return min;
    return static_cast<float>(min + (max - min) * Next01());
  }
  // Uniform in [min, max); min when the range is empty.
  static int Range(int min, int max) {
    if (max <= min) return min;
    std::uniform_int_distribution<int> d(min, max - 1);
    return d(Engine());
  }
  static float value() { return Range(0.0F, 1.0F); }

 private:
  // Uniform in [0, 1] in 2^32 - 1 steps, so that 1.0 itself can come out.
  static double Next01() {
    return static_cast<double>(Engine()()) / static_cast<double>(std::mt19937::max());
  }
  static std::mt19937& Engine() {
    static std::mt19937 gen(12345U);
    return gen;
  }
};

}  // namespace engine
