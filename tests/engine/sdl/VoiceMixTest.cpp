// The device's mixing of the playing voices into stereo.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/sdl/VoiceMix.h"

namespace {

using engine::sdl::MixVoices;
using engine::sdl::PlayingVoice;
using Clip = std::vector<std::int16_t>;

// Mixes `frames` frames and returns the left side (the right must be the same).
std::vector<std::int16_t> Mix(std::vector<PlayingVoice>& voices, std::size_t frames) {
  // The 7s stand for leftover sound in the device's buffer: a mixer that adds to the buffer, or
  // leaves frames unwritten, fails the silence case, which expects zeros.
  std::vector<std::int16_t> stereo(frames * 2, 7);
  std::vector<float> scratch;
  MixVoices(voices, stereo, scratch);
  std::vector<std::int16_t> left;
  for (std::size_t i = 0; i < frames; ++i) {
    EXPECT_EQ(stereo[i * 2], stereo[i * 2 + 1]) << "frame " << i;
    left.push_back(stereo[i * 2]);
  }
  return left;
}

TEST(VoiceMix, VoicesAddUpAtTheirGainsAndClipAtSixteenBits) {
  const Clip a{1000, 2000, 3000};
  const Clip b{100, -100, 100};
  const Clip loud{30000, -30000};
  struct Case {
    const char* what;
    std::vector<PlayingVoice> voices;
    std::vector<std::int16_t> expected;
  };
  // A voice lists its clip, the sample it stands at, whether it loops, and its gain. Starting at
  // sample 1 of `a` gives 2000 and 3000, then 0 because the clip has run out.
  const std::vector<Case> cases{
      {"nothing plays: silence", {PlayingVoice{}}, {0, 0, 0}},
      {"one voice at full gain", {{&a, 0, false, 1}}, {1000, 2000, 3000}},
      {"half gain", {{&a, 0, false, 0.5F}}, {500, 1000, 1500}},
      {"two voices add up", {{&a, 0, false, 1}, {&b, 0, false, 1}}, {1100, 1900, 3100}},
      {"from where the voice stands", {{&a, 1, false, 1}}, {2000, 3000, 0}},
      {"the sum is clipped", {{&loud, 0, false, 1}, {&loud, 0, false, 1}}, {32767, -32768, 0}},
  };
  // Taken by value because mixing moves the voices on, and the table is const.
  for (Case c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Mix(c.voices, 3), c.expected);
  }
}

TEST(VoiceMix, AOneShotFreesItsVoiceAtTheEndAndALoopWraps) {
  const Clip clip{10, 20, 30};
  std::vector<PlayingVoice> voices{{&clip, 0, false, 1}, {&clip, 0, true, 1}};
  // Both voices start together: 10+10, then 20+20. The next call begins with 30+30, after which
  // the loop alone gives 10, 20, 30.
  EXPECT_EQ(Mix(voices, 2), (std::vector<std::int16_t>{20, 40}));
  EXPECT_TRUE(voices[0].Playing());
  EXPECT_EQ(Mix(voices, 4), (std::vector<std::int16_t>{60, 10, 20, 30}));
  EXPECT_FALSE(voices[0].Playing());  // free for the next effect
  EXPECT_TRUE(voices[1].Playing());
  // The position rests at the clip's length, not 0: the wrap happens when the next sample is
  // needed.
  EXPECT_EQ(voices[1].at, 3U);
  const Clip empty;
  std::vector<PlayingVoice> none{{&empty, 0, true, 1}};
  EXPECT_EQ(Mix(none, 2), (std::vector<std::int16_t>{0, 0}));  // an empty loop does not spin
  EXPECT_FALSE(none[0].Playing());
}

}  // namespace
