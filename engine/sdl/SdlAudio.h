#pragma once
// SdlAudio: the SDL_mixer sound backend. Every sound effect and music track is synthesised from
// its recipe (content/sounds.json) on a worker thread from the start, so that nothing waits for
// the long music tracks: an effect played before the worker has made it is made on the spot, and a
// track asked for early starts as soon as it is made. Music plays on mixer channels 0 and 1 (looping),
// effects on the others; each frame the channel volumes follow the mixer groups' gains, so a
// settings slider reaches sounds that already play. When no audio device opens, it plays
// silently and says so once in the log.
//
//   engine::AudioManager::Instance().SetBackend(
//       std::make_unique<engine::sdl::SdlAudio>(engine::SoundBook::Load(dir + "/sounds.json")));
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/SoundBook.h"
#include "engine/core/FrameService.h"
#include "engine/sdl/ClipQueue.h"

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
  [[nodiscard]] bool HasSound(const std::string& name) const { return book_.FindSound(name) != nullptr; }
  [[nodiscard]] bool HasMusic(const std::string& name) const { return book_.FindMusic(name) != nullptr; }
  // The synthesised samples (interleaved stereo, 16 bit) of a sound or a track, made now if need be;
  // empty when unknown.
  [[nodiscard]] const std::vector<std::int16_t>& Samples(const std::string& name, bool music);
  // A track asked for is made and waits to start (it starts at the next Tick after it is made).
  [[nodiscard]] bool MusicWaiting(int channel) const;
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
    std::vector<std::int16_t> samples;  // interleaved stereo, for clips made here (pitched copies)
    Mix_Chunk* chunk = nullptr;
  };
  struct Playing {
    std::string group;
    float volume = 0;
  };
  void Open();
  void Close();
  // The mixer's chunk of a made clip (made now when need be), over the queue's samples.
  Mix_Chunk* Chunk(const std::string& name, bool music, const std::vector<std::int16_t>& samples);
  Mix_Chunk* PitchedChunk(const std::string& name, float pitch);
  void StartMusic(int channel, Mix_Chunk* chunk);
  void ApplyVolume(int channel);
  void Unknown(const std::string& what, const std::string& name);

  SoundBook book_;
  ClipQueue clips_;
  bool open_ = false;
  std::map<std::pair<bool, std::string>, Mix_Chunk*> chunks_;  // music?, name
  std::map<std::pair<std::string, int>, Clip> pitched_;
  std::map<int, Playing> channels_;
  std::string musicOn_[2];
  bool musicWaiting_[2] = {false, false};  // asked for before its clip was made
  std::set<std::string, std::less<>> unknown_;
};

}  // namespace engine::sdl
