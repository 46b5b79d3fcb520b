#pragma once
// SoundBook: the recipes that every sound effect and music track is synthesised from at start,
// read from content/sounds.json.
//
//   { "sounds": { "click": { "gain": 0.5, "voices": [
//         { "wave": "square", "adsr": [0.001, 0.03, 0, 0.02], "sweep": 0.5,
//           "notes": [ { "note": "C6", "at": 0, "len": 0.03 } ] } ] } },
//     "music": { "normal": { "bpm": 96, "length": 32, "voices": [
//         { "wave": "triangle", "gain": 0.4, "step": 0.5, "seq": "C4 E4 G4 - | A4 . G4 E4" } ] } } }
//
// Sound effects count time in seconds, music in beats (bpm). A voice plays its notes (note name or
// "freq" in Hz) and/or a sequence: one token a step, "." a rest, "-" holds the previous note,
// "C4+E4" a chord, "|" is only for the eye. Waves: sine, square, triangle, saw, noise. adsr: attack,
// decay, sustain level, release (seconds). sweep: pitch ratio reached at a note's end. lowpass: Hz.
// Each sound is normalised so that its loudest sample is its gain; music loops without a seam.
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class ContentDocument;

enum class Wave { Sine, Square, Triangle, Saw, Noise };

struct Envelope {
  float attack = 0.005F;
  float decay = 0.05F;
  float sustain = 0.7F;
  float release = 0.05F;
};

struct NoteEvent {
  float frequency = 440;
  float at = 0;      // seconds, or beats for music
  float length = 0;  // the same unit
};

struct Voice {
  Wave wave = Wave::Sine;
  float gain = 1;
  Envelope envelope;
  float sweep = 1;
  float duty = 0.5F;      // square waves
  float lowpass = 0;      // Hz, 0 for none
  float vibrato = 0;      // depth, share of the frequency
  float vibratoRate = 5;  // Hz
  std::vector<NoteEvent> notes;
};

struct SoundRecipe {
  std::string name;
  bool music = false;
  float bpm = 0;      // music: beats a minute
  float gain = 0.8F;  // peak after normalising
  float length = 0;   // music loop length in beats; 0: up to the last note
  std::vector<Voice> voices;

  [[nodiscard]] float SecondsPerUnit() const { return music && bpm > 0 ? 60.0F / bpm : 1.0F; }
  // Length in seconds: the loop for music, up to the last release for a sound effect.
  [[nodiscard]] float DurationSeconds() const;
};

class SoundBook {
 public:
  // Throws std::runtime_error naming the file and the JSON path of the first fault.
  static SoundBook Load(const std::string& path);
  static SoundBook Parse(const std::string& jsonText, const std::string& fileLabel = "sounds.json");

  // The recipes of a document already read; its faults are raised the document's way.
  static SoundBook Read(const ContentDocument& doc);

  [[nodiscard]] const SoundRecipe* FindSound(const std::string& name) const;
  [[nodiscard]] const SoundRecipe* FindMusic(const std::string& name) const;
  [[nodiscard]] const std::map<std::string, SoundRecipe, std::less<>>& sounds() const { return sounds_; }
  [[nodiscard]] const std::map<std::string, SoundRecipe, std::less<>>& music() const { return music_; }

 private:
  std::map<std::string, SoundRecipe, std::less<>> sounds_;
  std::map<std::string, SoundRecipe, std::less<>> music_;
};

// "A4" = 440 Hz; sharps "F#3", flats "Bb2", octaves 0..9. Throws std::invalid_argument.
float NoteFrequency(std::string_view name);

// Mono samples in -1..1 at the given rate.
std::vector<float> Synthesize(const SoundRecipe& recipe, int sampleRate);

}  // namespace engine
