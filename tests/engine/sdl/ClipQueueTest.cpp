// The sound clips made on a worker thread: the same samples whoever makes them.
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/SoundBook.h"
#include "engine/sdl/ClipQueue.h"
#include "engine/sdl/SdlAudio.h"

namespace {

using engine::SoundBook;
using engine::sdl::ClipQueue;
using engine::sdl::SdlAudio;

// Two effects and two tracks, one of them a minute long (the worker takes a while over it).
SoundBook Book() {
  return SoundBook::Parse(
      R"({"sounds": {"tick": {"voices": [{"wave": "square", "notes": [{"note": "C6", "len": 0.05}]}]},
                     "hiss": {"voices": [{"wave": "noise", "notes": [{"freq": 1, "len": 0.2}]}]}},
          "music": {"long": {"bpm": 60, "length": 60, "voices": [
                       {"wave": "sine", "vibrato": 0.01, "step": 4, "seq": "A3 C4 E4 A3 C4 E4 A3 C4 E4 A3 C4 E4"}]},
                    "short": {"bpm": 120, "voices": [{"wave": "triangle", "step": 1, "seq": "C4 E4 G4 C5"}]}}})");
}

TEST(ClipQueue, EveryClipIsTheRecipesSynthesisWhoeverMakesIt) {
  const SoundBook book = Book();
  ClipQueue byCaller(book, SdlAudio::kSampleRate);  // never started: each Get makes its clip
  ClipQueue byWorker(book, SdlAudio::kSampleRate);
  byWorker.Start();
  struct Case {
    const char* name;
    bool music;
  };
  for (const Case& c : {Case{"tick", false}, Case{"hiss", false}, Case{"long", true}, Case{"short", true}}) {
    SCOPED_TRACE(c.name);
    const engine::SoundRecipe* recipe = c.music ? book.FindMusic(c.name) : book.FindSound(c.name);
    ASSERT_NE(recipe, nullptr);
    const ClipQueue::Samples expected = engine::sdl::MonoSamples(*recipe, SdlAudio::kSampleRate);
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(byCaller.Ready(c.name, c.music), nullptr);
    EXPECT_EQ(byCaller.Get(c.name, c.music), expected);
    ASSERT_NE(byCaller.Ready(c.name, c.music), nullptr);
    EXPECT_EQ(byWorker.Get(c.name, c.music), expected);
    // An effect and a track may share a name: each is its own clip.
    EXPECT_EQ(byCaller.Ready(c.name, !c.music), nullptr);
  }
  EXPECT_TRUE(byCaller.Get("no_such_clip", false).empty());
  EXPECT_EQ(byCaller.Ready("no_such_clip", false), nullptr);
}

// The worker makes the effects from the start, and a track only once it is asked for.
TEST(ClipQueue, ATrackIsMadeOnlyWhenItIsAskedFor) {
  const SoundBook book = Book();
  ClipQueue clips(book, SdlAudio::kSampleRate);
  EXPECT_EQ(clips.Queued(), 2U);  // "hiss" and "tick"
  clips.Hurry("short", true);
  EXPECT_EQ(clips.Queued(), 3U);
  clips.Start();
  EXPECT_FALSE(clips.Get("short", true).empty());
  EXPECT_FALSE(clips.Get("tick", false).empty());
  EXPECT_FALSE(clips.Get("hiss", false).empty());
  EXPECT_EQ(clips.Queued(), 0U);
  EXPECT_EQ(clips.Ready("long", true), nullptr);  // nobody asked for it
}

}  // namespace
