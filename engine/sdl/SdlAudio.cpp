/*
 * Plays music and effects through an SDL audio device whose callback mixes the voices on a thread
 * of its own. Channels 0 and 1 carry looping music, the ones from 2 up single effects. The game
 * side keeps the wanted group and volume of each channel and pushes the resulting gain to its
 * voice; everything it does with voices_ while the device runs goes through DeviceLock. Music
 * whose samples are not ready is marked as waiting, and Tick starts it later. Without a device the
 * names and volumes of music are still tracked, but nothing sounds.
 */
#include "engine/sdl/SdlAudio.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <span>

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/sdl/QuietStderr.h"

namespace engine::sdl {
namespace {

// MusicOn returns a reference, so its empty answer needs an object that outlives the call.
const std::string kNothing;

// Holds SDL's lock on the device (a no-op without one), so that the mixing thread sees whole changes.
class DeviceLock {
 public:
  explicit DeviceLock(std::uint32_t device) : device_(device) {
    if (device_ != 0) SDL_LockAudioDevice(device_);
  }
  ~DeviceLock() {
    if (device_ != 0) SDL_UnlockAudioDevice(device_);
  }
  DeviceLock(const DeviceLock&) = delete;
  DeviceLock& operator=(const DeviceLock&) = delete;

 private:
  std::uint32_t device_;
};

}  // namespace

// clips_ is given the member, since the parameter has been moved from; this needs book_ to be
// declared before clips_.
SdlAudio::SdlAudio(SoundBook book) : book_(std::move(book)), clips_(book_, kSampleRate) {
  Open();
  if (isOpen()) clips_.Start();  // silent, clips are made only when someone asks for their samples
  SceneManager::AddService(this);
}

SdlAudio::~SdlAudio() {
  // Leaves the services first, then stops the mixing thread, which must be gone before the voices
  // it reads are destroyed.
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
    } else {
      SDL_AudioSpec want{};
      want.freq = kSampleRate;
      want.format = AUDIO_S16SYS;
      want.channels = 2;
      want.samples = 1024;
      want.callback = &SdlAudio::Fill;
      want.userdata = this;
      SDL_AudioSpec have{};
      device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);  // SDL converts to what the card takes
      if (device_ == 0) {
        failure = SDL_GetError();
        // Balances the successful init. With device_ left at 0, Close returns early and does not
        // quit a second time.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
      }
    }
  }
  if (!failure.empty()) {
    Log::Warning("no audio device: the game plays silently (" + failure + ")");
    return;
  }
  // SDL opens devices paused; the callback starts running from here.
  SDL_PauseAudioDevice(device_, 0);
}

void SdlAudio::Close() {
  if (device_ == 0) return;
  SDL_CloseAudioDevice(device_);  // the mixing thread has stopped when this returns
  device_ = 0;
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Called by SDL on its audio thread with the device lock already held, so it takes none itself.
// The length comes in bytes: 1024 stereo frames are 4096 bytes, or 2048 samples.
void SdlAudio::Fill(void* self, std::uint8_t* stream, int bytes) {
  auto* audio = static_cast<SdlAudio*>(self);
  std::span<std::int16_t> out(reinterpret_cast<std::int16_t*>(stream),  // NOLINT: SDL's byte view
                              static_cast<std::size_t>(bytes) / sizeof(std::int16_t));
  MixVoices(audio->voices_, out, audio->scratch_);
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

bool SdlAudio::Playing(int channel) const {
  if (channel < 0 || channel >= kChannels) return false;
  const DeviceLock lock(device_);
  return voices_[static_cast<std::size_t>(channel)].Playing();
}

void SdlAudio::Unknown(const std::string& what, const std::string& name) {
  // insert reports whether the entry is new, so each missing name is warned about once and not on
  // every play.
  if (unknown_.insert(what + name).second) Log::Warning(what + " \"" + name + "\" is not in sounds.json");
}

// Returns the clip itself or a resampled copy cached by name and pitch. A voice keeps the pointer
// while it plays, so cached entries must stay in place.
const std::vector<std::int16_t>* SdlAudio::PitchedClip(const std::string& name, float pitch) {
  const std::vector<std::int16_t>& src = clips_.Get(name, false);  // an effect is short: made now if need be
  // Pitch is rounded to hundredths, which bounds the number of copies: 1.004 becomes 100 and uses
  // the original. Zero and negative pitches do too.
  const int key = static_cast<int>(std::lround(pitch * 100));
  if (key == 100 || key <= 0 || src.empty()) return &src;
  auto found = pitched_.find({name, key});
  if (found == pitched_.end()) {
    // Resampled: a higher pitch plays faster and shorter.
    const std::size_t frames = src.size();
    const float step = static_cast<float>(key) / 100.0F;
    // 1000 samples at pitch 1.25 become 800. Output sample 1 then reads position 1.25, three parts
    // of sample 1 to one part of sample 2.
    std::vector<std::int16_t> out(static_cast<std::size_t>(static_cast<float>(frames) / step));
    for (std::size_t i = 0; i < out.size(); ++i) {
      const float pos = static_cast<float>(i) * step;
      const auto i0 = std::min(static_cast<std::size_t>(pos), frames - 1);
      const std::size_t i1 = std::min(i0 + 1, frames - 1);
      const float t = pos - static_cast<float>(i0);
      out[i] = static_cast<std::int16_t>(std::lround(src[i0] * (1 - t) + src[i1] * t));
    }
    found = pitched_.emplace(std::make_pair(name, key), std::move(out)).first;
  }
  return &found->second;
}

void SdlAudio::Start(int channel, const std::vector<std::int16_t>* clip, bool loop) {
  const DeviceLock lock(device_);
  PlayingVoice& v = voices_[static_cast<std::size_t>(channel)];
  // Replaces the whole voice under the lock, dropping the old position and gain; callers follow
  // with ApplyVolume to make it audible.
  v = PlayingVoice{clip, 0, loop, 0};
}

void SdlAudio::Halt(int channel) {
  const DeviceLock lock(device_);
  voices_[static_cast<std::size_t>(channel)] = PlayingVoice{};
}

void SdlAudio::PlaySfx(const std::string& name, const std::string& group, float volume, float pitch) {
  // Checked before the device, so a wrong name is reported on a silent machine too.
  if (!HasSound(name)) {
    Unknown("sound", name);
    return;
  }
  if (!isOpen()) return;
  // Fetched before any lock is taken, so that making samples does not hold up the mixing thread.
  const std::vector<std::int16_t>* clip = PitchedClip(name, pitch);
  if (clip == nullptr || clip->empty()) return;
  int channel = -1;
  {
    const DeviceLock lock(device_);
    for (int c = 2; c < kChannels && channel < 0; ++c)
      if (!voices_[static_cast<std::size_t>(c)].Playing()) channel = c;
  }
  if (channel < 0) return;  // every effect voice busy: this one is dropped
  // Must be recorded before ApplyVolume, which does nothing for a channel without an entry.
  channels_[channel] = {group, volume};
  Start(channel, clip, false);
  ApplyVolume(channel);
}

void SdlAudio::PlayMusic(int channel, const std::string& name, float volume) {
  if (channel != 0 && channel != 1) return;
  if (!HasMusic(name)) {
    Unknown("music", name);
    StopMusic(channel);
    return;
  }
  // The old track stops at once, even if the new one still has to be made.
  if (isOpen()) Halt(channel);
  musicOn_[channel] = name;
  channels_[channel] = {"BGM", volume};
  musicWaiting_[channel] = false;
  // The name and volume are already stored, so MusicOn answers the same without a device.
  if (!isOpen()) return;
  if (const auto* samples = clips_.Ready(name, true)) {
    Start(channel, samples, true);
    ApplyVolume(channel);
  } else {
    // A track takes a while to make: it starts when the worker has it, the game goes on meanwhile.
    clips_.Hurry(name, true);
    musicWaiting_[channel] = true;
  }
}

void SdlAudio::SetMusicVolume(int channel, float volume) {
  if (channel != 0 && channel != 1) return;
  auto it = channels_.find(channel);
  if (it == channels_.end()) return;
  // Remembered even while the track is waiting; Tick applies it once the voice starts.
  it->second.volume = volume;
  ApplyVolume(channel);
}

void SdlAudio::StopMusic(int channel) {
  if (channel != 0 && channel != 1) return;
  musicOn_[channel].clear();
  musicWaiting_[channel] = false;
  channels_.erase(channel);
  if (isOpen()) Halt(channel);
}

void SdlAudio::ApplyVolume(int channel) {
  if (!isOpen()) return;
  const auto it = channels_.find(channel);
  if (it == channels_.end()) return;
  // The channel's volume times its group's gain: 0.5 in a group at 0.5 plays at 0.25. Worked out
  // before locking to keep the lock short.
  const float gain = std::clamp(it->second.volume * EffectiveGain(it->second.group), 0.0F, 1.0F);
  const DeviceLock lock(device_);
  voices_[static_cast<std::size_t>(channel)].gain = gain;
}

// Starts waiting music whose samples have arrived, then forgets finished effects and renews the
// gain of the other channels, so a changed group gain reaches sounds already playing. It has to be
// called regularly for either to happen.
void SdlAudio::Tick() {
  for (int channel = 0; channel < 2; ++channel) {
    if (!musicWaiting_[channel]) continue;
    const auto* samples = clips_.Ready(musicOn_[channel], true);
    if (samples == nullptr) continue;
    musicWaiting_[channel] = false;
    Start(channel, samples, true);
    ApplyVolume(channel);
  }
  for (auto it = channels_.begin(); it != channels_.end();) {
    if (isOpen() && it->first >= 2 && !Playing(it->first)) {
      // erase returns the next entry, so the loop must not advance again.
      it = channels_.erase(it);
      continue;
    }
    ApplyVolume(it->first);
    ++it;
  }
}

}  // namespace engine::sdl
