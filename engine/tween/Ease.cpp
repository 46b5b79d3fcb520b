/*
 * Maps a tween's normalised time to progress through closed-form curves, and maps curve names to
 * enumerators through a table. Evaluate clamps the time first and then picks one formula, which
 * the formulas rely on. The InOut curves are two halves that meet at t = 0.5, and the Back and
 * Elastic curves leave the range 0..1 on their way. Nothing is kept between calls.
 */
#include "engine/tween/Ease.h"

#include <array>
#include <cmath>
#include <numbers>
#include <utility>

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBack = 1.70158F;             // overshoot of InBack / OutBack
constexpr float kBackInOut = kBack * 1.525F;  // overshoot of InOutBack
constexpr float kElastic = 2 * kPi / 3;       // period of InElastic / OutElastic
constexpr float kElasticInOut = 2 * kPi / 4.5F;

// Four parabolas of equal steepness, each shifted to its own lowest point: 0, 0.75, 0.9375 and
// 0.984375. They meet at 1, so t = 0.5 gives 7.5625 * 0.0020661 + 0.75 = 0.765625.
float OutBounce(float t) {
  constexpr float n = 7.5625F;
  constexpr float d = 2.75F;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) {
    t -= 1.5F / d;
    return n * t * t + 0.75F;
  }
  if (t < 2.5F / d) {
    t -= 2.25F / d;
    return n * t * t + 0.9375F;
  }
  t -= 2.625F / d;
  return n * t * t + 0.984375F;
}

// Repeated multiplication keeps the sign of a negative base, which OutBack needs: Pow(-0.5, 3) is
// -0.125.
float Pow(float t, int n) {
  float r = 1;
  for (int i = 0; i < n; ++i) r *= t;
  return r;
}

// Polynomial family of degree n: In, Out, InOut.
float InPoly(float t, int n) { return Pow(t, n); }
float OutPoly(float t, int n) { return 1 - Pow(1 - t, n); }
// The factor 2^(n-1) makes both halves give 0.5 in the middle. For n = 2, t = 0.25 gives 2 *
// 0.0625 = 0.125 and t = 0.75 gives 1 - 0.25 / 2 = 0.875.
float InOutPoly(float t, int n) { return t < 0.5F ? Pow(2, n - 1) * Pow(t, n) : 1 - Pow(-2 * t + 2, n) / 2; }

// The size must match the entries: too small does not compile, and too large leaves pairs with an
// empty name that ParseEase would match for an empty string.
constexpr std::array<std::pair<std::string_view, Ease>, 31> kNames{{
    {"Linear", Ease::Linear},
    {"InSine", Ease::InSine},
    {"OutSine", Ease::OutSine},
    {"InOutSine", Ease::InOutSine},
    {"InQuad", Ease::InQuad},
    {"OutQuad", Ease::OutQuad},
    {"InOutQuad", Ease::InOutQuad},
    {"InCubic", Ease::InCubic},
    {"OutCubic", Ease::OutCubic},
    {"InOutCubic", Ease::InOutCubic},
    {"InQuart", Ease::InQuart},
    {"OutQuart", Ease::OutQuart},
    {"InOutQuart", Ease::InOutQuart},
    {"InQuint", Ease::InQuint},
    {"OutQuint", Ease::OutQuint},
    {"InOutQuint", Ease::InOutQuint},
    {"InExpo", Ease::InExpo},
    {"OutExpo", Ease::OutExpo},
    {"InOutExpo", Ease::InOutExpo},
    {"InCirc", Ease::InCirc},
    {"OutCirc", Ease::OutCirc},
    {"InOutCirc", Ease::InOutCirc},
    {"InElastic", Ease::InElastic},
    {"OutElastic", Ease::OutElastic},
    {"InOutElastic", Ease::InOutElastic},
    {"InBack", Ease::InBack},
    {"OutBack", Ease::OutBack},
    {"InOutBack", Ease::InOutBack},
    {"InBounce", Ease::InBounce},
    {"OutBounce", Ease::OutBounce},
    {"InOutBounce", Ease::InOutBounce},
}};

}  // namespace

float Evaluate(Ease ease, float t) {
  // Without the clamp the Circ curves would take the square root of a negative number for times
  // outside 0..1.
  t = t < 0 ? 0 : (t > 1 ? 1 : t);
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InSine:
      return 1 - std::cos(t * kPi / 2);
    case Ease::OutSine:
      return std::sin(t * kPi / 2);
    case Ease::InOutSine:
      return -(std::cos(kPi * t) - 1) / 2;
    case Ease::InQuad:
      return InPoly(t, 2);
    case Ease::OutQuad:
      return OutPoly(t, 2);
    case Ease::InOutQuad:
      return InOutPoly(t, 2);
    case Ease::InCubic:
      return InPoly(t, 3);
    case Ease::OutCubic:
      return OutPoly(t, 3);
    case Ease::InOutCubic:
      return InOutPoly(t, 3);
    case Ease::InQuart:
      return InPoly(t, 4);
    case Ease::OutQuart:
      return OutPoly(t, 4);
    case Ease::InOutQuart:
      return InOutPoly(t, 4);
    case Ease::InQuint:
      return InPoly(t, 5);
    case Ease::OutQuint:
      return OutPoly(t, 5);
    case Ease::InOutQuint:
      return InOutPoly(t, 5);
    case Ease::InExpo:
      // The power alone gives 2^-10, about 0.001, at t = 0, so the exact start is returned apart;
      // OutExpo does the same for its end.
      return t == 0 ? 0 : std::exp2(10 * t - 10);
    case Ease::OutExpo:
      return t == 1 ? 1 : 1 - std::exp2(-10 * t);
    case Ease::InOutExpo:
      if (t == 0 || t == 1) return t;
      return t < 0.5F ? std::exp2(20 * t - 10) / 2 : (2 - std::exp2(-20 * t + 10)) / 2;
    case Ease::InCirc:
      return 1 - std::sqrt(1 - t * t);
    case Ease::OutCirc:
      return std::sqrt(1 - (t - 1) * (t - 1));
    case Ease::InOutCirc:
      return t < 0.5F ? (1 - std::sqrt(1 - 4 * t * t)) / 2
                      : (std::sqrt(1 - (-2 * t + 2) * (-2 * t + 2)) + 1) / 2;
    case Ease::InElastic:
      // At t = 0 the formula gives about -0.0005 instead of 0, so both ends are returned
      // unchanged.
      if (t == 0 || t == 1) return t;
      return -std::exp2(10 * t - 10) * std::sin((10 * t - 10.75F) * kElastic);
    case Ease::OutElastic:
      if (t == 0 || t == 1) return t;
      return std::exp2(-10 * t) * std::sin((10 * t - 0.75F) * kElastic) + 1;
    case Ease::InOutElastic:
      if (t == 0 || t == 1) return t;
      return t < 0.5F ? -(std::exp2(20 * t - 10) * std::sin((20 * t - 11.125F) * kElasticInOut)) / 2
                      : std::exp2(-20 * t + 10) * std::sin((20 * t - 11.125F) * kElasticInOut) / 2 + 1;
    case Ease::InBack:
      // The subtracted square wins at first, so the curve dips below zero before rising: t = 0.5
      // gives 0.3377 - 0.4254 = -0.0877.
      return (kBack + 1) * t * t * t - kBack * t * t;
    case Ease::OutBack:
      return 1 + (kBack + 1) * Pow(t - 1, 3) + kBack * Pow(t - 1, 2);
    case Ease::InOutBack:
      return t < 0.5F ? (Pow(2 * t, 2) * ((kBackInOut + 1) * 2 * t - kBackInOut)) / 2
                      : (Pow(2 * t - 2, 2) * ((kBackInOut + 1) * (t * 2 - 2) + kBackInOut) + 2) / 2;
    case Ease::InBounce:
      // OutBounce turned half a circle about (0.5, 0.5): time and progress are both reversed.
      return 1 - OutBounce(1 - t);
    case Ease::OutBounce:
      return OutBounce(t);
    case Ease::InOutBounce:
      // Each half runs a whole bounce at double speed and half height: t = 0.25 gives (1 -
      // 0.765625) / 2 = 0.1171875.
      return t < 0.5F ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
  }
  // Reached only by a value that is no enumerator with a case above; it then moves linearly.
  return t;
}

// The match is exact and case-sensitive, so "linear" gives nullopt.
std::optional<Ease> ParseEase(std::string_view name) {
  for (const auto& [text, ease] : kNames)
    if (text == name) return ease;
  return std::nullopt;
}

}  // namespace engine
