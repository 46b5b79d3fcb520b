#pragma once
// VoiceMix: the sound device's mixing of the playing clips into its stereo output. Each voice plays a
// mono clip at a gain, once or looping; the mix is the sum of the voices, the same on both sides,
// clipped to 16 bits. A voice that plays once frees itself at its clip's end.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace engine::sdl {

struct PlayingVoice {
  const std::vector<std::int16_t>* clip = nullptr;  // null: the voice is free
  std::size_t at = 0;                               // next sample
  bool loop = false;
  float gain = 0;  // 0 to 1

  [[nodiscard]] bool Playing() const { return clip != nullptr; }
};

// Writes frames = stereo.size() / 2 frames of interleaved stereo; `mix` is scratch of any size.
inline void MixVoices(std::span<PlayingVoice> voices, std::span<std::int16_t> stereo,
                      std::vector<float>& mix) {
  const std::size_t frames = stereo.size() / 2;
  mix.assign(frames, 0.0F);
  for (PlayingVoice& v : voices) {
    if (!v.Playing()) continue;
    const std::vector<std::int16_t>& clip = *v.clip;
    if (clip.empty()) {
      v = PlayingVoice{};
      continue;
    }
    for (std::size_t i = 0; i < frames; ++i) {
      if (v.at >= clip.size()) {
        if (!v.loop) break;
        v.at = 0;
      }
      mix[i] += static_cast<float>(clip[v.at++]) * v.gain;
    }
    if (!v.loop && v.at >= clip.size()) v = PlayingVoice{};
  }
  for (std::size_t i = 0; i < frames; ++i) {
    const auto s = static_cast<std::int16_t>(std::clamp(mix[i], -32768.0F, 32767.0F));
    stereo[i * 2] = stereo[i * 2 + 1] = s;
  }
}

}  // namespace engine::sdl
