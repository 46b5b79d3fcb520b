#pragma once
// AnimationCurve: an authored curve of keyframes, evaluated as a cubic Hermite spline.
// As a tween's easing it maps the tween's normalised time (0..1) to its progress.
#include <vector>

namespace engine {

struct Keyframe {
  float time = 0;
  float value = 0;
  float inTangent = 0;   // slope arriving at the key
  float outTangent = 0;  // slope leaving the key
};

class AnimationCurve {
 public:
  AnimationCurve() = default;
  // Keys in any order; they are kept sorted by time.
  explicit AnimationCurve(std::vector<Keyframe> keys);

  void AddKey(Keyframe key);
  [[nodiscard]] const std::vector<Keyframe>& keys() const { return keys_; }
  [[nodiscard]] int length() const { return static_cast<int>(keys_.size()); }

  // The value at time t: a key's own value at its time, the Hermite segment between two keys
  // (the left key's outTangent, the right key's inTangent), the first or last value outside the
  // keys. An infinite tangent holds the left key's value up to the next key (a step).
  // An empty curve gives 0.
  [[nodiscard]] float Evaluate(float t) const;

 private:
  std::vector<Keyframe> keys_;
};

}  // namespace engine
