/*
 * Loads the authored sound tables and plays sounds and music from them by name. Loading checks
 * every volume and the required tracks up front, so a fault in the content shows at creation and
 * not when a track is first wanted. Playing multiplies the authored volume by the caller's and
 * hands the result to the engine's audio manager.
 */
#include "game/simulation/services/SoundManager.h"

#include <nlohmann/json.hpp>

#include "engine/audio/AudioManager.h"
#include "engine/core/Log.h"
#include "game/state/ContentFile.h"

namespace brew {

namespace {
// Mixer group 0: the sound effects' group.
constexpr const char* kSfxGroup = "SFX";
constexpr float kCrossFadeSeconds = 1;
}  // namespace

AudioTable LoadAudioTable(const std::string& folder) {
  const ContentFile f(folder, "audio.json");
  f.Keys(f.root, "", {"audios", "bgms"});
  AudioTable t;
  for (const auto& [name, value] : f.Object(f.Member(f.root, "", "audios"), "/audios").items()) {
    const std::string path = ContentFile::Child("/audios", name);
    const float factor = f.Number(value, path);
    // Both ends are allowed: 0 mutes a sound and 1 leaves it at full volume.
    if (factor < 0 || factor > 1) f.Fail(path, "a volume factor goes from 0 to 1");
    t.audios.Set(std::string(name), factor);
  }
  for (const auto& [name, value] : f.Object(f.Member(f.root, "", "bgms"), "/bgms").items()) {
    const std::string path = ContentFile::Child("/bgms", name);
    f.Keys(value, path, {"clip", "volume"});
    BGMTrack track;
    track.clip = f.String(f.Member(value, path, "clip"), ContentFile::Child(path, "clip"));
    if (track.clip.empty()) f.Fail(ContentFile::Child(path, "clip"), "a track needs a clip");
    // The volume is optional; a track without one keeps the default of 1.
    if (value.contains("volume")) {
      track.volume = f.Number(value["volume"], ContentFile::Child(path, "volume"));
      if (track.volume < 0 || track.volume > 1)
        f.Fail(ContentFile::Child(path, "volume"), "a volume goes from 0 to 1");
    }
    t.bgms.Set(std::string(name), track);
  }
  for (const char* required : {"normal", "mystic", "halloween", "christmas"})
    if (!t.bgms.ContainsKey(required)) f.Fail("/bgms", std::string("missing track \"") + required + "\"");
  return t;
}

// Also marks the tables as loaded, so calling this before Awake keeps the content file from being
// read.
void SoundManager::Assign(AudioTable table) {
  audios = std::move(table.audios);
  bgms = std::move(table.bgms);
  loaded_ = true;
}

void SoundManager::Awake() {
  Ins = this;
  if (!loaded_) Assign(LoadAudioTable(ContentFolder()));
}

void SoundManager::PlaySFX(const std::string& sfxName, float vol) {
  const float* factor = audios.Find(sfxName);
  // A sound with a factor of 0.5 played at vol 0.8 comes out at 0.4. A sound missing from the
  // table is still played, at vol alone.
  engine::AudioManager::Instance().PlaySFX(sfxName, (factor != nullptr ? *factor : 1.0F) * vol, 1, kSfxGroup);
}

void SoundManager::PlayBGM(const std::string& bgmName, float vol) {
  const BGMTrack* track = bgms.Find(bgmName);
  // Unlike a sound effect, an unlisted track cannot be played, since its clip is known only from
  // the table.
  if (track == nullptr) {
    engine::Log::Error("SoundManager: no music track \"" + bgmName + "\"");
    return;
  }
  engine::AudioManager::Instance().PlayMusic(track->clip, track->volume * vol, kCrossFadeSeconds);
}

}  // namespace brew
