#pragma once
// SdlAudio: the SDL_mixer sound backend. Every sound effect and music track is synthesised at
// start from its recipe (content/sounds.json). Music plays on mixer channels 0 and 1 (looping),
// effects on the others; each frame the channel volumes follow the mixer groups' gains, so a
// settings slider reaches sounds that already play. When no audio device opens, it plays
// silently and says so once in the log.
//
//   engine::AudioManager::Instance().SetBackend(
//       std::make_unique<engine::sdl::SdlAudio>(engine::sdl::SoundBook::Load(dir + "/sounds.json")));
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/core/FrameService.h"
#include "engine/sdl/SoundBook.h"

struct Mix_Chunk;

namespace engine::sdl {

class SdlAudio final : public AudioBackend, public FrameService {
 public:
  static constexpr int kSampleRate = 44100;
  static constexpr int kEffectChannels = 16;

  explicit SdlAudio(SoundBook book);
  ~SdlAudio() override;

  // An audio device opened; false means every call plays nothing.
  [[nodiscard]] bool isOpen() const { return open_; }
  [[nodiscard]] bool HasSound(const std::string& name) const { return sounds_.contains(name); }
  [[nodiscard]] bool HasMusic(const std::string& name) const { return music_.contains(name); }
  // The synthesised samples (interleaved stereo, 16 bit) of a sound or a track; empty when unknown.
  [[nodiscard]] const std::vector<std::int16_t>& Samples(const std::string& name, bool music) const;
  // What each music channel plays ("" for nothing).
  [[nodiscard]] const std::string& MusicOn(int channel) const;

  void PlaySfx(const std::string& name, const std::string& group, float volume, float pitch) override;
  void PlayMusic(int channel, const std::string& name, float volume) override;
  void SetMusicVolume(int channel, float volume) override;
  void StopMusic(int channel) override;

  // Brings the channel volumes in step with the mixer groups (every frame).
  void Tick() override;
  void OwnerDestroyed(const Object* /*owner*/) override {}
  void Clear() override {}

 private:
  struct Clip {
    std::vector<std::int16_t> samples;  // interleaved stereo
    Mix_Chunk* chunk = nullptr;
  };
  struct Playing {
    std::string group;
    float volume = 0;
  };
  void Open();
  void Close();
  Clip Make(const SoundRecipe& recipe) const;
  Mix_Chunk* PitchedChunk(const std::string& name, float pitch);
  void ApplyVolume(int channel);
  void Unknown(const std::string& what, const std::string& name);

  SoundBook book_;
  bool open_ = false;
  std::map<std::string, Clip, std::less<>> sounds_;
  std::map<std::string, Clip, std::less<>> music_;
  std::map<std::pair<std::string, int>, Clip> pitched_;
  std::map<int, Playing> channels_;
  std::string musicOn_[2];
  std::set<std::string, std::less<>> unknown_;
};

}  // namespace engine::sdl
