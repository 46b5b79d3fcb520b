#include <gtest/gtest.h>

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
