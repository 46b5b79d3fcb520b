/*
 * Keeps two music channels and moves their volumes in step, sending each change to the backend.
 * PlayMusic and StopMusic set where a channel's volume starts and where it should end; StartFade
 * then opens the fade, Step moves it on at each Tick, and FinishFade lands the volumes on their
 * targets and frees the channels that faded out. A fade of no length goes straight from StartFade
 * to FinishFade, without waiting for a tick.
 */
#include "engine/audio/AudioManager.h"

#include "engine/core/Math.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

namespace engine {

AudioManager& AudioManager::Instance() {
  static AudioManager manager;
  SceneManager::AddService(&manager);
  return manager;
}

AudioManager::AudioManager() : backend_(std::make_unique<NullAudioBackend>()) {
  backend_->AttachMixer(&mixer_);
}

void AudioManager::SetBackend(std::unique_ptr<AudioBackend> backend) {
  // The channels stop through the old backend, so this has to come before backend_ is replaced.
  for (int i = 0; i < kChannels; ++i) Stop(i);
  fading_ = false;
  stopped_ = true;
  backend_ = backend ? std::move(backend) : std::make_unique<NullAudioBackend>();
  backend_->AttachMixer(&mixer_);
}

void AudioManager::Reset() {
  SetBackend(nullptr);
  current_ = 0;
  stopped_ = true;
  fadeSeconds_ = fadeElapsed_ = 0;
  // Assigned in place: the backend holds the address of mixer_, which stays the same.
  mixer_ = AudioMixer();
}

void AudioManager::PlaySFX(const std::string& name, float volume, float pitch, const std::string& group) {
  backend_->PlaySfx(name, group, volume, pitch);
}

void AudioManager::Stop(int index) {
  MusicChannel& ch = channels_[static_cast<std::size_t>(index)];
  if (ch.playing()) backend_->StopMusic(index);
  ch = MusicChannel{};
}

const std::string& AudioManager::CurrentMusic() const {
  static const std::string kNone;
  return stopped_ ? kNone : channels_[static_cast<std::size_t>(current_)].track;
}

void AudioManager::PlayMusic(const std::string& name, float volume, float crossFadeSeconds) {
  if (name.empty()) {
    StopMusic(crossFadeSeconds);
    return;
  }
  stopped_ = false;
  // A new fade starts from the volumes reached so far, so cutting into a running fade makes no
  // jump.
  for (auto& ch : channels_) ch.from = ch.volume;
  MusicChannel& cur = channels_[static_cast<std::size_t>(current_)];
  // name is not empty here, so a silent channel never matches.
  if (cur.track == name) {
    // The same track: no restart; it moves to the new volume (a fade-out of it turns back).
    cur.target = volume;
    StartFade(crossFadeSeconds);
    return;
  }
  const int next = 1 - current_;
  Stop(next);  // a track still fading out from an earlier switch ends now
  MusicChannel& in = channels_[static_cast<std::size_t>(next)];
  in.track = name;
  in.volume = in.from = crossFadeSeconds > 0 ? 0.0F : volume;
  in.target = volume;
  channels_[static_cast<std::size_t>(current_)].target = 0;
  backend_->PlayMusic(next, name, in.volume);
  current_ = next;
  StartFade(crossFadeSeconds);
}

void AudioManager::StopMusic(float fadeSeconds) {
  stopped_ = true;
  for (auto& ch : channels_) {
    ch.from = ch.volume;
    ch.target = 0;
  }
  StartFade(fadeSeconds);
}

void AudioManager::StartFade(float seconds) {
  fadeElapsed_ = 0;
  fadeSeconds_ = seconds;
  fading_ = true;
  // Written as a negation so that NaN also ends the fade at once.
  if (!(seconds > 0)) FinishFade();
}

void AudioManager::FinishFade() {
  fading_ = false;
  for (int i = 0; i < kChannels; ++i) {
    MusicChannel& ch = channels_[static_cast<std::size_t>(i)];
    if (!ch.playing()) continue;
    if (ch.volume != ch.target) {
      ch.volume = ch.target;
      backend_->SetMusicVolume(i, ch.volume);
    }
    ch.from = ch.volume;
    // A faded-out track stops; the current one stays even at volume 0 unless the music was stopped.
    if (ch.target <= 0 && (i != current_ || stopped_)) Stop(i);
  }
}

void AudioManager::Step(float realSeconds) {
  if (!fading_) return;
  if (realSeconds > 0) fadeElapsed_ += realSeconds;
  if (fadeElapsed_ >= fadeSeconds_) {
    FinishFade();
    return;
  }
  // fadeSeconds_ is above 0 here, since StartFade finishes any other fade itself. In a 2 s fade
  // from 0.8 to 0, 0.5 s gives t = 0.25 and a volume of 0.6.
  const float t = Clamp01(fadeElapsed_ / fadeSeconds_);
  for (int i = 0; i < kChannels; ++i) {
    MusicChannel& ch = channels_[static_cast<std::size_t>(i)];
    if (!ch.playing()) continue;
    const float v = Lerp(ch.from, ch.target, t);
    if (v != ch.volume) {
      ch.volume = v;
      backend_->SetMusicVolume(i, v);
    }
  }
}

void AudioManager::Tick() { Step(Time::unscaledDeltaTime); }

}  // namespace engine
