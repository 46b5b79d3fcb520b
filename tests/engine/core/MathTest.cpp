#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "engine/core/Math.h"

namespace {

TEST(FloatRemainder, IsExactlyTheRemainderOfTheDivision) {
  // Bit for bit against std::fmod: random pairs, times on and next to whole multiples (where the
  // rounded quotient is one too many), tiny and huge quotients past the fast range.
  std::mt19937 rng(11);
  std::uniform_real_distribution<float> lengths(1e-3F, 5.0F);
  std::uniform_int_distribution<int> wholes(0, (1 << 21) - 1);
  std::uniform_real_distribution<float> part(0.0F, 1.0F);
  for (int i = 0; i < 50000; ++i) {
    const float y = lengths(rng);
    const float k = static_cast<float>(wholes(rng) >> (i % 22));
    const float onMultiple = k * y;
    for (const float x : {onMultiple, std::nextafter(onMultiple, 0.0F), std::nextafter(onMultiple, 1e38F),
                          (k + part(rng)) * y, part(rng) * y}) {
      if (!(x >= 0)) continue;
      const double expected = std::fmod(static_cast<double>(x), static_cast<double>(y));
      ASSERT_EQ(engine::FloatRemainder(x, y), expected) << x << " mod " << y;
    }
  }
  EXPECT_EQ(engine::FloatRemainder(0, 1.5F), 0);
  EXPECT_EQ(engine::FloatRemainder(3e9F, 1e-3F), std::fmod(3e9, static_cast<double>(1e-3F)));
}

}  // namespace
