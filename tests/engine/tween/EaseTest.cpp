/*
 * Checks the easing functions, their names and the keyed animation curves against numbers worked
 * out by hand or by formula. One table, kEases, feeds most of the easing tests: each row ties an
 * enum value to its name and to five reference values, so a new easing needs a row here to be
 * covered. The faster in-place variants are compared with Evaluate bit for bit, while Evaluate
 * itself is compared with the table within a tolerance. The curve tests build short key lists and
 * sample them at the keys, between them and outside.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string_view>
#include <vector>

#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Ease.h"

namespace {

using engine::Ease;

// values[i] belongs to kTimes[i], so the two arrays must keep the same order. For InQuad, t
// squared gives 0.1 * 0.1 = 0.01 first and 0.9 * 0.9 = 0.81 last.
struct EaseCase {
  Ease ease;
  std::string_view name;
  std::array<float, 5> values;  // at t = 0.1, 0.25, 0.5, 0.75, 0.9
};

constexpr std::array<float, 5> kTimes{0.1F, 0.25F, 0.5F, 0.75F, 0.9F};

// Reference values of the usual easing formulas, worked out apart from the engine.
const std::vector<EaseCase> kEases{
    {Ease::Linear, "Linear", {0.1F, 0.25F, 0.5F, 0.75F, 0.9F}},
    {Ease::InSine, "InSine", {0.01231166F, 0.07612047F, 0.2928932F, 0.6173166F, 0.8435655F}},
    {Ease::OutSine, "OutSine", {0.1564345F, 0.3826834F, 0.7071068F, 0.9238795F, 0.9876883F}},
    {Ease::InOutSine, "InOutSine", {0.02447174F, 0.1464466F, 0.5F, 0.8535534F, 0.9755283F}},
    {Ease::InQuad, "InQuad", {0.01F, 0.0625F, 0.25F, 0.5625F, 0.81F}},
    {Ease::OutQuad, "OutQuad", {0.19F, 0.4375F, 0.75F, 0.9375F, 0.99F}},
    {Ease::InOutQuad, "InOutQuad", {0.02F, 0.125F, 0.5F, 0.875F, 0.98F}},
    {Ease::InCubic, "InCubic", {0.001F, 0.015625F, 0.125F, 0.421875F, 0.729F}},
    {Ease::OutCubic, "OutCubic", {0.271F, 0.578125F, 0.875F, 0.984375F, 0.999F}},
    {Ease::InOutCubic, "InOutCubic", {0.004F, 0.0625F, 0.5F, 0.9375F, 0.996F}},
    {Ease::InQuart, "InQuart", {0.0001F, 0.00390625F, 0.0625F, 0.3164062F, 0.6561F}},
    {Ease::OutQuart, "OutQuart", {0.3439F, 0.6835938F, 0.9375F, 0.9960938F, 0.9999F}},
    {Ease::InOutQuart, "InOutQuart", {0.0008F, 0.03125F, 0.5F, 0.96875F, 0.9992F}},
    {Ease::InQuint, "InQuint", {1e-05F, 0.0009765625F, 0.03125F, 0.2373047F, 0.59049F}},
    {Ease::OutQuint, "OutQuint", {0.40951F, 0.7626953F, 0.96875F, 0.9990234F, 0.99999F}},
    {Ease::InOutQuint, "InOutQuint", {0.00016F, 0.015625F, 0.5F, 0.984375F, 0.99984F}},
    {Ease::InExpo, "InExpo", {0.001953125F, 0.005524272F, 0.03125F, 0.1767767F, 0.5F}},
    {Ease::OutExpo, "OutExpo", {0.5F, 0.8232233F, 0.96875F, 0.9944757F, 0.9980469F}},
    {Ease::InOutExpo, "InOutExpo", {0.001953125F, 0.015625F, 0.5F, 0.984375F, 0.9980469F}},
    {Ease::InCirc, "InCirc", {0.005012563F, 0.03175416F, 0.1339746F, 0.3385622F, 0.5641101F}},
    {Ease::OutCirc, "OutCirc", {0.4358899F, 0.6614378F, 0.8660254F, 0.9682458F, 0.9949874F}},
    {Ease::InOutCirc, "InOutCirc", {0.01010205F, 0.0669873F, 0.5F, 0.9330127F, 0.9898979F}},
    {Ease::InElastic, "InElastic", {0.001953125F, -0.005524272F, -0.015625F, 0.08838835F, -0.25F}},
    {Ease::OutElastic, "OutElastic", {1.25F, 0.9116117F, 1.015625F, 1.005524F, 0.9980469F}},
    {Ease::InOutElastic, "InOutElastic", {0.0003391566F, 0.01196944F, 0.5F, 0.9880306F, 0.9996608F}},
    {Ease::InBack, "InBack", {-0.01431422F, -0.06413656F, -0.0876975F, 0.1825903F, 0.591172F}},
    {Ease::OutBack, "OutBack", {0.408828F, 0.8174097F, 1.087697F, 1.064137F, 1.014314F}},
    {Ease::InOutBack, "InOutBack", {-0.03751855F, -0.09968184F, 0.5F, 1.099682F, 1.037519F}},
    {Ease::InBounce, "InBounce", {0.011875F, 0.02734375F, 0.234375F, 0.5273438F, 0.924375F}},
    {Ease::OutBounce, "OutBounce", {0.075625F, 0.4726562F, 0.765625F, 0.9726562F, 0.988125F}},
    {Ease::InOutBounce, "InOutBounce", {0.03F, 0.1171875F, 0.5F, 0.8828125F, 0.97F}},
};

// The tolerance is absolute and leaves room for float rounding, both in the engine and in the
// table's seven or so digits.
TEST(Easing, MatchesTheReferenceFormulasAtSampleTimes) {
  for (const EaseCase& c : kEases)
    for (std::size_t i = 0; i < kTimes.size(); ++i)
      EXPECT_NEAR(engine::Evaluate(c.ease, kTimes[i]), c.values[i], 2e-6F)
          << c.name << " at t = " << kTimes[i];
}

TEST(Easing, StartsAtZeroAndEndsAtOneAndClampsTime) {
  for (const EaseCase& c : kEases) {
    EXPECT_NEAR(engine::Evaluate(c.ease, 0), 0, 1e-6F) << c.name;
    EXPECT_NEAR(engine::Evaluate(c.ease, 1), 1, 1e-6F) << c.name;
    // Exact equality, unlike the two checks above: a time outside the range must give the very
    // value of the nearer end, even where that end is itself slightly off 0 or 1.
    EXPECT_EQ(engine::Evaluate(c.ease, -0.5F), engine::Evaluate(c.ease, 0)) << c.name;
    EXPECT_EQ(engine::Evaluate(c.ease, 1.5F), engine::Evaluate(c.ease, 1)) << c.name;
  }
}

TEST(Easing, TheInPlaceEasingsGiveTheSameBitsAsTheCall) {
  // Tweens and flights ease through detail::EaseAt: it must not drift from Evaluate by an ulp.
  for (const EaseCase& c : kEases)
    for (int i = -20; i <= 220; ++i) {
      // Runs from -0.1 to 1.1 in steps of 0.005, so the clamping on both sides is compared too.
      const float t = static_cast<float>(i) / 200;
      EXPECT_EQ(engine::detail::EaseAt(c.ease, t), engine::Evaluate(c.ease, t)) << c.name << " at t = " << t;
    }
}

TEST(Easing, TheInPlaceEasingsOfATimeInRangeGiveTheSameBitsAsTheCall) {
  // A tween's step eases a time it keeps in [0, 1] through detail::EaseInUnit, without the clamp.
  const std::vector<float> edges{0.0F, -0.0F, 1.0F, std::nextafter(1.0F, 0.0F), std::nextafter(0.0F, 1.0F)};
  for (const EaseCase& c : kEases) {
    // Stays within 0 to 1, since EaseInUnit relies on its caller for that range.
    for (int i = 0; i <= 200; ++i) {
      const float t = static_cast<float>(i) / 200;
      EXPECT_EQ(engine::detail::EaseInUnit(c.ease, t), engine::Evaluate(c.ease, t))
          << c.name << " at t = " << t;
    }
    for (const float t : edges)
      EXPECT_EQ(engine::detail::EaseInUnit(c.ease, t), engine::Evaluate(c.ease, t))
          << c.name << " at t = " << t;
  }
}

TEST(Easing, DefaultIsOutQuad) { EXPECT_EQ(engine::kDefaultEase, Ease::OutQuad); }

// Samples the easing at 10001 evenly spaced times and keeps the highest or the lowest value. The
// result is the peak at a step of 0.0001, not an exact maximum, so callers compare it with a
// tolerance.
float Extreme(Ease ease, bool highest) {
  float best = engine::Evaluate(ease, 0);
  for (int i = 0; i <= 10000; ++i) {
    const float v = engine::Evaluate(ease, static_cast<float>(i) / 10000);
    best = highest ? std::max(best, v) : std::min(best, v);
  }
  return best;
}

// The 1.70158 constant is the one that makes the back easings overshoot by a tenth.
TEST(Easing, BackOvershootsByATenth) {
  EXPECT_NEAR(Extreme(Ease::OutBack, true), 1.1F, 1e-3F);
  EXPECT_NEAR(Extreme(Ease::InBack, false), -0.1F, 1e-3F);
  // By the usual formula, 2.70158 * 0.027 - 1.70158 * 0.09 is about -0.08.
  EXPECT_LT(engine::Evaluate(Ease::InBack, 0.3F), 0);  // the coin's drop winds up before it falls
}

TEST(Easing, OutElasticRingsAroundOneAndSettles) {
  // The formula is 1 + 2^(-10t) * sin((10t - 0.75) * 120 degrees). At t = 0.135 that is 1 + 0.392
  // * sin(72 degrees), about 1.373. By t = 0.95 the factor in front has shrunk to about 0.0014, so
  // the swing stays within the tolerance.
  EXPECT_NEAR(Extreme(Ease::OutElastic, true), 1.373098F, 1e-5F);              // first swing, near t = 0.135
  EXPECT_NEAR(engine::Evaluate(Ease::OutElastic, 0.28474F), 0.86809F, 1e-5F);  // and back under
  EXPECT_NEAR(engine::Evaluate(Ease::OutElastic, 0.95F), 1, 1e-3F);
}

TEST(Easing, InCircStartsSlowAndEndsSteep) {
  EXPECT_LT(engine::Evaluate(Ease::InCirc, 0.5F), 0.14F);
  // With 1 - sqrt(1 - t * t), the value at 0.99 is about 0.859, so the last hundredth of the time
  // covers about 0.141 of the way.
  EXPECT_GT(engine::Evaluate(Ease::InCirc, 1) - engine::Evaluate(Ease::InCirc, 0.99F), 0.1F);
}

TEST(EaseNames, ParseEveryEasingByItsName) {
  // Linear plus ten families of In, Out and InOut make 31. The count stops the test if a row is
  // dropped from the table, which would otherwise quietly narrow every loop over it.
  ASSERT_EQ(kEases.size(), 31U);
  for (const EaseCase& c : kEases) {
    const auto parsed = engine::ParseEase(c.name);
    ASSERT_TRUE(parsed.has_value()) << c.name;
    EXPECT_EQ(*parsed, c.ease) << c.name;
  }
}

TEST(EaseNames, RejectOtherTexts) {
  // The match is exact: letter case, a trailing space and an inner space each make the name
  // unknown.
  for (std::string_view bad : {"", "outback", "OutBack ", "Out Back", "Unset", "INTERNAL_Zero"})
    EXPECT_FALSE(engine::ParseEase(bad).has_value()) << '"' << bad << '"';
}

// ---- Authored curves ----

using engine::AnimationCurve;
using engine::Keyframe;

TEST(Curve, PassesThroughItsKeysAndClampsOutside) {
  // Each key lists its time, value, inTangent and outTangent. Outside the keys the curve holds the
  // end values, whatever the tangents there: -3 gives 0 although the first key leaves with slope
  // 2.
  const AnimationCurve curve({{0, 0, 0, 2}, {0.5F, 1.2F, 0, 0}, {1, 1, -1, 0}});
  EXPECT_FLOAT_EQ(curve.Evaluate(0), 0);
  EXPECT_FLOAT_EQ(curve.Evaluate(0.5F), 1.2F);
  EXPECT_FLOAT_EQ(curve.Evaluate(1), 1);
  EXPECT_FLOAT_EQ(curve.Evaluate(-3), 0);
  EXPECT_FLOAT_EQ(curve.Evaluate(7), 1);
}

TEST(Curve, BetweenKeysFollowsTheHermiteSegment) {
  struct Case {
    AnimationCurve curve;
    float t;
    float expected;
  };
  // With s as the share of the segment passed, the first case gives 3/16 - 2/64 = 0.15625. In the
  // straight-line case s = (3 - 2) / 4 = 0.25, and the value goes from 1 a quarter of the way to
  // 3, which is 1.5. In the inTangent case, the right tangent's weight s^3 - s^2 is -0.125 at the
  // middle, hence 0.5 - 0.375; using -50 instead would be far off.
  const std::vector<Case> cases{
      // Flat tangents: smoothstep 3s^2 - 2s^3.
      {AnimationCurve({{0, 0, 0, 0}, {1, 1, 0, 0}}), 0.25F, 0.15625F},
      {AnimationCurve({{0, 0, 0, 0}, {1, 1, 0, 0}}), 0.5F, 0.5F},
      // Tangents of the chord's slope: a straight line, over a segment that is not [0, 1].
      {AnimationCurve({{2, 1, 0.5F, 0.5F}, {6, 3, 0.5F, 0.5F}}), 3, 1.5F},
      // Slope 1 at both ends of a flat segment: s (1 - s) (1 - 2 s) with dt = 1.
      {AnimationCurve({{0, 0, 1, 1}, {1, 0, 1, 1}}), 0.25F, 0.09375F},
      // The right key's inTangent counts, not its outTangent.
      {AnimationCurve({{0, 0, 0, 0}, {1, 1, 3, -50}}), 0.5F, 0.5F - 0.125F * 3},
      // Keys given out of order are sorted.
      {AnimationCurve({{1, 1, 0, 0}, {0, 0, 0, 0}}), 0.25F, 0.15625F},
      // A stepped key holds its value up to the next one.
      {AnimationCurve({{0, 0.3F, 0, std::numeric_limits<float>::infinity()}, {1, 1, 0, 0}}), 0.9F, 0.3F},
  };
  for (std::size_t i = 0; i < cases.size(); ++i)
    EXPECT_NEAR(cases[i].curve.Evaluate(cases[i].t), cases[i].expected, 1e-6F) << "case " << i;
}

TEST(Curve, PicksTheSegmentAroundTheTime) {
  AnimationCurve curve;
  // The middle key goes in first, so AddKey has to keep the list sorted by time for keys()[1] to
  // be the one at time 1.
  curve.AddKey({1, 10, 0, 0});
  curve.AddKey({0, 0, 0, 0});
  curve.AddKey({2, 0, 0, 0});
  ASSERT_EQ(curve.length(), 3);
  EXPECT_FLOAT_EQ(curve.keys()[1].time, 1);
  EXPECT_NEAR(curve.Evaluate(0.5F), 5, 1e-5F);
  EXPECT_NEAR(curve.Evaluate(1.5F), 5, 1e-5F);
  // A quarter into the falling segment, smoothstep has covered 0.15625 of the drop from 10 to 0,
  // which leaves 8.4375.
  EXPECT_NEAR(curve.Evaluate(1.25F), 10 * (1 - 0.15625F), 1e-5F);
}

TEST(Curve, FindsEverySegmentOfShortAndLongCurves) {
  // A staircase of flat keys, value i at time i: each key's own value at its time, the midpoint
  // between two keys halfway along, for a curve of a few keys and one of many.
  for (const int count : {2, 3, 8, 9, 20}) {
    std::vector<Keyframe> keys;
    for (int i = 0; i < count; ++i) keys.push_back({static_cast<float>(i), static_cast<float>(i), 0, 0});
    const AnimationCurve curve(keys);
    // Each step needs a key after it, so i stops one short of the last key.
    for (int i = 0; i + 1 < count; ++i) {
      const auto at = static_cast<float>(i);
      EXPECT_FLOAT_EQ(curve.Evaluate(at), at) << count << " keys, at key " << i;
      EXPECT_FLOAT_EQ(curve.Evaluate(at + 0.5F), at + 0.5F) << count << " keys, after key " << i;
      // The quarter point is not on the straight line between the keys, so it also shows that the
      // flat tangents are used: 0.15625 of a step of 1, not 0.25.
      EXPECT_NEAR(curve.Evaluate(at + 0.25F), at + 0.15625F, 1e-5F) << count << " keys, after key " << i;
    }
  }
}

TEST(Curve, EmptyGivesZeroAndOneKeyGivesItsValue) {
  EXPECT_EQ(AnimationCurve().Evaluate(0.5F), 0);
  EXPECT_EQ(AnimationCurve({{0.3F, 4, 0, 0}}).Evaluate(0.9F), 4);
}

}  // namespace
