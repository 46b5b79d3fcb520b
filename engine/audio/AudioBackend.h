#pragma once
// AudioBackend: what actually makes the sound (the SDL front-end's mixer, or nothing). The audio
// manager tells it what to play; the backend applies the mixer's gain of each group when it mixes
// (EffectiveGain), so moving a settings slider reaches sounds that already play.
//
// Music plays on two channels (0 and 1) so that one track can fade out while the next fades in;
// the volumes given are the tracks' own, before the mixer's "BGM" gain.
#include <string>
#include <string_view>

namespace engine {

class AudioMixer;

class AudioBackend {
 public:
  AudioBackend() = default;
  AudioBackend(const AudioBackend&) = delete;
  AudioBackend& operator=(const AudioBackend&) = delete;
  virtual ~AudioBackend() = default;

  virtual void PlaySfx(const std::string& name, const std::string& group, float volume, float pitch) = 0;
  // Starts the named track on the channel, looping, replacing what the channel played.
  virtual void PlayMusic(int channel, const std::string& name, float volume) = 0;
  virtual void SetMusicVolume(int channel, float volume) = 0;
  virtual void StopMusic(int channel) = 0;

  // The linear gain of the group in the attached mixer (1 with none attached).
  [[nodiscard]] float EffectiveGain(std::string_view group) const;
  void AttachMixer(const AudioMixer* mixer) { mixer_ = mixer; }

 private:
  const AudioMixer* mixer_ = nullptr;
};

// Plays nothing: the default, and what runs when no audio device opens.
class NullAudioBackend final : public AudioBackend {
 public:
  void PlaySfx(const std::string& /*name*/, const std::string& /*group*/, float /*volume*/,
               float /*pitch*/) override {}
  void PlayMusic(int /*channel*/, const std::string& /*name*/, float /*volume*/) override {}
  void SetMusicVolume(int /*channel*/, float /*volume*/) override {}
  void StopMusic(int /*channel*/) override {}
};

}  // namespace engine
