/*
 * Reads sound recipes from a JSON document and renders them to samples. Read walks the sections
 * and hands each recipe to RecipeAt, which builds its voices through VoiceAt; notes come from a
 * list, from a ParseSequence string or from both. Note times stay in the recipe's own unit until
 * SecondsPerUnit scales them in DurationSeconds and Synthesize, whereas envelope times are seconds
 * throughout. Synthesize adds the notes of all voices into one buffer, through Oscillator, a
 * low-pass filter and EnvelopeAt, and then scales the sum to the recipe's gain.
 */
#include "engine/audio/SoundBook.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <stdexcept>

#include "engine/json/ContentDocument.h"

namespace engine {
namespace {

using Json = JsonValue;

// No value is returned after r.Fail, so this relies on Fail not returning. A bad note name
// surfaces as a failure at its place in the document.
float FrequencyAt(const JsonReader& r, const Json& j, const std::string& where) {
  if (!j.is_string()) r.Fail(where, "expected a note name such as \"C4\"");
  try {
    return NoteFrequency(j.get<std::string>());
  } catch (const std::invalid_argument& e) {
    r.Fail(where, e.what());
  }
}

Wave WaveAt(const JsonReader& r, const Json& j, const std::string& where) {
  static const std::map<std::string, Wave> waves{{"sine", Wave::Sine},
                                                 {"square", Wave::Square},
                                                 {"triangle", Wave::Triangle},
                                                 {"saw", Wave::Saw},
                                                 {"noise", Wave::Noise}};
  if (!j.is_string() || !waves.contains(j.get<std::string>()))
    r.Fail(where, "expected one of sine, square, triangle, saw, noise");
  return waves.at(j.get<std::string>());
}

bool Space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

// A sequence: one token a step, tokens parted by white space.
void ParseSequence(const JsonReader& r, std::string_view seq, float step, Voice& v,
                   const std::string& where) {
  // Time runs in steps. With a step of 1, "C4+E4 - . G4" gives C4 and E4 at 0 with length 2, a
  // rest, and G4 at 3 with length 1.
  float t = 0;
  std::vector<std::size_t> held;  // notes started on the last sounding step
  for (std::size_t from = 0;;) {
    while (from < seq.size() && Space(seq[from])) ++from;
    if (from == seq.size()) break;
    std::size_t to = from;
    while (to < seq.size() && !Space(seq[to])) ++to;
    const std::string_view token = seq.substr(from, to - from);
    from = to;
    // A bar line is for the eye alone: it takes no time and leaves held notes as they are.
    if (token == "|") continue;
    if (token == "-") {
      if (held.empty()) r.Fail(where, "\"-\" holds nothing at step " + std::to_string(t / step));
      // A hold lengthens each note of the chord. held keeps indices, since push_back may move the
      // notes in memory.
      for (std::size_t i : held) v.notes[i].length += step;
    } else if (token == ".") {
      held.clear();
    } else {
      held.clear();
      std::size_t start = 0;
      // The bound includes the end so that a trailing plus, as in "C4+", yields an empty name,
      // which NoteFrequency refuses.
      while (start <= token.size()) {
        const std::size_t plus = std::min(token.find('+', start), token.size());
        const std::string_view name = token.substr(start, plus - start);
        try {
          v.notes.push_back({NoteFrequency(name), t, step});
        } catch (const std::invalid_argument& e) {
          r.Fail(where, e.what());
        }
        held.push_back(v.notes.size() - 1);
        start = plus + 1;
      }
    }
    t += step;
  }
}

Voice VoiceAt(const JsonReader& r, const Json& j, const std::string& where) {
  r.Object(j, where);
  Voice v;
  float step = -1;
  const Json* seq = nullptr;
  for (const auto& [key, value] : j.items()) {
    const std::string at = JsonReader::Child(where, key);
    if (key == "wave") {
      v.wave = WaveAt(r, value, at);
    } else if (key == "gain") {
      v.gain = r.Number(value, at, 0, 4);
    } else if (key == "adsr") {
      if (!value.is_array() || value.size() != 4) r.Fail(at, "expected [attack, decay, sustain, release]");
      auto part = [&r, &adsr = value, &at](std::size_t i, float hi) {
        return r.Number(adsr[i], JsonReader::Child(at, i), 0, hi);
      };
      // Attack, decay and release are seconds up to 10; sustain is a level from 0 to 1.
      v.envelope = {part(0, 10), part(1, 10), part(2, 1), part(3, 10)};
    } else if (key == "sweep") {
      v.sweep = r.Number(value, at, 0.01F, 100);
    } else if (key == "duty") {
      v.duty = r.Number(value, at, 0.05F, 0.95F);
    } else if (key == "lowpass") {
      v.lowpass = r.Number(value, at, 0, 20000);
    } else if (key == "vibrato") {
      v.vibrato = r.Number(value, at, 0, 0.5F);
    } else if (key == "vibratoRate") {
      v.vibratoRate = r.Number(value, at, 0, 50);
    } else if (key == "step") {
      step = r.Number(value, at, 0.001F, 64);
    } else if (key == "seq") {
      if (!value.is_string()) r.Fail(at, "expected a sequence of notes");
      // Parsed after the loop, because the step may be read after the sequence.
      seq = &value;
    } else if (key == "notes") {
      if (!value.is_array()) r.Fail(at, "expected an array of notes");
      for (std::size_t i = 0; i < value.size(); ++i) {
        const Json& n = value[i];
        const std::string nat = JsonReader::Child(at, i);
        if (!n.is_object()) r.Fail(nat, "expected { \"note\" or \"freq\", \"at\", \"len\" }");
        r.Keys(n, nat, {"note", "freq", "at", "len"});
        NoteEvent e;
        if (const Json* note = r.Find(n, nat, "note")) {
          e.frequency = FrequencyAt(r, *note, JsonReader::Child(nat, "note"));
        } else if (const Json* freq = r.Find(n, nat, "freq")) {
          e.frequency = r.Number(*freq, JsonReader::Child(nat, "freq"), 1, 22000);
        } else if (v.wave != Wave::Noise) {
          r.Fail(nat, "needs \"note\" or \"freq\"");
        }
        const Json* start = r.Find(n, nat, "at");
        e.at = start != nullptr ? r.Number(*start, JsonReader::Child(nat, "at"), 0, 3600) : 0;
        e.length = r.Number(r.Member(n, nat, "len"), JsonReader::Child(nat, "len"), 0.0001F, 3600);
        v.notes.push_back(e);
      }
    } else {
      r.Fail(at, "unknown key");
    }
  }
  if (seq != nullptr) {
    // step is still -1 when the key was absent; a given one is at least 0.001.
    if (step <= 0) r.Fail(JsonReader::Child(where, "step"), "a sequence needs a step");
    ParseSequence(r, seq->str(), step, v, JsonReader::Child(where, "seq"));
  }
  if (v.notes.empty()) r.Fail(where, "plays no note");
  return v;
}

SoundRecipe RecipeAt(const JsonReader& r, const std::string& name, const Json& j, const std::string& where,
                     bool music) {
  r.Object(j, where);
  SoundRecipe recipe;
  recipe.name = name;
  recipe.music = music;
  for (const auto& [key, value] : j.items()) {
    const std::string at = JsonReader::Child(where, key);
    if (key == "gain") {
      recipe.gain = r.Number(value, at, 0, 1);
    } else if (key == "bpm" && music) {
      recipe.bpm = r.Number(value, at, 20, 400);
    } else if (key == "length" && music) {
      recipe.length = r.Number(value, at, 0.25F, 4096);
    } else if (key == "voices") {
      if (!value.is_array() || value.empty()) r.Fail(at, "expected an array of voices");
      for (std::size_t i = 0; i < value.size(); ++i)
        recipe.voices.push_back(VoiceAt(r, value[i], JsonReader::Child(at, i)));
    } else if (key == "note") {
      // free text for the composers
    } else {
      r.Fail(at, "unknown key");
    }
  }
  if (recipe.voices.empty()) r.Fail(JsonReader::Child(where, "voices"), "missing");
  if (music && recipe.bpm <= 0) r.Fail(JsonReader::Child(where, "bpm"), "music needs a tempo");
  // Checked last, as the duration depends on the notes and on the length of a unit. It also bounds
  // the buffer that Synthesize allocates.
  if (recipe.DurationSeconds() > 120) r.Fail(where, "longer than two minutes");
  return recipe;
}

float EnvelopeAt(const Envelope& e, float t, float noteLength) {
  if (t < 0) return 0;
  auto held = [&](float u) {
    if (u < e.attack) return e.attack > 0 ? u / e.attack : 1.0F;
    const float d = u - e.attack;
    if (d < e.decay) return 1 - (1 - e.sustain) * (d / e.decay);
    return e.sustain;
  };
  if (t < noteLength) return held(t);
  if (e.release <= 0) return 0;
  const float r = (t - noteLength) / e.release;
  return r >= 1 ? 0 : held(noteLength) * (1 - r);
}

// A small deterministic noise source, so that every start makes the same sounds.
struct Noise {
  // Must not be 0: shifts and xors would keep it at 0, and Next would return -1 forever.
  std::uint32_t state = 0x2545F491U;
  float Next() {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return static_cast<float>(state) / 2147483648.0F - 1.0F;
  }
};

float Oscillator(Wave w, double phase, float duty, Noise& noise) {
  // phase counts cycles, not radians, and its fraction picks the point in the wave. The triangle
  // rises from -1 at 0 to 1 at 0.5 and falls back.
  const double p = phase - std::floor(phase);
  switch (w) {
    case Wave::Sine:
      return static_cast<float>(std::sin(2 * std::numbers::pi * p));
    case Wave::Square:
      return p < duty ? 1.0F : -1.0F;
    case Wave::Triangle:
      return static_cast<float>(p < 0.5 ? 4 * p - 1 : 3 - 4 * p);
    case Wave::Saw:
      return static_cast<float>(2 * p - 1);
    case Wave::Noise:
      return noise.Next();
  }
  return 0;
}

}  // namespace

// Counts semitones with C4 as 60 and A4 as 69, then doubles 440 Hz for every 12 above A4. C4 gives
// 440 x 2^(-9/12), about 261.6 Hz. The octave is a single digit, and only capital letters are
// taken.
float NoteFrequency(std::string_view name) {
  static constexpr int kSemitones[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G from C
  if (name.size() < 2 || name.size() > 3)
    throw std::invalid_argument("\"" + std::string(name) + "\" is not a note");
  const char letter = name[0];
  if (letter < 'A' || letter > 'G')
    throw std::invalid_argument("\"" + std::string(name) + "\" is not a note");
  int semitone = kSemitones[letter - 'A'];
  std::size_t i = 1;
  if (name.size() == 3) {
    if (name[1] == '#') {
      ++semitone;
    } else if (name[1] == 'b') {
      // May go to -1: Cb4 becomes 59, the same as B3, as octaves start at C.
      --semitone;
    } else {
      throw std::invalid_argument("\"" + std::string(name) + "\" is not a note");
    }
    i = 2;
  }
  if (name[i] < '0' || name[i] > '9')
    throw std::invalid_argument("\"" + std::string(name) + "\" is not a note");
  const int octave = name[i] - '0';
  const int midi = (octave + 1) * 12 + semitone;
  return 440.0F * std::pow(2.0F, static_cast<float>(midi - 69) / 12.0F);
}

float SoundRecipe::DurationSeconds() const {
  const float unit = SecondsPerUnit();
  if (music && length > 0) return length * unit;
  float end = 0;
  for (const Voice& v : voices)
    for (const NoteEvent& n : v.notes) {
      const float noteEnd = (n.at + n.length) * unit;
      // A loop's release is left out of its length, since Synthesize wraps that tail over the
      // start; an effect needs room for it.
      end = std::max(end, music ? noteEnd : noteEnd + v.envelope.release);
    }
  return end;
}

std::vector<float> Synthesize(const SoundRecipe& recipe, int sampleRate) {
  const float rate = static_cast<float>(sampleRate);
  const float unit = recipe.SecondsPerUnit();
  // At least one sample, so that the modulo below never divides by 0.
  const std::size_t total =
      std::max<std::size_t>(1, static_cast<std::size_t>(std::ceil(recipe.DurationSeconds() * rate)));
  std::vector<float> out(total, 0.0F);
  Noise noise;
  for (const Voice& v : recipe.voices) {
    // Share of the gap to the raw wave that the filter closes per sample; 1 lets the wave through
    // unchanged.
    const float alpha = v.lowpass > 0 ? 1 - std::exp(-2 * std::numbers::pi_v<float> * v.lowpass / rate) : 1;
    for (const NoteEvent& n : v.notes) {
      const float length = n.length * unit;
      const auto first = static_cast<std::size_t>(std::lround(n.at * unit * rate));
      const auto count = static_cast<std::size_t>(std::ceil((length + v.envelope.release) * rate));
      // Phase and filter start afresh for each note, while noise runs on across all of them.
      double phase = 0;
      float filtered = 0;
      for (std::size_t s = 0; s < count; ++s) {
        const float t = static_cast<float>(s) / rate;
        const float progress = length > 0 ? std::min(t / length, 1.0F) : 1.0F;
        // The sweep is the pitch ratio reached at the note's end and kept during the release: with
        // 4, the pitch has doubled halfway.
        float f = n.frequency * std::pow(v.sweep, progress);
        if (v.vibrato > 0) f *= 1 + v.vibrato * std::sin(2 * std::numbers::pi_v<float> * v.vibratoRate * t);
        // Summed rather than computed from t, so that a changing pitch bends the wave without
        // breaks.
        phase += f / rate;
        const float raw = Oscillator(v.wave, phase, v.duty, noise);
        filtered += alpha * (raw - filtered);
        const float sample = filtered * EnvelopeAt(v.envelope, t, length) * v.gain;
        std::size_t index = first + s;
        if (index >= total) {
          if (!recipe.music) break;
          index %= total;  // a loop's tail sounds over its start
        }
        out[index] += sample;
      }
    }
  }
  // The loudest sample ends at recipe.gain, so voice gains only set the balance between voices. A
  // peak of 2.5 with gain 0.5 gives k = 0.2; a silent buffer is left alone.
  float peak = 0;
  for (float s : out) peak = std::max(peak, std::abs(s));
  if (peak > 0) {
    const float k = recipe.gain / peak;
    for (float& s : out) s *= k;
  }
  return out;
}

SoundBook SoundBook::Load(const std::string& path) { return Read(ContentDocument::FromFile(path)); }

SoundBook SoundBook::Parse(const std::string& jsonText, const std::string& fileLabel) {
  return Read(ContentDocument::FromText(jsonText, fileLabel));
}

SoundBook SoundBook::Read(const ContentDocument& doc) {
  SoundBook book;
  for (const auto& [key, value] : doc.Object(doc.root(), "").items()) {
    const std::string at = JsonReader::Child("", key);
    const bool music = key == "music";
    if (key != "sounds" && !music) doc.Fail(at, "unknown key");
    // Sounds and music have separate tables, so one name can stand in both.
    auto& table = music ? book.music_ : book.sounds_;
    for (const auto& [name, recipe] : doc.Object(value, at).items())
      table.emplace(name, RecipeAt(doc, std::string(name), recipe, JsonReader::Child(at, name), music));
  }
  return book;
}

const SoundRecipe* SoundBook::FindSound(const std::string& name) const {
  const auto it = sounds_.find(name);
  return it == sounds_.end() ? nullptr : &it->second;
}

const SoundRecipe* SoundBook::FindMusic(const std::string& name) const {
  const auto it = music_.find(name);
  return it == music_.end() ? nullptr : &it->second;
}

}  // namespace engine
