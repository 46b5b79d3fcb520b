#include "engine/sdl/SdlAudio.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/sdl/QuietStderr.h"

namespace engine::sdl {
namespace {

const std::string kNothing;

int MixVolume(float v) {
  return std::clamp(static_cast<int>(std::lround(v * MIX_MAX_VOLUME)), 0, MIX_MAX_VOLUME);
}

}  // namespace

SdlAudio::SdlAudio(SoundBook book) : book_(std::move(book)), clips_(book_, kSampleRate) {
  Open();
  if (open_) clips_.Start();  // silent, clips are made only when someone asks for their samples
  SceneManager::AddService(this);
}

SdlAudio::~SdlAudio() {
  SceneManager::RemoveService(this);
  Close();
}

void SdlAudio::Open() {
  std::string failure;
  {
    // The sound libraries report every device they fail to probe on standard error: one line of
    // ours says it instead.
    const QuietStderr quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      failure = SDL_GetError();
    } else if (Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, 2, 1024, nullptr, 0) != 0) {
      failure = Mix_GetError();
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
  }
  if (!failure.empty()) {
    Log::Warning("no audio device: the game plays silently (" + failure + ")");
    return;
  }
  Mix_AllocateChannels(2 + kEffectChannels);
  Mix_ReserveChannels(2);  // 0 and 1 are the music's
  open_ = true;
}

void SdlAudio::Close() {
  if (open_) Mix_HaltChannel(-1);
  for (auto& [key, chunk] : chunks_)
    if (chunk != nullptr) Mix_FreeChunk(chunk);
  chunks_.clear();
  for (auto& [key, c] : pitched_)
    if (c.chunk != nullptr) Mix_FreeChunk(c.chunk);
  pitched_.clear();
  if (open_) {
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  open_ = false;
}

Mix_Chunk* SdlAudio::Chunk(const std::string& name, bool music, const std::vector<std::int16_t>& samples) {
  auto [it, made] = chunks_.try_emplace({music, name}, nullptr);
  if (made && !samples.empty())
    it->second = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(                        // NOLINT: SDL's byte view
                                       const_cast<std::int16_t*>(samples.data())),  // read only
                                   static_cast<Uint32>(samples.size() * sizeof(std::int16_t)));
  return it->second;
}

const std::vector<std::int16_t>& SdlAudio::Samples(const std::string& name, bool music) {
  return clips_.Get(name, music);
}

bool SdlAudio::MusicWaiting(int channel) const {
  return (channel == 0 || channel == 1) && musicWaiting_[channel];
}

const std::string& SdlAudio::MusicOn(int channel) const {
  return channel == 0 || channel == 1 ? musicOn_[channel] : kNothing;
}

void SdlAudio::Unknown(const std::string& what, const std::string& name) {
  if (unknown_.insert(what + name).second) Log::Warning(what + " \"" + name + "\" is not in sounds.json");
}

Mix_Chunk* SdlAudio::PitchedChunk(const std::string& name, float pitch) {
  const std::vector<std::int16_t>& src = clips_.Get(name, false);  // an effect is short: made now if need be
  const int key = static_cast<int>(std::lround(pitch * 100));
  if (key == 100 || key <= 0) return Chunk(name, false, src);
  auto found = pitched_.find({name, key});
  if (found == pitched_.end()) {
    // Resampled: a higher pitch plays faster and shorter.
    const std::size_t frames = src.size() / 2;
    const float step = static_cast<float>(key) / 100.0F;
    Clip c;
    const auto outFrames = static_cast<std::size_t>(static_cast<float>(frames) / step);
    c.samples.resize(outFrames * 2);
    for (std::size_t i = 0; i < outFrames; ++i) {
      const float pos = static_cast<float>(i) * step;
      const auto i0 = std::min(static_cast<std::size_t>(pos), frames - 1);
      const std::size_t i1 = std::min(i0 + 1, frames - 1);
      const float t = pos - static_cast<float>(i0);
      const auto v = static_cast<std::int16_t>(std::lround(src[i0 * 2] * (1 - t) + src[i1 * 2] * t));
      c.samples[i * 2] = c.samples[i * 2 + 1] = v;
    }
    if (!c.samples.empty())
      c.chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(c.samples.data()),  // NOLINT: SDL's byte view
                                  static_cast<Uint32>(c.samples.size() * sizeof(std::int16_t)));
    found = pitched_.emplace(std::make_pair(name, key), std::move(c)).first;
  }
  return found->second.chunk;
}

void SdlAudio::PlaySfx(const std::string& name, const std::string& group, float volume, float pitch) {
  if (!HasSound(name)) {
    Unknown("sound", name);
    return;
  }
  if (!open_) return;
  Mix_Chunk* chunk = PitchedChunk(name, pitch);
  if (chunk == nullptr) return;
  const int channel = Mix_PlayChannel(-1, chunk, 0);
  if (channel < 0) return;  // every effect channel busy: this one is dropped
  channels_[channel] = {group, volume};
  ApplyVolume(channel);
}

void SdlAudio::PlayMusic(int channel, const std::string& name, float volume) {
  if (channel != 0 && channel != 1) return;
  if (!HasMusic(name)) {
    Unknown("music", name);
    StopMusic(channel);
    return;
  }
  if (open_) Mix_HaltChannel(channel);
  musicOn_[channel] = name;
  channels_[channel] = {"BGM", volume};
  musicWaiting_[channel] = false;
  if (!open_) return;
  if (const auto* samples = clips_.Ready(name, true)) {
    StartMusic(channel, Chunk(name, true, *samples));
  } else {
    // A track takes a while to make: it starts when the worker has it, the game goes on meanwhile.
    clips_.Hurry(name, true);
    musicWaiting_[channel] = true;
  }
}

void SdlAudio::StartMusic(int channel, Mix_Chunk* chunk) {
  if (chunk == nullptr) return;
  Mix_Volume(channel, 0);
  Mix_PlayChannel(channel, chunk, -1);
  ApplyVolume(channel);
}

void SdlAudio::SetMusicVolume(int channel, float volume) {
  if (channel != 0 && channel != 1) return;
  auto it = channels_.find(channel);
  if (it == channels_.end()) return;
  it->second.volume = volume;
  ApplyVolume(channel);
}

void SdlAudio::StopMusic(int channel) {
  if (channel != 0 && channel != 1) return;
  musicOn_[channel].clear();
  musicWaiting_[channel] = false;
  channels_.erase(channel);
  if (open_) Mix_HaltChannel(channel);
}

void SdlAudio::ApplyVolume(int channel) {
  if (!open_) return;
  const auto it = channels_.find(channel);
  if (it == channels_.end()) return;
  Mix_Volume(channel, MixVolume(it->second.volume * EffectiveGain(it->second.group)));
}

void SdlAudio::Tick() {
  for (int channel = 0; channel < 2; ++channel) {
    if (!musicWaiting_[channel]) continue;
    const auto* samples = clips_.Ready(musicOn_[channel], true);
    if (samples == nullptr) continue;
    musicWaiting_[channel] = false;
    StartMusic(channel, Chunk(musicOn_[channel], true, *samples));
  }
  for (auto it = channels_.begin(); it != channels_.end();) {
    if (open_ && it->first >= 2 && Mix_Playing(it->first) == 0) {
      it = channels_.erase(it);
      continue;
    }
    ApplyVolume(it->first);
    ++it;
  }
}

}  // namespace engine::sdl
