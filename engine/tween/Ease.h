#pragma once
// Easing functions: how a tween's normalised time maps to its progress.
#include <optional>
#include <string_view>

namespace engine {

enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,  // the default easing of every tween
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InElastic,
  OutElastic,
  InOutElastic,
  InBack,
  OutBack,
  InOutBack,
  InBounce,
  OutBounce,
  InOutBounce,
};

inline constexpr Ease kDefaultEase = Ease::OutQuad;

// Progress at normalised time t (clamped to [0, 1]). Every easing gives 0 at t = 0 and 1 at t = 1;
// Back and Elastic overshoot in between (Back by the classic 1.70158).
[[nodiscard]] float Evaluate(Ease ease, float t);

namespace detail {
// Evaluate, with the easings every flight and drop uses worked out in place rather than through the
// call; the same values, bit for bit.
[[nodiscard]] inline float EaseAt(Ease ease, float t) {
  t = t < 0 ? 0 : (t > 1 ? 1 : t);
  if (ease == Ease::Linear) return t;
  if (ease == Ease::InQuad) return t * t;
  if (ease == Ease::OutQuad) return 1 - (1 - t) * (1 - t);
  return Evaluate(ease, t);
}
// EaseAt for a time known to lie in [0, 1] (or to be NaN), which the clamp leaves as it is.
[[nodiscard]] inline float EaseInUnit(Ease ease, float t) {
  if (ease == Ease::Linear) return t;
  if (ease == Ease::InQuad) return t * t;
  if (ease == Ease::OutQuad) return 1 - (1 - t) * (1 - t);
  return Evaluate(ease, t);
}
}  // namespace detail

// The easing named exactly as its enumerator ("OutBack"); nullopt for any other text.
[[nodiscard]] std::optional<Ease> ParseEase(std::string_view name);

}  // namespace engine
