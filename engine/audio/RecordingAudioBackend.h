#pragma once
// RecordingAudioBackend: plays nothing and remembers every call (tests, headless checks).
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

struct AudioCall {
  enum class Kind { PlaySfx, PlayMusic, SetMusicVolume, StopMusic };
  Kind kind = Kind::PlaySfx;
  std::string name;   // sound or track ("" for volume and stop)
  std::string group;  // "BGM" for music calls
  int channel = -1;   // music channel, -1 for effects
  float volume = 0;
  float pitch = 1;
  float gain = 1;  // the mixer's gain of the group at the time of the call
};

class RecordingAudioBackend final : public AudioBackend {
 public:
  void PlaySfx(const std::string& name, const std::string& group, float volume, float pitch) override;
  void PlayMusic(int channel, const std::string& name, float volume) override;
  void SetMusicVolume(int channel, float volume) override;
  void StopMusic(int channel) override;

  std::vector<AudioCall> calls;
  // The calls of one kind, in order.
  [[nodiscard]] std::vector<AudioCall> Of(AudioCall::Kind kind) const;
  // The names of the sound effects played, in order.
  [[nodiscard]] std::vector<std::string> SfxNames() const;
};

}  // namespace engine
