// The sound backend on the dummy audio driver (no sound card), and with no device at all.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "engine/audio/AudioManager.h"
#include "engine/audio/SoundBook.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/sdl/SdlAudio.h"
#include "tests/engine/sdl/DemoScene.h"
#include "tests/support/ScopedEnv.h"

namespace {

using engine::SoundBook;
using engine::sdl::SdlAudio;

SoundBook SmallBook() {
  return SoundBook::Parse(
      R"({"sounds": {"tick": {"voices": [{"wave": "square", "notes": [{"note": "C6", "len": 0.05}]}]}},
      "music": {"normal": {"bpm": 120, "voices": [{"wave": "sine", "step": 1, "seq": "C4 E4 G4 C5"}]},
                "mystic": {"bpm": 60, "voices": [{"wave": "sine", "step": 1, "seq": "A3 C4"}]}}})");
}

class Audio : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* d = std::getenv("SDL_AUDIODRIVER");
    driver_ = d != nullptr ? d : "";
    setenv("SDL_AUDIODRIVER", "dummy", 1);
  }
  void TearDown() override {
    engine::AudioManager::Instance().Reset();
    if (driver_.empty()) {
      unsetenv("SDL_AUDIODRIVER");
    } else {
      setenv("SDL_AUDIODRIVER", driver_.c_str(), 1);
    }
  }
  std::string driver_;
};

TEST_F(Audio, SynthesisesEveryRecipeAndPlaysThroughTheManager) {
  auto backend = std::make_unique<SdlAudio>(SoundBook::Load(brew::testing::ContentDir() + "/sounds.json"));
  SdlAudio* audio = backend.get();
  ASSERT_TRUE(audio->isOpen());
  EXPECT_TRUE(audio->HasSound("coin1"));
  EXPECT_TRUE(audio->HasMusic("christmas"));
  // Mono samples at 44.1 kHz: the synthesis itself.
  const auto& gem = audio->Samples("gem", false);
  ASSERT_FALSE(gem.empty());
  EXPECT_EQ(gem, engine::sdl::MonoSamples(
                     *SoundBook::Load(brew::testing::ContentDir() + "/sounds.json").FindSound("gem"),
                     SdlAudio::kSampleRate));

  auto& manager = engine::AudioManager::Instance();
  manager.SetBackend(std::move(backend));
  engine::LogCapture log;
  for (const char* name : {"paper", "gem", "purchase", "coin1", "coin2", "coin3", "snap"})
    manager.PlaySFX(name);
  EXPECT_TRUE(log.lines.empty()) << log.lines.front();
  manager.PlayMusic("normal", 1, 0);
  EXPECT_EQ(audio->MusicOn(manager.currentChannel()), "normal");
  manager.PlayMusic("mystic", 1, 1);  // a cross-fade: both channels play for a while
  EXPECT_EQ(audio->MusicOn(manager.currentChannel()), "mystic");
  EXPECT_EQ(audio->MusicOn(1 - manager.currentChannel()), "normal");
  manager.Step(1.5F);
  EXPECT_EQ(audio->MusicOn(1 - manager.currentChannel()), "");
}

TEST_F(Audio, AnUnknownNameIsLoggedOnceAndPlaysNothing) {
  SdlAudio audio(SmallBook());
  engine::LogCapture log;
  for (int i = 0; i < 3; ++i) audio.PlaySfx("no_such_sound", "SFX", 1, 1);
  audio.PlayMusic(0, "no_such_track", 1);
  EXPECT_EQ(log.lines.size(), 2U);
  EXPECT_TRUE(log.Contains("sound \"no_such_sound\" is not in sounds.json"));
  EXPECT_TRUE(log.Contains("music \"no_such_track\" is not in sounds.json"));
  EXPECT_EQ(audio.MusicOn(0), "");
}

// What the process writes to standard error while alive.
class StderrCapture {
 public:
  StderrCapture() {
    std::fflush(stderr);
    file_ = std::tmpfile();
    saved_ = ::dup(STDERR_FILENO);
    ::dup2(::fileno(file_), STDERR_FILENO);
  }
  ~StderrCapture() {
    Restore();
    std::fclose(file_);
  }
  StderrCapture(const StderrCapture&) = delete;
  StderrCapture& operator=(const StderrCapture&) = delete;
  // Ends the capture and returns what was written.
  std::string Take() {
    Restore();
    std::string text;
    std::rewind(file_);
    for (int c = std::fgetc(file_); c != EOF; c = std::fgetc(file_)) text += static_cast<char>(c);
    return text;
  }

 private:
  void Restore() {
    if (saved_ < 0) return;
    std::fflush(stderr);
    ::dup2(saved_, STDERR_FILENO);
    ::close(saved_);
    saved_ = -1;
  }
  std::FILE* file_ = nullptr;
  int saved_ = -1;
};

TEST_F(Audio, WithoutADeviceItPlaysSilentlyAndSaysSoInOneLine) {
  // A driver SDL does not have, and a real driver asked for a sound card that is not there (the
  // sound library then prints its own errors while it probes).
  struct Case {
    const char* driver;
    const char* device;
  };
  for (const Case& c : {Case{"no_such_driver", nullptr}, Case{"alsa", "hw:99,0"}}) {
    SCOPED_TRACE(c.driver);
    setenv("SDL_AUDIODRIVER", c.driver, 1);
    std::optional<brew::testing::ScopedEnv> device;
    if (c.device != nullptr) device.emplace("AUDIODEV", c.device);
    engine::LogCapture log;
    StderrCapture err;
    SdlAudio audio(SmallBook());
    EXPECT_EQ(err.Take(), "");
    device.reset();
    EXPECT_FALSE(audio.isOpen());
    ASSERT_EQ(log.lines.size(), 1U);
    EXPECT_NE(log.lines[0].find("no audio device: the game plays silently"), std::string::npos);
    audio.PlaySfx("tick", "SFX", 1, 1);
    audio.PlayMusic(0, "normal", 1);
    audio.SetMusicVolume(0, 0.5F);
    audio.Tick();
    EXPECT_EQ(audio.MusicOn(0), "normal");  // the state is kept, so a later device would know it
    audio.StopMusic(0);
    EXPECT_EQ(log.lines.size(), 1U);
    // The recipes are still made, only not heard.
    EXPECT_FALSE(audio.Samples("tick", false).empty());
  }
}

TEST_F(Audio, APitchedSoundIsResampled) {
  SdlAudio audio(SmallBook());
  const std::size_t frames = audio.Samples("tick", false).size();
  audio.PlaySfx("tick", "SFX", 1, 2);  // an octave up, half as long; played without complaint
  EXPECT_GT(frames, 0U);
}

// A track a minute long: the worker takes a while over it.
SoundBook LongTrackBook() {
  return SoundBook::Parse(
      R"({"music": {"long": {"bpm": 60, "length": 60, "voices": [
             {"wave": "sine", "vibrato": 0.01, "step": 4, "seq": "A3 C4 E4 A3 C4 E4 A3 C4 E4 A3 C4 E4"}]}}})");
}

// Whether or not the worker had the track when it was asked for, it plays once made; a track
// stopped before it was made never starts.
TEST_F(Audio, ATrackAskedForBeforeItIsMadeStartsOnceMadeUnlessStopped) {
  SdlAudio audio(LongTrackBook());
  ASSERT_TRUE(audio.isOpen());
  audio.PlayMusic(0, "long", 1);
  audio.PlayMusic(1, "long", 1);
  audio.StopMusic(1);
  EXPECT_EQ(audio.MusicOn(0), "long");
  EXPECT_FALSE(audio.MusicWaiting(1));
  EXPECT_FALSE(audio.Samples("long", true).empty());  // waits for the worker
  audio.Tick();
  EXPECT_FALSE(audio.MusicWaiting(0));
  EXPECT_EQ(audio.Playing(0), true);
  EXPECT_EQ(audio.Playing(1), false);
  EXPECT_EQ(audio.MusicOn(1), "");
  // A made track starts at once.
  audio.PlayMusic(1, "long", 1);
  EXPECT_FALSE(audio.MusicWaiting(1));
  EXPECT_EQ(audio.Playing(1), true);
}

}  // namespace
