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

// The easing named exactly as its enumerator ("OutBack"); nullopt for any other text.
[[nodiscard]] std::optional<Ease> ParseEase(std::string_view name);

}  // namespace engine
