/*
 * Checks how a slider position becomes decibels, which levels can be set by name, and how a stored
 * level becomes a linear gain. SetFloat keeps a level within -80 to 20 dB, GetFloat reads it back,
 * and EffectiveGain applies 10^(dB/20) to it, except that the floor counts as full silence.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/audio/AudioMixer.h"

namespace {

using engine::AudioMixer;

TEST(AudioMixerTest, SliderValuesBecomeDecibelsAsTheSettingsExpect) {
  struct Row {
    float slider;
    float decibels;
  };
  // The rule is 20 * log10(slider), so 0.5 gives -6.0206. The logarithm has no finite value at 0
  // and below, so those inputs, like NaN and anything under 0.0001, end at -80.
  const Row rows[] = {{1, 0},      {0.85F, -1.4116F}, {0.5F, -6.0206F},
                      {0.1F, -20}, {0.0001F, -80},    {0.00001F, -80},
                      {0, -80},    {-1, -80},         {std::numeric_limits<float>::quiet_NaN(), -80}};
  for (const Row& r : rows) EXPECT_NEAR(AudioMixer::SliderToDecibels(r.slider), r.decibels, 1e-3) << r.slider;
}

TEST(AudioMixerTest, ExposesBgmAndSfxOnly) {
  AudioMixer mixer;
  EXPECT_EQ(mixer.exposedParameters(), (std::vector<std::string>{"BGM", "SFX"}));
  float value = 123;
  EXPECT_TRUE(mixer.GetFloat("BGM", value));
  EXPECT_FLOAT_EQ(value, 0);
  EXPECT_TRUE(mixer.SetFloat("BGM", -1.41F));
  EXPECT_TRUE(mixer.SetFloat("SFX", -20));
  EXPECT_FLOAT_EQ(*mixer.GetFloat("BGM"), -1.41F);
  EXPECT_FLOAT_EQ(*mixer.GetFloat("SFX"), -20);

  value = 123;
  // Master is a group but not a settable parameter, and names must match in case.
  EXPECT_FALSE(mixer.SetFloat("Master", -10));
  EXPECT_FALSE(mixer.SetFloat("bgm", -10));
  EXPECT_FALSE(mixer.GetFloat("Music", value));
  EXPECT_FLOAT_EQ(value, 123);  // untouched on a miss
  EXPECT_FALSE(mixer.GetFloat("").has_value());
  EXPECT_TRUE(mixer.HasGroup("Master"));
  EXPECT_FLOAT_EQ(mixer.EffectiveGain("Master"), 1);
}

TEST(AudioMixerTest, LevelsStayInRange) {
  AudioMixer mixer;
  const struct {
    float in;
    float kept;
  } rows[] = {{30, 20},
              {-200, -80},
              {-std::numeric_limits<float>::infinity(), -80},
              {std::numeric_limits<float>::quiet_NaN(), -80},
              {-79.5F, -79.5F}};
  for (const auto& r : rows) {
    // A level out of range is accepted and clamped, not refused.
    ASSERT_TRUE(mixer.SetFloat("SFX", r.in));
    EXPECT_FLOAT_EQ(*mixer.GetFloat("SFX"), r.kept) << r.in;
  }
}

TEST(AudioMixerTest, GainOfAGroupFollowsItsLevel) {
  AudioMixer mixer;
  mixer.SetFloat("BGM", AudioMixer::SliderToDecibels(0.5F));
  EXPECT_NEAR(mixer.EffectiveGain("BGM"), 0.5F, 1e-5);
  EXPECT_FLOAT_EQ(mixer.EffectiveGain("SFX"), 1);
  mixer.SetFloat("SFX", AudioMixer::SliderToDecibels(0));
  EXPECT_FLOAT_EQ(mixer.EffectiveGain("SFX"), 0);  // silence is silence, not 1/10000
  EXPECT_FLOAT_EQ(mixer.EffectiveGain("unknown group"), 1);
  // Levels above 0 dB amplify: 10^(6.0206/20) is 2.
  mixer.SetFloat("BGM", 6.0206F);
  EXPECT_NEAR(mixer.EffectiveGain("BGM"), 2, 1e-4);
}

}  // namespace
