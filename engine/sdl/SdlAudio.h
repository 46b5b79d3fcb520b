#pragma once
// SdlAudio: the sound backend on SDL's audio device, with a mixer of our own (VoiceMix). Every sound
// effect is synthesised from its recipe (content/sounds.json) on a worker thread from the start, and
// a music track when it is first asked for, so that nothing waits for the long tracks: an effect
// played before the worker has made it is made on the spot, and a track asked for starts as soon as
// it is made. Clips are kept mono. Music plays on voices 0 and 1 (looping), effects on the others;
// each frame the voices' gains follow the mixer groups, so a settings slider reaches sounds that
// already play. When no audio device opens, it plays silently and says so once in the log.
//
//   engine::AudioManager::Instance().SetBackend(
//       std::make_unique<engine::sdl::SdlAudio>(engine::SoundBook::Load(dir + "/sounds.json")));
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/SoundBook.h"
#include "engine/core/FrameService.h"
#include "engine/sdl/ClipQueue.h"
#include "engine/sdl/VoiceMix.h"

namespace engine::sdl {

class SdlAudio final : public AudioBackend, public FrameService {
 public:
  static constexpr int kSampleRate = 44100;
  static constexpr int kEffectChannels = 16;
  static constexpr int kChannels = 2 + kEffectChannels;

  explicit SdlAudio(SoundBook book);
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  // An audio device opened; false means every call plays nothing.
  [[nodiscard]] bool isOpen() const { return device_ != 0; }
  [[nodiscard]] bool HasSound(const std::string& name) const { return book_.FindSound(name) != nullptr; }
  [[nodiscard]] bool HasMusic(const std::string& name) const { return book_.FindMusic(name) != nullptr; }
  // The synthesised samples (mono, 16 bit) of a sound or a track, made now if need be; empty when
  // unknown.
  [[nodiscard]] const std::vector<std::int16_t>& Samples(const std::string& name, bool music);
  // A track asked for is made and waits to start (it starts at the next Tick after it is made).
  [[nodiscard]] bool MusicWaiting(int channel) const;
  // What each music channel plays ("" for nothing).
  [[nodiscard]] const std::string& MusicOn(int channel) const;
  // Whether a voice (0 and 1 music, the rest effects) is playing a clip.
  [[nodiscard]] bool Playing(int channel) const;

  void PlaySfx(const std::string& name, const std::string& group, float volume, float pitch) override;
  void PlayMusic(int channel, const std::string& name, float volume) override;
  void SetMusicVolume(int channel, float volume) override;
  void StopMusic(int channel) override;

  // Brings the voices' gains in step with the mixer groups (every frame).
  void Tick() override;
  void OwnerDestroyed(const Object* /*owner*/) override {}
  void Clear() override {}

 private:
  struct Channel {
    std::string group;
    float volume = 0;
  };
  void Open();
  void Close();
  // The device's thread asks for the next stretch of sound.
  static void Fill(void* self, std::uint8_t* stream, int bytes);
  const std::vector<std::int16_t>* PitchedClip(const std::string& name, float pitch);
  void Start(int channel, const std::vector<std::int16_t>* clip, bool loop);
  void Halt(int channel);
  void ApplyVolume(int channel);
  void Unknown(const std::string& what, const std::string& name);

  SoundBook book_;
  ClipQueue clips_;
  std::uint32_t device_ = 0;  // SDL's audio device id; 0: none
  // The voices are the device thread's while it mixes: written here only under the device's lock.
  std::array<PlayingVoice, kChannels> voices_{};
  std::vector<float> scratch_;                                                // the device thread's
  std::map<std::pair<std::string, int>, std::vector<std::int16_t>> pitched_;  // node-based: never move
  std::map<int, Channel> channels_;
  std::string musicOn_[2];
  bool musicWaiting_[2] = {false, false};  // asked for before its clip was made
  std::set<std::string, std::less<>> unknown_;
};

}  // namespace engine::sdl
