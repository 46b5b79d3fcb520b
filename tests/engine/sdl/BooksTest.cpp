// Reading the sprite and sound tables: faults name the file and the JSON path.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/audio/SoundBook.h"
#include "engine/sdl/SpriteBook.h"

namespace {

using engine::SoundBook;
using engine::sdl::SpriteBook;

// Runs a load and hands back the text of its fault. A load that throws nothing gives a text that
// holds none of the expected parts, so its case fails. Just std::runtime_error is caught; another
// type, such as the std::invalid_argument of the small parsers, passes through and fails the test,
// which means Parse has to report those as faults of its own.
std::string FaultOf(const std::function<void()>& load) {
  try {
    load();
  } catch (const std::runtime_error& e) {
    return e.what();
  }
  return "";
}

TEST(SpriteBook, ReadsEmojiShapesAndSizes) {
  const SpriteBook book = SpriteBook::Parse(R"({"sprites": {
      "witch": {"emoji": "1F9D9 200D 2640 FE0F", "size": [1.2, 1.5]},
      "panel": {"shape": {"kind": "roundrect", "fill": "#F4E4C880", "outline": "#7A5230", "radius": 0.1}},
      "badge": {"shape": {"kind": "circle"}, "emoji": "U+1FA99", "emojiScale": 0.5}}})");
  ASSERT_EQ(book.size(), 3U);
  const auto* witch = book.Find("witch");
  ASSERT_NE(witch, nullptr);
  // The code points, parted by spaces in the table, join into one UTF-8 string: four bytes for the
  // first and three for each of the others.
  EXPECT_EQ(witch->emoji, "\xF0\x9F\xA7\x99\xE2\x80\x8D\xE2\x99\x80\xEF\xB8\x8F");
  EXPECT_EQ(witch->size, (engine::Vector2{1.2F, 1.5F}));
  const auto* panel = book.Find("panel");
  EXPECT_EQ(panel->shape.kind, engine::sdl::ShapeKind::RoundRect);
  // The last two of eight digits are alpha, here 80 in hexadecimal or 128 of 255. The outline has
  // six digits, and its red is the first pair.
  EXPECT_NEAR(panel->shape.fill.a, 128.0F / 255, 1e-6);
  EXPECT_NEAR(panel->shape.outline.r, 0x7A / 255.0F, 1e-6);
  EXPECT_GT(panel->shape.outlineWidth, 0);  // an outline colour alone gets a default width
  EXPECT_FLOAT_EQ(panel->shape.radius, 0.1F);
  // This entry also has the "U+" spelling of a code point, which must parse like the bare digits,
  // and a shape together with an emoji.
  EXPECT_FLOAT_EQ(book.Find("badge")->emojiScale, 0.5F);
  // An unknown name is not a fault: Find answers null, and callers have to check for it.
  EXPECT_EQ(book.Find("nothing"), nullptr);
}

TEST(SpriteBook, ReadsLayersInOrderWithTheirBoxesAndGradients) {
  // A box is x, y, width and height in fractions of the drawn box. The first layer ends at 0.6 +
  // 0.4 = 1, so reaching the edge exactly is allowed.
  const SpriteBook book = SpriteBook::Parse(R"({"sprites": {"table": {"size": [1.6, 1.1], "layers": [
      {"kind": "rect", "box": [0.1, 0.6, 0.1, 0.4], "fill": "#5E3D20"},
      {"kind": "roundrect", "box": [0, 0, 1, 0.6], "fill": "#B07B4A", "fillBottom": "#9C6B3E80",
       "outline": "#5E3D20", "outlineWidth": 0.03, "radius": 0.08}]}}})");
  const auto* table = book.Find("table");
  ASSERT_NE(table, nullptr);
  EXPECT_TRUE(table->HasShapes());
  // Layers are kept apart from the single shape, which stays None. HasShapes has to look at both,
  // or a sprite made of layers alone would seem to have nothing to draw.
  EXPECT_EQ(table->shape.kind, engine::sdl::ShapeKind::None);
  ASSERT_EQ(table->layers.size(), 2U);
  const auto& leg = table->layers[0];
  EXPECT_EQ(leg.shape.kind, engine::sdl::ShapeKind::Rect);
  EXPECT_FLOAT_EQ(leg.x, 0.1F);
  EXPECT_FLOAT_EQ(leg.y, 0.6F);
  EXPECT_FLOAT_EQ(leg.width, 0.1F);
  EXPECT_FLOAT_EQ(leg.height, 0.4F);
  // Only a fillBottom makes a gradient; the first layer has just a fill.
  EXPECT_FALSE(leg.shape.gradient);
  const auto& top = table->layers[1];
  EXPECT_EQ(top.shape.kind, engine::sdl::ShapeKind::RoundRect);
  EXPECT_TRUE(top.shape.gradient);
  EXPECT_NEAR(top.shape.fillBottom.a, 128.0F / 255, 1e-6);
  EXPECT_FLOAT_EQ(top.shape.outlineWidth, 0.03F);
}

TEST(SpriteBook, FaultsNameTheFileAndThePath) {
  struct Case {
    const char* json;
    // A part of the message, not the whole. Most cases leave out the file's name, which the first
    // and last ones check.
    const char* expected;
  };
  // Several cases sit just past a limit. D800 is hexadecimal but a surrogate, and 110000 is one
  // above the highest code point, 10FFFF. A layer at x 0.5 with width 0.6 ends at 1.1, outside the
  // box, though each number is in range by itself. Indices in paths count from 0, so a fault in
  // the second layer is under layers/1. For text that is not complete JSON only the file's name is
  // checked.
  const Case cases[] = {
      {R"({"sprites": {"a": {"emoji": "ZZZ"}}})",
       "art.json: /sprites/a/emoji: \"ZZZ\" is not a hexadecimal code point"},
      {R"({"sprites": {"a": {"emoji": "D800"}}})", "/sprites/a/emoji: \"D800\" is not a valid code point"},
      {R"({"sprites": {"a": {"emoji": "110000"}}})",
       "/sprites/a/emoji: \"110000\" is not a valid code point"},
      {R"({"sprites": {"a": {"emoji": ""}}})", "/sprites/a/emoji: no code points"},
      {R"({"sprites": {"a": {}}})", "/sprites/a: needs an emoji, a shape or both"},
      {R"({"sprites": {"a": {"shape": {"kind": "star"}}}})", "/sprites/a/shape/kind: expected one of"},
      {R"({"sprites": {"a": {"shape": {"kind": "rect", "fill": "red"}}}})",
       "/sprites/a/shape/fill: \"red\" is not a colour"},
      {R"({"sprites": {"a": {"shape": {"kind": "rect", "radius": 0.7}}}})",
       "/sprites/a/shape/radius: a corner radius is at most 0.5"},
      {R"({"sprites": {"a": {"shape": {"kind": "rect", "outlineWidth": 2}}}})",
       "/sprites/a/shape/outlineWidth: expected a number from 0 to 1"},
      {R"({"sprites": {"a": {"emoji": "2B50", "size": [1]}}})", "/sprites/a/size: expected [width, height]"},
      {R"({"sprites": {"a": {"emoji": "2B50", "size": [1, 0]}}})", "/sprites/a/size: a size must be above 0"},
      {R"({"sprites": {"a": {"emoji": "2B50", "colour": 1}}})", "/sprites/a/colour: unknown key"},
      {R"({"sprites": []})", "/sprites: expected an object of sprites"},
      {R"({"sprites": {"a": {"layers": []}}})", "/sprites/a/layers: expected a non-empty array of shapes"},
      {R"({"sprites": {"a": {"layers": [{"kind": "rect"}]}}})",
       "/sprites/a/layers/0/box: expected [x, y, width, height] in fractions of the drawn box"},
      {R"({"sprites": {"a": {"layers": [{"kind": "rect", "box": [0, 0, 1, 1]}, {"kind": "oval", "box": [0, 0, 1, 1]}]}}})",
       "/sprites/a/layers/1/kind: expected one of"},
      {R"({"sprites": {"a": {"layers": [{"kind": "rect", "box": [0.5, 0, 0.6, 1]}]}}})",
       "/sprites/a/layers/0/box: a layer must lie inside the drawn box"},
      {R"({"sprites": {"a": {"layers": [{"kind": "rect", "box": [0, 0, 0, 1]}]}}})",
       "/sprites/a/layers/0/box: a layer's width and height must be above 0"},
      {R"({"sprites": {"a": {"layers": [{"kind": "rect", "box": [0, 0, 1, 1], "fillBottom": "#12"}]}}})",
       "/sprites/a/layers/0/fillBottom: \"#12\" is not a colour"},
      {R"({"sprites": {)", "art.json: "},
  };
  for (const Case& c : cases) {
    const std::string fault = FaultOf([&] { (void)SpriteBook::Parse(c.json, "art.json"); });
    EXPECT_NE(fault.find(c.expected), std::string::npos) << c.json << "\n  gave: " << fault;
  }
}

TEST(SpriteBook, ColoursAndCodePoints) {
  const engine::Color c = engine::sdl::ParseColor("#FF800040");
  EXPECT_FLOAT_EQ(c.r, 1);
  EXPECT_NEAR(c.g, 128.0F / 255, 1e-6);
  EXPECT_FLOAT_EQ(c.b, 0);
  EXPECT_NEAR(c.a, 64.0F / 255, 1e-6);
  // Too few digits, no hash sign, letters that are not hexadecimal, and seven digits, which fit
  // neither the form with alpha nor the one without.
  for (const char* bad : {"#FFF", "FF8000", "#GG0000", "#FF80004"})
    EXPECT_THROW(engine::sdl::ParseColor(bad), std::invalid_argument) << bad;
  // One code point for each UTF-8 length, from one byte to four.
  EXPECT_EQ(engine::sdl::CodePointsToUtf8("41 E9 20AC 1F600"), "A\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80");
}

TEST(SoundBook, NotesAndSequences) {
  // A4 is the tuning point and an octave doubles the frequency. C4 is nine semitones lower: 440 *
  // 2^(-9/12) = 261.626. A sharp and the flat of the note above it are the same pitch.
  EXPECT_NEAR(engine::NoteFrequency("A4"), 440, 1e-3);
  EXPECT_NEAR(engine::NoteFrequency("A5"), 880, 1e-3);
  EXPECT_NEAR(engine::NoteFrequency("C4"), 261.626, 1e-2);
  EXPECT_NEAR(engine::NoteFrequency("F#3"), engine::NoteFrequency("Gb3"), 1e-3);
  // In order: no such letter, no octave, an accidental but no octave, an unknown accidental, a
  // small letter, and an octave of two digits.
  for (const char* bad : {"H4", "A", "A#", "Ax4", "a4", "C#10"})
    EXPECT_THROW(engine::NoteFrequency(bad), std::invalid_argument) << bad;

  // In a sequence a note fills one step, "-" holds it for another, "." rests, "+" joins notes into
  // a chord and "|" takes no time.
  const SoundBook book = SoundBook::Parse(R"({"music": {"t": {"bpm": 120, "voices": [
      {"wave": "square", "step": 0.5, "seq": "C4 - - . E4+G4 | . A4 -"}]}}})");
  const auto* t = book.FindMusic("t");
  ASSERT_NE(t, nullptr);
  const auto& notes = t->voices[0].notes;
  // The chord counts as two notes that start together. C4 fills steps 0 to 2 and the rest step 3,
  // so the chord starts at 4 * 0.5 = 2 beats; after one more rest A4 starts at 3 and is held to 4.
  ASSERT_EQ(notes.size(), 4U);
  EXPECT_FLOAT_EQ(notes[0].length, 1.5F);  // held over two steps
  EXPECT_FLOAT_EQ(notes[1].at, 2.0F);      // the chord after the rest
  EXPECT_FLOAT_EQ(notes[2].at, 2.0F);
  EXPECT_FLOAT_EQ(notes[3].at, 3.0F);
  EXPECT_FLOAT_EQ(notes[3].length, 1.0F);
  // Music counts in beats: 8 steps of half a beat at 120 bpm is 2 s.
  EXPECT_FLOAT_EQ(t->DurationSeconds(), 2.0F);
}

// A sequence's steps are parted by any run of white space, before, between and after them: each spelling
// plays what single spaces play.
TEST(SoundBook, ASequencesStepsArePartedByAnyWhiteSpace) {
  // Pastes the sequence into the JSON as it stands, so its backslash escapes are read by the JSON
  // parser. A raw tab or line end inside a JSON string would be refused before the sequence was
  // looked at.
  const auto notesOf = [](const std::string& seq) {
    const SoundBook book = SoundBook::Parse(
        R"({"music": {"t": {"bpm": 120, "voices": [{"wave": "square", "step": 0.5, "seq": ")" + seq +
        R"("}]}}})");
    std::vector<std::array<float, 3>> out;
    // Frequency, start and length are what is heard of a note, so equal triples mean the same
    // tune. Exact comparison is fair because both sides go through the same arithmetic.
    for (const auto& n : book.FindMusic("t")->voices[0].notes) out.push_back({n.frequency, n.at, n.length});
    return out;
  };
  const auto want = notesOf("C4 - - . E4+G4 | . A4 -");
  // Guards the comparisons below: if the reference came out with no notes, spellings that also
  // gave none would pass.
  ASSERT_EQ(want.size(), 4U);
  // Written as JSON escapes: the sequence holds tabs, line ends, form feeds and vertical tabs.
  for (const std::string seq : {R"(  C4 - - . E4+G4 | . A4 -  )", R"(C4\t-\n-\r\n.   E4+G4\f|\u000b. A4 -)",
                                R"(\nC4 -\t\t- . E4+G4 | .\tA4 -\n)"}) {
    SCOPED_TRACE(seq);
    EXPECT_EQ(notesOf(seq), want);
  }
}

TEST(SoundBook, FaultsNameTheFileAndThePath) {
  struct Case {
    const char* json;
    const char* expected;
  };
  // The cases cover values and structure alike. The adsr path ends in 2, the third value, as
  // indices count from 0. A hold needs a note before it, so a sequence cannot open with "-". A
  // tempo is required for music and refused for a sound, and a misspelt top-level key is a fault,
  // so that a whole table cannot be skipped unnoticed.
  const Case cases[] = {
      {R"({"sounds": {"a": {"voices": [{"wave": "sine", "notes": [{"note": "Q4", "len": 1}]}]}}})",
       "sfx.json: /sounds/a/voices/0/notes/0/note: \"Q4\" is not a note"},
      {R"({"sounds": {"a": {"voices": [{"wave": "organ", "notes": [{"note": "C4", "len": 1}]}]}}})",
       "/sounds/a/voices/0/wave: expected one of sine, square, triangle, saw, noise"},
      {R"({"sounds": {"a": {"voices": [{"wave": "sine", "notes": [{"note": "C4"}]}]}}})",
       "/sounds/a/voices/0/notes/0/len: missing"},
      {R"({"sounds": {"a": {"voices": [{"wave": "sine", "notes": []}]}}})",
       "/sounds/a/voices/0: plays no note"},
      {R"({"sounds": {"a": {"voices": [{"wave": "sine", "adsr": [0, 0, 2, 0], "notes": [{"note": "C4", "len": 1}]}]}}})",
       "/sounds/a/voices/0/adsr/2: expected a number from"},
      {R"({"sounds": {"a": {"voices": [{"wave": "sine", "seq": "C4"}]}}})",
       "/sounds/a/voices/0/step: a sequence needs a step"},
      {R"({"sounds": {"a": {"voices": [{"wave": "sine", "step": 1, "seq": "- C4"}]}}})",
       "/sounds/a/voices/0/seq: \"-\" holds nothing"},
      {R"({"sounds": {"a": {"voices": []}}})", "/sounds/a/voices: expected an array of voices"},
      {R"({"music": {"m": {"voices": [{"wave": "sine", "step": 1, "seq": "C4"}]}}})",
       "/music/m/bpm: music needs a tempo"},
      {R"({"sounds": {"a": {"bpm": 90, "voices": [{"wave": "sine", "step": 1, "seq": "C4"}]}}})",
       "/sounds/a/bpm: unknown key"},
      {R"({"sound": {}})", "/sound: unknown key"},
  };
  for (const Case& c : cases) {
    const std::string fault = FaultOf([&] { (void)SoundBook::Parse(c.json, "sfx.json"); });
    EXPECT_NE(fault.find(c.expected), std::string::npos) << c.json << "\n  gave: " << fault;
  }
}

TEST(Synthesis, EnvelopeShapesTheNoteAndMusicLoopsWithoutASeam) {
  // The sound's times are in seconds and the music's in beats; at 60 bpm a beat lasts one second,
  // so the numbers read the same.
  const SoundBook book = SoundBook::Parse(R"({
      "sounds": {"beep": {"gain": 0.5, "voices": [{"wave": "sine", "adsr": [0.01, 0, 1, 0.1],
                  "notes": [{"freq": 1000, "at": 0.1, "len": 0.2}]}]}},
      "music": {"loop": {"bpm": 60, "length": 2, "voices": [{"wave": "sine", "adsr": [0, 0, 1, 0.5],
                  "notes": [{"freq": 500, "at": 1.5, "len": 0.5}]}]}}})");
  // A low, round rate makes sample numbers easy to read as times: sample 1000 is 0.1 s.
  constexpr int kRate = 10000;
  const auto beep = engine::Synthesize(*book.FindSound("beep"), kRate);
  ASSERT_EQ(beep.size(), 4000U);  // 0.1 s of silence, 0.2 s of note, 0.1 s of release
  // The largest absolute sample from "from" up to but not including "to". It does not check the
  // range, so the sizes are asserted before it is used.
  auto peakIn = [](const std::vector<float>& s, std::size_t from, std::size_t to) {
    float p = 0;
    for (std::size_t i = from; i < to; ++i) p = std::max(p, std::abs(s[i]));
    return p;
  };
  EXPECT_EQ(peakIn(beep, 0, 1000), 0);                // before the note
  // The attack takes 0.01 s and ends at sample 1100, so the window from 1200 to 3000 holds only
  // the sustained part, at full level times the gain of 0.5.
  EXPECT_NEAR(peakIn(beep, 1200, 3000), 0.5F, 1e-3);  // sustained at the gain
  EXPECT_LT(peakIn(beep, 3800, 4000), 0.1F);          // fading out

  // The loop is exactly its length; the release after the last note sounds at its start.
  const auto loop = engine::Synthesize(*book.FindMusic("loop"), kRate);
  ASSERT_EQ(loop.size(), 20000U);
  // The last note ends at 2 s, where the loop ends, and its release of 0.5 s is wrapped round to
  // samples 0 to 5000. Cutting it off there would make a click at each repeat.
  EXPECT_GT(peakIn(loop, 0, 2000), 0.1F);
  // The silence between the end of that wrapped release at 5000 and the note's start at 15000,
  // with a margin of 1000 samples on both sides. It must be exactly zero, with nothing else mixed
  // in.
  EXPECT_EQ(peakIn(loop, 6000, 14000), 0);
}

}  // namespace
