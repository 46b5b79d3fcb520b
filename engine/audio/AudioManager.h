#pragma once
// AudioManager: the one sound service. It outlives scenes, plays named sound effects through a
// mixer group, and plays music with a cross-fade between two channels in real time (a stopped
// game clock does not hold a fade). What is heard comes from the backend: a silent one until the
// front-end sets its own.
#include <array>
#include <memory>
#include <string>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/FrameService.h"

namespace engine {

struct MusicChannel {
  std::string track;  // "" when silent
  float volume = 0;   // the track's own volume now
  float from = 0;     // at the start of the running fade
  float target = 0;   // at its end (0 for a track fading out)
  [[nodiscard]] bool playing() const { return !track.empty(); }
};

class AudioManager final : public FrameService {
 public:
  static constexpr int kChannels = 2;

  // The one manager, ticked by the frame loop from its first use.
  static AudioManager& Instance();

  [[nodiscard]] AudioMixer& mixer() { return mixer_; }
  [[nodiscard]] const AudioMixer& mixer() const { return mixer_; }
  // nullptr restores the silent backend. The new backend starts with nothing playing. A front-end
  // puts the silent one back before it closes its audio device.
  void SetBackend(std::unique_ptr<AudioBackend> backend);
  [[nodiscard]] AudioBackend& backend() { return *backend_; }

  // Plays the named sound effect once through the mixer group.
  void PlaySFX(const std::string& name, float volume = 1, float pitch = 1, const std::string& group = "SFX");
  // Switches the music to the named track at volume, fading the old track out and the new one in
  // over crossFadeSeconds (0: at once). The track that already plays keeps playing and only moves
  // to the new volume.
  void PlayMusic(const std::string& name, float volume = 1, float crossFadeSeconds = 1);
  // Fades the music out over fadeSeconds (0: at once).
  void StopMusic(float fadeSeconds = 0);
  // The track playing or fading in; "" when none.
  [[nodiscard]] const std::string& CurrentMusic() const;
  [[nodiscard]] const MusicChannel& channel(int index) const {
    return channels_.at(static_cast<std::size_t>(index));
  }
  [[nodiscard]] int currentChannel() const { return current_; }
  [[nodiscard]] bool isFading() const { return fading_; }

  // Advances the running fade by real seconds (Tick does this every frame).
  void Step(float realSeconds);
  // Stops all music, forgets it, puts back the silent backend and a fresh mixer (tests).
  void Reset();

  void Tick() override;
  void OwnerDestroyed(const Object* /*owner*/) override {}
  // The music and its fade go on when a scene is replaced.
  void Clear() override {}

 private:
  AudioManager();
  void StartFade(float seconds);
  void FinishFade();
  void Stop(int index);

  AudioMixer mixer_;
  std::unique_ptr<AudioBackend> backend_;
  std::array<MusicChannel, kChannels> channels_{};
  int current_ = 0;
  bool fading_ = false;
  bool stopped_ = true;  // StopMusic was the last word (or nothing played yet)
  float fadeSeconds_ = 0;
  float fadeElapsed_ = 0;
};

}  // namespace engine
