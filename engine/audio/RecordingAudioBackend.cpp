/*
 * Appends one AudioCall to calls for each playback call, in the order they arrive, and leaves the
 * list to be read directly or filtered by Of and SfxNames, which return copies.
 */
#include "engine/audio/RecordingAudioBackend.h"

namespace engine {

void RecordingAudioBackend::PlaySfx(const std::string& name, const std::string& group, float volume,
                                    float pitch) {
  // The gain is read now, so a later mixer change does not alter calls already recorded.
  calls.push_back({AudioCall::Kind::PlaySfx, name, group, -1, volume, pitch, EffectiveGain(group)});
}

void RecordingAudioBackend::PlayMusic(int channel, const std::string& name, float volume) {
  calls.push_back({AudioCall::Kind::PlayMusic, name, "BGM", channel, volume, 1, EffectiveGain("BGM")});
}

void RecordingAudioBackend::SetMusicVolume(int channel, float volume) {
  // The track name is left empty; the channel tells which music is meant.
  calls.push_back({AudioCall::Kind::SetMusicVolume, "", "BGM", channel, volume, 1, EffectiveGain("BGM")});
}

void RecordingAudioBackend::StopMusic(int channel) {
  calls.push_back({AudioCall::Kind::StopMusic, "", "BGM", channel, 0, 1, EffectiveGain("BGM")});
}

std::vector<AudioCall> RecordingAudioBackend::Of(AudioCall::Kind kind) const {
  std::vector<AudioCall> out;
  for (const AudioCall& c : calls)
    if (c.kind == kind) out.push_back(c);
  return out;
}

std::vector<std::string> RecordingAudioBackend::SfxNames() const {
  std::vector<std::string> out;
  for (const AudioCall& c : calls)
    if (c.kind == AudioCall::Kind::PlaySfx) out.push_back(c.name);
  return out;
}

}  // namespace engine
