#pragma once
// SoundManager: the game's sound effects and background music by name. What each name sounds like
// is authored (content/audio.json: a volume factor per sound, the music tracks).
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/state/OrderedMap.h"

namespace brew {

// One music track: the clip that plays and the track's own volume.
struct BGMTrack {
  std::string clip;
  float volume = 1;
  bool operator==(const BGMTrack&) const = default;
};

// The authored sound tables.
struct AudioTable {
  OrderedMap<std::string, float> audios;   // volume factor per sound name
  OrderedMap<std::string, BGMTrack> bgms;  // the music tracks by name
};

// Reads and validates folder/audio.json; a fault throws ContentError naming the file and the JSON path.
// The tracks "normal", "mystic", "halloween" and "christmas" are required.
AudioTable LoadAudioTable(const std::string& folder);

class SoundManager : public engine::Component {
 public:
  static inline engine::Ref<SoundManager> Ins;

  // Volume factor per sound name; a name without an entry has factor 1.
  OrderedMap<std::string, float> audios;
  OrderedMap<std::string, BGMTrack> bgms;

  // Plays the sound effect once on the "SFX" group at its factor times vol, pitch 1.
  void PlaySFX(const std::string& sfxName, float vol = 1);
  // Switches the music to the named track at the track's volume times vol, with a 1 s cross-fade.
  // A name that is not a track is logged and the music goes on.
  void PlayBGM(const std::string& bgmName, float vol = 1);

  // Takes the given tables (a scene built with content already loaded); the creation step then
  // loads nothing.
  void Assign(AudioTable table);

 protected:
  // Registers Ins; loads content/audio.json unless tables were assigned (a fault throws ContentError).
  void Awake() override;

 private:
  bool loaded_ = false;
};

}  // namespace brew
