/*
 * Drives the audio manager against a backend that records its calls, then checks that record
 * together with the state the manager keeps for its two music channels. The fixture installs the
 * recorder once a scene is loaded and resets the manager before the headless setup is taken down,
 * because the manager is a single shared instance. Fades move on only while Seconds runs, so a
 * check made straight after PlayMusic or StopMusic sees the moment before any fading.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioManager.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "tests/support/HeadlessFixture.h"

namespace {

using engine::AudioCall;
using engine::AudioManager;
using Kind = engine::AudioCall::Kind;

class AudioManagerTest : public brew::testing::HeadlessFixture {
 protected:
  void SetUp() override {
    HeadlessFixture::SetUp();
    LoadScene("audio", [](engine::Scene&) {});
    auto owned = std::make_unique<engine::RecordingAudioBackend>();
    // Taken before the move, since owned is empty once the manager has the backend.
    rec = owned.get();
    audio().SetBackend(std::move(owned));
  }
  void TearDown() override {
    audio().Reset();
    HeadlessFixture::TearDown();
  }
  static AudioManager& audio() { return AudioManager::Instance(); }
  // Borrowed from the manager, so it may be used only while the recorder is still the installed
  // backend.
  engine::RecordingAudioBackend* rec = nullptr;
};

TEST_F(AudioManagerTest, EffectsReachTheBackendWithTheirGroupsGain) {
  // A level of -20 dB is a gain of 10^(-20/20) = 0.1. The call carries that gain apart from its
  // own volume, which stays 0.25.
  audio().mixer().SetFloat("SFX", -20);
  audio().PlaySFX("coin2", 0.25F);
  audio().PlaySFX("snap", 1, 1.5F, "Master");
  ASSERT_EQ(rec->calls.size(), 2U);
  const AudioCall& a = rec->calls[0];
  EXPECT_EQ(a.kind, Kind::PlaySfx);
  EXPECT_EQ(a.name, "coin2");
  EXPECT_EQ(a.group, "SFX");
  EXPECT_FLOAT_EQ(a.volume, 0.25F);
  EXPECT_FLOAT_EQ(a.pitch, 1);
  EXPECT_NEAR(a.gain, 0.1F, 1e-6);
  EXPECT_EQ(rec->calls[1].group, "Master");
  EXPECT_FLOAT_EQ(rec->calls[1].pitch, 1.5F);
  EXPECT_FLOAT_EQ(rec->calls[1].gain, 1);
  EXPECT_EQ(rec->SfxNames(), (std::vector<std::string>{"coin2", "snap"}));
}

TEST_F(AudioManagerTest, TheFirstTrackFadesIn) {
  audio().PlayMusic("normal", 0.8F, 1);
  EXPECT_EQ(audio().CurrentMusic(), "normal");
  const auto plays = rec->Of(Kind::PlayMusic);
  ASSERT_EQ(plays.size(), 1U);
  // A fade starts from silence. The rise then arrives through SetMusicVolume calls, the last of
  // which must carry the target volume.
  EXPECT_FLOAT_EQ(plays[0].volume, 0);
  const int ch = plays[0].channel;
  // Half of a one-second fade to 0.8 gives 0.4. The tolerance leaves room for the fade moving in
  // frame steps.
  Seconds(0.5);
  EXPECT_NEAR(audio().channel(ch).volume, 0.4F, 0.02F);
  EXPECT_TRUE(audio().isFading());
  // 1.05 seconds in total is past the end of the fade, so the volume must now be the target
  // itself.
  Seconds(0.55);
  EXPECT_FLOAT_EQ(audio().channel(ch).volume, 0.8F);
  EXPECT_FALSE(audio().isFading());
  EXPECT_FLOAT_EQ(rec->Of(Kind::SetMusicVolume).back().volume, 0.8F);
  EXPECT_TRUE(rec->Of(Kind::StopMusic).empty());
}

TEST_F(AudioManagerTest, CrossFadeMovesBothChannelsAndStopsTheOldTrack) {
  // A fade time of 0 puts the track at full volume at once, without a frame being run.
  audio().PlayMusic("normal", 1, 0);
  const int oldCh = audio().currentChannel();
  EXPECT_FLOAT_EQ(audio().channel(oldCh).volume, 1);

  audio().PlayMusic("mystic", 0.6F, 1);
  const int newCh = audio().currentChannel();
  ASSERT_NE(newCh, oldCh);
  EXPECT_EQ(audio().CurrentMusic(), "mystic");
  // Halfway through, the old track has gone from 1 to 0.5 and the new one from 0 to 0.3, half of
  // its 0.6. The old channel keeps its track name until its fade ends.
  Seconds(0.5);
  EXPECT_EQ(audio().channel(oldCh).track, "normal");
  EXPECT_NEAR(audio().channel(oldCh).volume, 0.5F, 0.02F);
  EXPECT_NEAR(audio().channel(newCh).volume, 0.3F, 0.02F);
  Seconds(0.55);
  EXPECT_FALSE(audio().channel(oldCh).playing());
  EXPECT_FLOAT_EQ(audio().channel(newCh).volume, 0.6F);
  const auto stops = rec->Of(Kind::StopMusic);
  ASSERT_EQ(stops.size(), 1U);
  EXPECT_EQ(stops[0].channel, oldCh);
}

TEST_F(AudioManagerTest, FadesRunInRealTimeAndAcrossSceneChanges) {
  engine::Time::timeScale = 0;  // the save button stops the game's clock
  audio().PlayMusic("normal", 1, 0);
  audio().PlayMusic("halloween", 1, 1);
  // With the time scale at 0, a fade counted in game time would stand still here. The two waits
  // make 1.1 seconds, enough to end the one-second fade with the scene change in the middle.
  Seconds(0.5);
  engine::SceneManager::RegisterScene("next", [](engine::Scene&) {});
  engine::SceneManager::LoadScene("next");
  Seconds(0.6);
  EXPECT_EQ(audio().CurrentMusic(), "halloween");
  EXPECT_FALSE(audio().isFading());
  EXPECT_FLOAT_EQ(audio().channel(audio().currentChannel()).volume, 1);
  EXPECT_EQ(rec->Of(Kind::StopMusic).size(), 1U);
}

TEST_F(AudioManagerTest, ASwitchDuringAFadeEndsTheTrackAlreadyLeaving) {
  audio().PlayMusic("normal", 1, 0);
  const int a = audio().currentChannel();
  audio().PlayMusic("mystic", 1, 1);
  Seconds(0.5);
  // The channels are numbered 0 and 1, so 1 - a is the other one.
  const float mysticNow = audio().channel(1 - a).volume;
  audio().PlayMusic("christmas", 1, 1);
  // "normal" was still fading out on the channel "christmas" takes.
  EXPECT_EQ(audio().channel(a).track, "christmas");
  // A channel holds one track, so "normal" is stopped at once to make room, without waiting for
  // its fade.
  EXPECT_EQ(rec->Of(Kind::StopMusic).size(), 1U);
  EXPECT_FLOAT_EQ(audio().channel(1 - a).volume, mysticNow);  // fades out from where it was
  Seconds(1.1);
  EXPECT_EQ(audio().CurrentMusic(), "christmas");
  EXPECT_FALSE(audio().channel(1 - a).playing());
}

TEST_F(AudioManagerTest, TheSameTrackIsNotRestarted) {
  audio().PlayMusic("normal", 1, 0);
  // No second PlayMusic reaches the backend, yet the new volume and fade time still count: the
  // playing track goes from 1 to 0.5.
  audio().PlayMusic("normal", 0.5F, 1);
  EXPECT_EQ(rec->Of(Kind::PlayMusic).size(), 1U);
  Seconds(1.1);
  EXPECT_FLOAT_EQ(audio().channel(audio().currentChannel()).volume, 0.5F);
}

TEST_F(AudioManagerTest, StopMusicFadesOutAndForgetsTheTrack) {
  audio().PlayMusic("normal", 1, 0);
  audio().StopMusic(1);
  // The name is forgotten at once, while the channel plays on until its fade has ended.
  EXPECT_EQ(audio().CurrentMusic(), "");
  Seconds(0.5);
  EXPECT_TRUE(audio().channel(audio().currentChannel()).playing());
  Seconds(0.6);
  EXPECT_FALSE(audio().channel(0).playing());
  EXPECT_FALSE(audio().channel(1).playing());
  EXPECT_EQ(rec->Of(Kind::StopMusic).size(), 1U);

  // Playing it again starts it anew.
  audio().PlayMusic("normal", 1, 0);
  EXPECT_EQ(rec->Of(Kind::PlayMusic).size(), 2U);
  EXPECT_EQ(audio().CurrentMusic(), "normal");
}

// Writes its calls to a log that outlives it.
class LoggingBackend final : public engine::AudioBackend {
 public:
  explicit LoggingBackend(std::vector<std::string>& log) : log_(log) {}
  void PlaySfx(const std::string& name, const std::string&, float, float) override {
    log_.push_back("sfx " + name);
  }
  void PlayMusic(int channel, const std::string& name, float) override {
    log_.push_back("play " + std::to_string(channel) + " " + name);
  }
  // Volume changes stay out of the log, so fades cannot add entries to the exact list compared
  // below.
  void SetMusicVolume(int, float) override {}
  void StopMusic(int channel) override { log_.push_back("stop " + std::to_string(channel)); }

 private:
  std::vector<std::string>& log_;
};

TEST_F(AudioManagerTest, ReplacingTheBackendStopsTheOldOneAndTheDefaultIsSilent) {
  std::vector<std::string> log;
  audio().SetBackend(std::make_unique<LoggingBackend>(log));
  // The manager owned the recorder and has just been given another backend, so the pointer must
  // not be used from here on.
  rec = nullptr;
  audio().PlayMusic("normal", 1, 0);
  const int ch = audio().currentChannel();
  // Null selects the silent default. The old backend must still get the stop for its playing
  // channel before it is let go.
  audio().SetBackend(nullptr);
  EXPECT_EQ(log, (std::vector<std::string>{"play " + std::to_string(ch) + " normal",
                                           "stop " + std::to_string(ch)}));
  EXPECT_EQ(audio().CurrentMusic(), "");
  audio().PlaySFX("click");  // the silent backend takes these
  audio().PlayMusic("normal");
  Seconds(2);
  EXPECT_EQ(audio().CurrentMusic(), "normal");
  EXPECT_EQ(log.size(), 2U);
}

}  // namespace
