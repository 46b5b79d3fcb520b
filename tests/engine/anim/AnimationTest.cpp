#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "tests/support/HeadlessFixture.h"

namespace {

using engine::Animation;
using engine::AnimationClip;

const AnimationClip kWalk{"walk", 1.0F, {"w0", "w1", "w2", "w3"}, true};
const AnimationClip kWave{"wave", 0.5F, {"a", "b"}, false};

TEST(AnimationClipFrames, FrameAtAStateTime) {
  struct Case {
    const AnimationClip* clip;
    float time;
    const char* frame;
  };
  const Case cases[] = {
      {&kWalk, 0, "w0"},     {&kWalk, 0.24F, "w0"}, {&kWalk, 0.25F, "w1"}, {&kWalk, 0.6F, "w2"},
      {&kWalk, 0.99F, "w3"}, {&kWalk, 1.0F, "w0"},  {&kWalk, 1.3F, "w1"},  {&kWalk, 7.8F, "w3"},
      {&kWalk, -0.1F, "w0"}, {&kWave, 0.1F, "a"},   {&kWave, 0.3F, "b"},   {&kWave, 0.5F, "b"},
      {&kWave, 9.0F, "b"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.clip->FrameAt(c.time), c.frame) << c.clip->name << " at " << c.time;
}

TEST(AnimationClipFrames, DegenerateClips) {
  const AnimationClip empty{"none", 1, {}, true};
  EXPECT_EQ(empty.FrameAt(0.5F), "");
  const AnimationClip still{"still", 0, {"s0", "s1"}, true};
  EXPECT_EQ(still.FrameAt(3), "s0");
  const AnimationClip once{"once", 0, {"s0", "s1"}, false};
  EXPECT_EQ(once.FrameAt(3), "s1");
}

// Clips whose steps fall between floats, run for many loops on the frame clock's steps.
const AnimationClip kOdd{"odd", 0.7F, {"o0", "o1", "o2"}, true};
const AnimationClip kLong{"long", 1.0F / 3.0F, {"l0", "l1", "l2", "l3", "l4", "l5", "l6"}, true};
const AnimationClip kOddOnce{"oddOnce", 0.7F, {"p0", "p1", "p2"}, false};

// What FrameAt(time, until) promises: every later time below `until` shows the same frame, and the
// promise reaches (nearly) to the next change, so that a player asks again about once a frame change.
// The times run to hours of play, where a float's step is coarse.
TEST(AnimationClipFrames, AFrameStaysUntilTheTimeItGives) {
  for (const AnimationClip* clip : {&kWalk, &kWave, &kOdd, &kLong, &kOddOnce}) {
    for (int k = 0; k < 1200000; k += 37) {
      const float time = static_cast<float>(k) / 60.0F;
      double until = 0;
      const std::string& frame = clip->FrameAt(time, until);
      ASSERT_EQ(frame, clip->FrameAt(time)) << clip->name << " at " << time;
      if (!(until > time)) continue;
      // The floats right below the promised end, where a rounding would show.
      float last = std::isinf(until) ? time + 50.0F : static_cast<float>(until);
      while (static_cast<double>(last) >= until) last = std::nextafter(last, 0.0F);
      for (int n = 0; n < 64 && last >= time; ++n, last = std::nextafter(last, 0.0F))
        ASSERT_EQ(clip->FrameAt(last), frame) << clip->name << " from " << time << " at " << last;
      if (std::isinf(until)) continue;
      // Just past the promise the next frame shows (the last frame of a clip that does not loop stays).
      const double beyond = until + 2e-6 * clip->length;
      float past = static_cast<float>(beyond);
      while (static_cast<double>(past) < beyond) past = std::nextafter(past, HUGE_VALF);
      if (!clip->loop && &frame == &clip->frames.back()) continue;
      EXPECT_NE(clip->FrameAt(past), frame) << clip->name << " from " << time << " past " << until;
    }
  }
}

TEST(AnimationClipFrames, NothingIsPromisedWhereTheTimeSaysNothing) {
  double until = 0;
  EXPECT_EQ(kWalk.FrameAt(-0.1F, until), "w0");
  EXPECT_LE(until, -0.1F);
  EXPECT_EQ(kWalk.FrameAt(NAN, until), "w0");
  EXPECT_FALSE(until > 0);
  const AnimationClip empty{"none", 1, {}, true};
  EXPECT_EQ(empty.FrameAt(0.5F, until), "");
  EXPECT_TRUE(std::isinf(until) && until > 0);
  EXPECT_EQ(kWave.FrameAt(0.6F, until), "b");  // a clip that does not loop holds its last frame
  EXPECT_TRUE(std::isinf(until) && until > 0);
}

class AnimationTest : public brew::testing::HeadlessFixture {
 protected:
  void SetUp() override {
    HeadlessFixture::SetUp();
    LoadScene("s", [this](engine::Scene& s) {
      anim = s.CreateGameObject("witch")->AddComponent<Animation>();
      anim->AddClip(kWalk);
      anim->AddClip(kWave);
      anim->frameChanged = [this](const std::string& f) { shown.push_back(f); };
    });
    Frames(1);
  }
  Animation* anim = nullptr;
  std::vector<std::string> shown;
};

TEST_F(AnimationTest, PlayingReportsEachFrameChangeOnceAndLoops) {
  ASSERT_TRUE(anim->Play("walk"));
  EXPECT_TRUE(anim->IsPlaying("walk"));
  EXPECT_FALSE(anim->IsPlaying("wave"));
  Frames(70);  // a little more than one loop at 60 frames a second
  EXPECT_EQ(shown, (std::vector<std::string>{"w0", "w1", "w2", "w3", "w0"}));
  EXPECT_NEAR(anim->stateTime(), 70.0F / 60.0F, 1e-4F);
  EXPECT_EQ(anim->currentFrame(), "w0");
  EXPECT_TRUE(anim->IsPlaying("walk"));
}

TEST_F(AnimationTest, PlayRestartsTheStateTime) {
  anim->Play("walk");
  Frames(40);
  ASSERT_EQ(anim->currentFrame(), "w2");
  anim->Play("walk");
  EXPECT_EQ(anim->stateTime(), 0);
  EXPECT_EQ(anim->currentFrame(), "w0");
  EXPECT_EQ(shown.back(), "w0");
}

TEST_F(AnimationTest, AClipThatDoesNotLoopHoldsItsLastFrameAndStops) {
  anim->Play("wave");
  Frames(20);
  EXPECT_TRUE(anim->IsPlaying("wave"));
  Frames(20);
  EXPECT_FALSE(anim->IsPlaying("wave"));
  EXPECT_FALSE(anim->isPlaying());
  EXPECT_EQ(anim->currentFrame(), "b");
  EXPECT_EQ(shown, (std::vector<std::string>{"a", "b"}));
}

TEST_F(AnimationTest, SetStateTimeMovesToTheFrameOfThatTime) {
  // As a character starts its idle clip at a random phase.
  anim->Play("walk");
  anim->SetStateTime(0.8F);
  EXPECT_EQ(anim->currentFrame(), "w3");
  EXPECT_EQ(shown.back(), "w3");
  Frames(15);
  EXPECT_EQ(anim->currentFrame(), "w0");
}

TEST_F(AnimationTest, AnUnknownClipChangesNothing) {
  anim->Play("walk");
  Frames(20);
  const float t = anim->stateTime();
  EXPECT_FALSE(anim->Play("fly"));
  EXPECT_TRUE(anim->IsPlaying("walk"));
  EXPECT_EQ(anim->stateTime(), t);
}

TEST_F(AnimationTest, ClipsRunInGameTime) {
  anim->Play("walk");
  engine::Time::timeScale = 0.5F;
  Frames(60);
  EXPECT_NEAR(anim->stateTime(), 0.5F, 1e-4F);
  engine::Time::timeScale = 0;
  Frames(60);
  EXPECT_NEAR(anim->stateTime(), 0.5F, 1e-4F);
}

TEST_F(AnimationTest, StopHoldsTheFrame) {
  anim->Play("walk");
  Frames(20);
  anim->Stop();
  Frames(60);
  EXPECT_FALSE(anim->isPlaying());
  EXPECT_EQ(anim->currentFrame(), "w1");
}

TEST_F(AnimationTest, AFrameIsReportedByNameWhateverClipItComesFrom) {
  // Another clip showing the same name changes nothing; a replaced clip shows its own frames at once,
  // and a replacement with the very same names again changes nothing.
  anim->AddClip({"stand", 1.0F, {"w0", "s1"}, true});
  anim->Play("walk");
  anim->Play("stand");
  EXPECT_EQ(shown, (std::vector<std::string>{"w0"}));
  anim->Play("walk");
  Frames(20);
  ASSERT_EQ(shown.back(), "w1");
  anim->AddClip({"walk", 1.0F, {"x0", "x1", "x2", "x3"}, true});
  EXPECT_EQ(shown.back(), "x1");
  anim->AddClip({"walk", 1.0F, {"x0", "x1", "x2", "x3"}, true});
  anim->AddClip({"more", 1.0F, {"m0"}, true});
  Frames(1);
  EXPECT_EQ(shown, (std::vector<std::string>{"w0", "w1", "x1"}));
  Frames(14);
  EXPECT_EQ(shown.back(), "x2");
}

TEST_F(AnimationTest, ClipsAddedWhileOnePlaysLeaveItPlaying) {
  // Enough clips that the list moves in memory, while a looping clip and then a clip that does not
  // loop play (the sanitizer build sees a clip read where it no longer is).
  for (const char* name : {"walk", "wave"}) {
    ASSERT_TRUE(anim->Play(name));
    const std::string playing = name;
    for (int i = 0; i < 40; ++i) anim->AddClip({playing + " extra " + std::to_string(i), 1.0F, {"e"}, true});
    EXPECT_TRUE(anim->IsPlaying(name));
    EXPECT_EQ(anim->currentClip()->name, playing);
  }
  shown.clear();
  Frames(20);  // the wave's second frame
  EXPECT_EQ(shown, (std::vector<std::string>{"b"}));
  EXPECT_TRUE(anim->IsPlaying("wave"));
  Frames(20);
  EXPECT_FALSE(anim->isPlaying());
  ASSERT_TRUE(anim->Play("walk"));
  Frames(20);
  EXPECT_EQ(shown, (std::vector<std::string>{"b", "w0", "w1"}));
  anim->Stop();
  anim->AddClip({"late", 1.0F, {"l"}, true});
  EXPECT_FALSE(anim->isPlaying());
  Frames(60);
  EXPECT_EQ(shown.back(), "w1");
}

TEST_F(AnimationTest, APlayingClipReplacedByNamePlaysOnAsTheReplacementDoes) {
  // Whether it loops and how long it runs are the replacement's from then on.
  struct Case {
    const char* playing;
    AnimationClip replacement;
    int frames;  // at 60 a second after the replacement
    bool stillPlaying;
  };
  const Case cases[] = {
      {"walk", {"walk", 0.5F, {"w0", "w1"}, false}, 40, false},  // a loop that now ends
      {"walk", {"walk", 0.5F, {"w0", "w1"}, false}, 20, true},
      {"wave", {"wave", 0.5F, {"a", "b"}, true}, 60, true},   // an end that now loops
      {"wave", {"wave", 2.0F, {"a", "b"}, false}, 60, true},  // a longer run
      {"wave", {"wave", 2.0F, {"a", "b"}, false}, 130, false},
  };
  for (const Case& c : cases) {
    anim->AddClip(kWalk);
    anim->AddClip(kWave);
    ASSERT_TRUE(anim->Play(c.playing));
    anim->AddClip(c.replacement);
    Frames(c.frames);
    EXPECT_EQ(anim->isPlaying(), c.stillPlaying) << c.playing << " after " << c.frames;
    EXPECT_EQ(anim->IsPlaying(c.playing), c.stillPlaying) << c.playing << " after " << c.frames;
  }
}

// However the frames are found between two changes, the frame reported last is the one of the state
// time at every frame, over many loops of clips whose steps fall between the clock's.
TEST_F(AnimationTest, TheReportedFrameIsTheFrameOfTheStateTimeAtEveryFrame) {
  for (const AnimationClip* clip : {&kOdd, &kLong, &kOddOnce}) {
    anim->AddClip(*clip);
    shown.clear();
    ASSERT_TRUE(anim->Play(clip->name));
    for (int frame = 0; frame < 3000; ++frame) {
      Frames(1);
      ASSERT_FALSE(shown.empty());
      ASSERT_EQ(shown.back(), clip->FrameAt(anim->stateTime())) << clip->name << " at frame " << frame;
      ASSERT_EQ(anim->currentFrame(), shown.back());
    }
  }
}

TEST_F(AnimationTest, ACallbackThatReplacesItselfRunsToItsEndAndTheNewOneTakesOver) {
  // The first callback's captures must outlive its own replacement (the sanitizer build sees them go).
  auto log = std::make_shared<std::vector<std::string>>();
  anim->frameChanged = [this, log](const std::string& f) {
    anim->frameChanged = [this](const std::string& g) { shown.push_back("new " + g); };
    log->push_back(f);
  };
  anim->Play("walk");
  Frames(20);
  EXPECT_EQ(*log, (std::vector<std::string>{"w0"}));
  EXPECT_EQ(shown, (std::vector<std::string>{"new w1"}));
  anim->frameChanged = nullptr;
  EXPECT_FALSE(anim->frameChanged);
  Frames(20);
  EXPECT_EQ(shown, (std::vector<std::string>{"new w1"}));
}

}  // namespace
