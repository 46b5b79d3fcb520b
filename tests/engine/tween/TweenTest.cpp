#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenManager.h"
#include "tests/support/HeadlessFixture.h"

namespace {

using engine::Color;
using engine::Ease;
using engine::GameObject;
using engine::LoopType;
using engine::Scene;
using engine::Time;
using engine::Tween;
using engine::Tweens;
using engine::Vector3;

// A scene with one object that owns the tweens, and a float they animate.
class TweenTest : public brew::testing::HeadlessFixture {
 protected:
  void SetUp() override {
    HeadlessFixture::SetUp();
    LoadScene("tween", [](Scene&) {});
    engine::SceneManager::RegisterScene("next", [](Scene&) {});
    owner = scene().CreateGameObject("box");
  }

  Tween Value(float endValue, float duration) {
    return Tweens::To(
        owner, [this] { return value; },
        [this](float v) {
          value = v;
          ++writes;
        },
        endValue, duration);
  }
  // A linear tween of `value`, so that values at chosen frames read plainly.
  Tween Linear(float endValue, float duration) { return Value(endValue, duration).SetEase(Ease::Linear); }

  GameObject* owner = nullptr;
  float value = 0;
  int writes = 0;
  int completions = 0;
};

constexpr float kNear = 1e-4F;

// ---- Timing on the fixed clock ----

TEST_F(TweenTest, CompletesOnTheFrameWhereDelayPlusDurationIsReached) {
  struct Case {
    float duration, delay;
    int frames;
  };
  const std::vector<Case> cases{{0.5F, 0, 30},    {1, 0, 60},        {0.1F, 0, 6},     {0.35F, 0, 21},
                                {0.3F, 0.2F, 30}, {0.25F, 0.4F, 39}, {0.7F, 0.4F, 66}, {2.5F, 0.4F, 174},
                                {0, 0, 1},        {0, 0.5F, 30}};
  for (const Case& c : cases) {
    value = 0;
    completions = 0;
    float valueAtCompletion = -1;
    Tween t = Value(8, c.duration).SetDelay(c.delay).OnComplete([&] {
      ++completions;
      valueAtCompletion = value;
    });
    Frames(c.frames - 1);
    EXPECT_TRUE(t.IsActive()) << c.duration << " after " << c.delay;
    EXPECT_EQ(completions, 0);
    EXPECT_NE(value, 8);
    Frames(1);
    EXPECT_FALSE(t.IsActive()) << c.duration << " after " << c.delay;
    EXPECT_EQ(value, 8);  // exactly the end value
    EXPECT_EQ(valueAtCompletion, 8);
    Frames(30);
    EXPECT_EQ(completions, 1);
  }
}

TEST_F(TweenTest, DefaultEasingIsOutQuad) {
  Value(1, 1);
  Frames(30);
  EXPECT_NEAR(value, 0.75F, kNear);
}

TEST_F(TweenTest, ReadsTheStartValueWhenTheDelayEnds) {
  value = 2;
  Linear(10, 1).SetDelay(0.5F);
  Frames(10);
  value = 5;  // changed while the tween waits
  Frames(19);
  EXPECT_EQ(writes, 0);
  EXPECT_EQ(value, 5);
  Frames(1 + 30);  // delay over, then half the duration
  EXPECT_NEAR(value, 7.5F, kNear);
}

TEST_F(TweenTest, AnimatesVectorsAndColours) {
  Vector3 position{1, 2, 3};
  Color colour{1, 1, 1, 0};
  Tweens::To(
      owner, [&] { return position; }, [&](Vector3 v) { position = v; }, Vector3{3, 0, 3}, 1)
      .SetEase(Ease::Linear);
  Tweens::To(
      owner, [&] { return colour; }, [&](Color c) { colour = c; }, Color{0, 0.5F, 1, 1}, 0.5F)
      .SetEase(Ease::Linear);
  Frames(15);
  EXPECT_NEAR(position.x, 1.5F, kNear);
  EXPECT_NEAR(position.y, 1.5F, kNear);
  EXPECT_NEAR(colour.r, 0.5F, kNear);
  EXPECT_NEAR(colour.g, 0.75F, kNear);
  EXPECT_NEAR(colour.a, 0.5F, kNear);
  Frames(45);
  EXPECT_EQ(position, (Vector3{3, 0, 3}));
  EXPECT_EQ(colour, (Color{0, 0.5F, 1, 1}));
}

TEST_F(TweenTest, AnAuthoredCurveIsTheEasing) {
  // Smoothstep, then a curve that ends short of 1: the tween still lands on its end value.
  const engine::AnimationCurve smooth({{0, 0, 0, 0}, {1, 1, 0, 0}});
  Value(10, 1).SetEase(smooth);
  Frames(15);
  EXPECT_NEAR(value, 1.5625F, kNear);
  Frames(45);
  EXPECT_EQ(value, 10);

  value = 0;
  const engine::AnimationCurve shortOfOne({{0, 0, 0.5F, 0.5F}, {1, 0.5F, 0.5F, 0.5F}});
  Value(10, 1).SetEase(shortOfOne);
  Frames(30);
  EXPECT_NEAR(value, 2.5F, kNear);
  Frames(30);
  EXPECT_EQ(value, 10);
}

// ---- Loops ----

TEST_F(TweenTest, RestartLoopsRunFromTheStartEachTime) {
  Linear(1, 0.5F).SetLoops(3, LoopType::Restart).OnComplete([this] { ++completions; });
  struct Sample {
    int frame;
    float value;
  };
  const std::vector<Sample> samples{{15, 0.5F}, {29, 29.0F / 30}, {31, 1.0F / 30}, {45, 0.5F}, {75, 0.5F}};
  int at = 0;
  for (const Sample& s : samples) {
    Frames(s.frame - at);
    at = s.frame;
    EXPECT_NEAR(value, s.value, kNear) << "frame " << s.frame;
  }
  Frames(89 - at);
  EXPECT_EQ(completions, 0);
  Frames(1);
  EXPECT_EQ(value, 1);
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, YoyoLoopsGoThereAndBack) {
  struct Case {
    int loops;
    float endValue;
  };
  for (const Case& c : {Case{2, 0}, Case{3, 1}, Case{8, 0}}) {
    value = 0;
    completions = 0;
    Linear(1, 0.5F).SetLoops(c.loops, LoopType::Yoyo).OnComplete([this] { ++completions; });
    Frames(15);
    EXPECT_NEAR(value, 0.5F, kNear);
    Frames(15);
    EXPECT_NEAR(value, 1, kNear);  // the turn
    Frames(10);
    EXPECT_NEAR(value, 2.0F / 3, kNear);  // on the way back
    Frames(c.loops * 30 - 41);
    EXPECT_EQ(completions, 0) << c.loops;
    Frames(1);
    EXPECT_EQ(completions, 1) << c.loops;
    EXPECT_EQ(value, c.endValue) << c.loops;
  }
}

TEST_F(TweenTest, YoyoPlaysTheEasingBackwardsOnTheReturn) {
  Value(1, 0.5F).SetEase(Ease::InQuad).SetLoops(2, LoopType::Yoyo);
  Frames(30 + 10);  // a third into the way back: InQuad at 2/3
  EXPECT_NEAR(value, 4.0F / 9, kNear);
}

TEST_F(TweenTest, LoopsKeepTheFramesLeftoverTime) {
  // 0.11 s is 6.6 frames: ten loops take 66 frames, not ten times 7.
  Linear(1, 0.11F).SetLoops(10).OnComplete([this] { ++completions; });
  Frames(65);
  EXPECT_EQ(completions, 0);
  Frames(1);
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, EndlessLoopsNeverComplete) {
  Tween t = Linear(1, 0.5F).SetLoops(-1).OnComplete([this] { ++completions; });
  Frames(1000);  // 16.67 s: a third into loop 34
  EXPECT_TRUE(t.IsActive());
  EXPECT_EQ(completions, 0);
  EXPECT_NEAR(value, 1.0F / 3, 1e-3F);
  EXPECT_NEAR(t.Elapsed(), 0.5F / 3, 1e-3F);
  t.Complete();  // ends at the end of the loop it plays
  EXPECT_EQ(value, 1);
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, EndlessYoyoCompletesAtTheEndOfItsCurrentLeg) {
  Tween t = Linear(1, 0.5F).SetLoops(-1, LoopType::Yoyo);
  Frames(40);  // on the way back
  t.Kill(true);
  EXPECT_EQ(value, 0);
}

// ---- Callbacks ----

TEST_F(TweenTest, OnUpdateRunsEachFrameFromTheStartToTheCompletion) {
  std::vector<float> seen;
  Linear(1, 0.1F).SetDelay(0.1F).OnUpdate([&] { seen.push_back(value); });
  Frames(30);
  ASSERT_EQ(seen.size(), 7U);  // frames 6 (the start) to 12
  EXPECT_NEAR(seen[0], 0, kNear);
  EXPECT_NEAR(seen[1], 1.0F / 6, kNear);
  EXPECT_EQ(seen.back(), 1);
}

TEST_F(TweenTest, ATweenMadeInACallbackStartsOnTheNextFrame) {
  Tween second;
  Linear(1, 0.5F).OnComplete([&] {
    second = Tweens::To(
        owner, [] { return 0.0F; }, [&](float) { ++completions; }, 1, 0.5F);
  });
  Frames(30);
  EXPECT_TRUE(second.IsActive());
  EXPECT_EQ(completions, 0);  // not stepped in the frame that made it
  Frames(29);
  EXPECT_TRUE(second.IsActive());
  Frames(1);
  EXPECT_FALSE(second.IsActive());
}

// Updates run before the tweens, late updates after them.
class Watcher : public engine::Component {
 public:
  explicit Watcher(const float* watched) : watched_(watched) {}
  std::vector<float> inUpdate, inLateUpdate;

 protected:
  void Update() override { inUpdate.push_back(*watched_); }
  void LateUpdate() override { inLateUpdate.push_back(*watched_); }

 private:
  const float* watched_;
};

TEST_F(TweenTest, ValuesChangeAfterUpdateAndBeforeLateUpdate) {
  auto* watcher = owner->AddComponent<Watcher>(&value);
  Linear(6, 0.1F);
  Frames(2);
  EXPECT_EQ(watcher->inUpdate, (std::vector<float>{0, 1}));
  ASSERT_EQ(watcher->inLateUpdate.size(), 2U);
  EXPECT_NEAR(watcher->inLateUpdate[0], 1, kNear);
  EXPECT_NEAR(watcher->inLateUpdate[1], 2, kNear);
}

// ---- Kill and Complete ----

TEST_F(TweenTest, KillLeavesTheValueAndRunsNoCallback) {
  Tween t = Linear(1, 1).OnComplete([this] { ++completions; });
  Frames(15);
  t.Kill();
  EXPECT_FALSE(t.IsActive());
  const int writesAtKill = writes;
  Frames(60);
  EXPECT_NEAR(value, 0.25F, kNear);
  EXPECT_EQ(writes, writesAtKill);
  EXPECT_EQ(completions, 0);
}

TEST_F(TweenTest, KillWithCompleteJumpsToTheEndAndCompletesOnce) {
  struct Case {
    int loops;
    LoopType type;
    float endValue;
  };
  for (const Case& c : {Case{1, LoopType::Restart, 1}, Case{2, LoopType::Yoyo, 0}, Case{3, LoopType::Yoyo, 1},
                        Case{4, LoopType::Restart, 1}}) {
    value = 0;
    completions = 0;
    Tween t = Linear(1, 1).SetLoops(c.loops, c.type).OnComplete([this] { ++completions; });
    Frames(15);
    t.Kill(true);
    EXPECT_EQ(value, c.endValue);
    EXPECT_EQ(completions, 1);
    t.Kill(true);
    t.Complete();
    Frames(60);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(value, c.endValue);
  }
}

TEST_F(TweenTest, CompletingDuringTheDelayReadsTheStartThen) {
  value = 3;
  Tween t = Linear(9, 1).SetDelay(1).SetLoops(2, LoopType::Yoyo);
  Frames(10);
  t.Complete();
  EXPECT_EQ(value, 3);
}

TEST_F(TweenTest, KillingInsideCallbacksIsSafe) {
  Tween self;
  Tween later = Linear(5, 1).OnComplete([this] { ++completions; });
  // Kills itself and completes another from its own OnUpdate.
  self = Tweens::To(
      owner, [] { return 0.0F; }, [](float) {}, 1, 1);
  self.OnUpdate([&] {
    self.Kill(true);
    later.Kill(true);
    Tweens::KillAll();
    self.Kill();
  });
  Frames(3);
  EXPECT_FALSE(self.IsActive());
  EXPECT_FALSE(later.IsActive());
  EXPECT_EQ(value, 5);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(engine::TweenManager::Instance().ActiveCount(), 0U);
}

TEST_F(TweenTest, KillAllInsideACompletionDropsTheRestOfTheFrame) {
  int laterWrites = 0;
  Linear(1, 0.1F).OnComplete([] { Tweens::KillAll(); });
  Tweens::To(
      owner, [] { return 0.0F; }, [&](float) { ++laterWrites; }, 1, 1);
  Frames(5);
  const int before = laterWrites;
  Frames(1);  // the first tween completes and kills the second before its step
  Frames(5);
  EXPECT_EQ(laterWrites, before);
}

TEST_F(TweenTest, AnEmptyHandleIgnoresEverything) {
  Tween t;
  t.SetDelay(1).SetEase(Ease::InBack).SetLoops(3).SetUpdate(true).OnComplete([this] { ++completions; });
  t.Kill(true);
  t.Complete();
  EXPECT_FALSE(t.IsActive());
  EXPECT_FALSE(t.IsPlaying());
  EXPECT_EQ(t.Duration(), 0);
  EXPECT_EQ(t.Elapsed(), 0);
  EXPECT_EQ(completions, 0);
}

// ---- Handles outlive their tweens ----

// An ended tween's place goes to the tweens made after it: its old handle must reach none of them.
TEST_F(TweenTest, AHandleToAnEndedTweenNeverReachesATweenMadeAfterIt) {
  const std::vector<std::pair<std::string, std::function<void(Tween&)>>> endings{
      {"completed", [this](Tween&) { Frames(7); }},
      {"killed", [](Tween& t) { t.Kill(); }},
      {"completed by a kill", [](Tween& t) { t.Kill(true); }},
      {"killed with everything", [](Tween&) { Tweens::KillAll(); }},
      {"dropped with its owner", [this](Tween&) { scene().Destroy(owner); }},
  };
  for (const auto& [how, end] : endings) {
    SCOPED_TRACE(how);
    owner = scene().CreateGameObject("box");
    int oldCompletions = 0;
    Tween old = Linear(1, 0.1F).OnComplete([&] { ++oldCompletions; });
    end(old);
    Frames(2);  // swept out
    const int oldDone = oldCompletions;
    owner = scene().CreateGameObject("box");
    value = 0;
    completions = 0;
    std::vector<Tween> next;
    for (int i = 0; i < 4; ++i) next.push_back(Linear(4, 0.5F).OnComplete([this] { ++completions; }));
    old.SetDelay(5).SetLoops(3).SetUpdate(true).OnComplete([&] { ++oldCompletions; });
    old.Kill();
    old.Kill(true);
    EXPECT_FALSE(old.IsActive());
    EXPECT_EQ(old.Duration(), 0);
    for (const Tween& t : next) EXPECT_TRUE(t.IsActive());
    Frames(29);
    EXPECT_EQ(completions, 0);
    Frames(1);
    EXPECT_EQ(completions, 4);
    EXPECT_EQ(value, 4);
    EXPECT_EQ(oldCompletions, oldDone);
  }
}

// A value too large for the room a slot keeps is held on the heap: it steps, completes and goes as any.
TEST_F(TweenTest, AValueTooLargeForItsSlotStepsAndEndsAsAnyOther) {
  struct Large final : engine::detail::TweenValue {
    explicit Large(float* written) : target(written) {}
    void Start() override { start = *target; }
    void Apply(float progress) override { *target = start + (8 - start) * progress; }
    void SetEnd(bool atEnd) override { *target = atEnd ? 8 : start; }
    float* target;
    float start = 0;
    std::array<double, 64> ballast{};
  };
  static_assert(sizeof(Large) > engine::detail::kValueRoom);
  Tween large = engine::detail::StartTween<Large>(owner, "Tweens::To", 0.5F, false, Ease::Linear, &value)
                    .OnComplete([this] { ++completions; });
  Frames(15);
  EXPECT_NEAR(value, 4, 1e-3F);
  Frames(15);
  EXPECT_EQ(value, 8);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(large.IsActive());
  // One killed half-way, and its slot taken again by a tween whose value fits.
  float other = 0;
  Tween killed = engine::detail::StartTween<Large>(owner, "Tweens::To", 1, false, Ease::Linear, &other);
  Frames(2);
  killed.Kill();
  Frames(2);
  Linear(1, 0.1F);
  Frames(6);
  EXPECT_EQ(value, 1);
  EXPECT_GT(other, 0);
  EXPECT_LT(other, 8);
}

TEST_F(TweenTest, KillingEverythingFromACompletionOutsideTheStepLeavesTheNextTweensWhole) {
  const std::string said = "the completion still reads what it holds";
  std::string heard;
  bool nextDone = false;
  Tween next;
  Tween first = Linear(1, 1).OnComplete([&, said] {
    Tweens::KillAll();
    next = Linear(3, 0.2F);
    next.OnComplete([&] { nextDone = true; });
    heard = said;
  });
  Frames(2);
  first.Kill(true);  // from outside the frame's step
  EXPECT_EQ(heard, said);
  EXPECT_EQ(value, 1);
  EXPECT_FALSE(first.IsActive());
  EXPECT_TRUE(next.IsActive());
  Frames(12);
  EXPECT_TRUE(nextDone);
  EXPECT_EQ(value, 3);
}

// ---- Queries ----

TEST_F(TweenTest, DurationElapsedAndPlaying) {
  Tween t = Linear(1, 2).SetDelay(0.5F).SetLoops(2);
  EXPECT_FLOAT_EQ(t.Duration(), 2);
  Frames(15);
  EXPECT_TRUE(t.IsPlaying());
  EXPECT_EQ(t.Elapsed(), 0);  // still waiting
  Frames(15 + 60);
  EXPECT_NEAR(t.Elapsed(), 1, kNear);
  EXPECT_NEAR(t.Duration() - t.Elapsed(), 1, kNear);
  Frames(90);  // into the second loop
  EXPECT_NEAR(t.Elapsed(), 0.5F, kNear);
  EXPECT_FLOAT_EQ(t.Duration(), 2);
  Frames(90);
  EXPECT_FALSE(t.IsPlaying());
  EXPECT_FALSE(t.IsActive());
  EXPECT_EQ(t.Duration(), 0);
  EXPECT_EQ(t.Elapsed(), 0);
}

TEST_F(TweenTest, IsTweeningCountsRunningAndWaitingTweensNotDelayedCalls) {
  GameObject* other = scene().CreateGameObject("other");
  EXPECT_FALSE(Tweens::IsTweening(owner));
  Linear(1, 0.5F).SetDelay(0.5F);
  Tweens::DelayedCall(other, 5, [] {});
  EXPECT_TRUE(Tweens::IsTweening(owner));  // made, waiting for its delay
  EXPECT_FALSE(Tweens::IsTweening(other));
  Frames(15);
  EXPECT_TRUE(Tweens::IsTweening(owner));
  Frames(45);
  EXPECT_FALSE(Tweens::IsTweening(owner));
  EXPECT_FALSE(Tweens::IsTweening(nullptr));
}

TEST_F(TweenTest, KillByOwnerCountsAndCompletesInOrder) {
  GameObject* other = scene().CreateGameObject("other");
  std::vector<std::string> order;
  Linear(1, 1).OnComplete([&] { order.push_back("a"); });
  Tweens::DelayedCall(owner, 1, [&] { order.push_back("call"); });
  Linear(2, 1).OnComplete([&] { order.push_back("b"); });
  Tween others = Tweens::To(
      other, [] { return 0.0F; }, [](float) {}, 1, 1);
  Frames(3);
  EXPECT_EQ(Tweens::Kill(owner, true), 3);
  EXPECT_EQ(order, (std::vector<std::string>{"a", "call", "b"}));
  EXPECT_EQ(value, 2);
  EXPECT_FALSE(Tweens::IsTweening(owner));
  EXPECT_TRUE(others.IsActive());
  EXPECT_EQ(Tweens::Kill(owner), 0);
  EXPECT_EQ(Tweens::Kill(other), 1);
  EXPECT_FALSE(others.IsActive());
}

// ---- Game time and real time ----

// Owners whose tweens all went at once (with everything, or with a third owner) make new ones beside
// owners that came since: each keeps to its own.
TEST_F(TweenTest, OwnersKeepToTheirOwnTweensAfterOthersWereDroppedTogether) {
  const std::vector<std::pair<std::string, std::function<void()>>> drops{
      {"killed with everything", [] { Tweens::KillAll(); }},
      {"dropped with their owner",
       [this] {
         GameObject* gone = scene().CreateGameObject("gone");
         Tweens::DelayedCall(gone, 1, [] {});
         scene().Destroy(gone);
         Frames(1);
       }},
  };
  for (const auto& [how, drop] : drops) {
    SCOPED_TRACE(how);
    GameObject* first = scene().CreateGameObject("first");
    GameObject* second = scene().CreateGameObject("second");
    Tweens::To(
        first, [] { return 0.0F; }, [](float) {}, 1, 5);
    drop();
    // The newcomer makes its tween before the first owner makes its next.
    GameObject* newcomer = scene().CreateGameObject("newcomer");
    Tween ofNewcomer = Tweens::To(
        newcomer, [] { return 0.0F; }, [](float) {}, 1, 5);
    Tween ofSecond = Tweens::To(
        second, [] { return 0.0F; }, [](float) {}, 1, 5);
    Tweens::To(
        first, [] { return 0.0F; }, [](float) {}, 1, 5);
    Tweens::DelayedCall(first, 5, [] {});
    EXPECT_TRUE(Tweens::IsTweening(first));
    EXPECT_EQ(Tweens::Kill(first), how == "killed with everything" ? 2 : 3);
    EXPECT_FALSE(Tweens::IsTweening(first));
    EXPECT_TRUE(Tweens::IsTweening(newcomer));
    EXPECT_TRUE(Tweens::IsTweening(second));
    EXPECT_TRUE(ofNewcomer.IsActive());
    EXPECT_TRUE(ofSecond.IsActive());
    scene().Destroy(second);
    Frames(1);
    EXPECT_TRUE(ofNewcomer.IsActive());
    EXPECT_EQ(Tweens::Kill(newcomer), 1);
    Tweens::KillAll();
  }
}

TEST_F(TweenTest, RealTimeTweensAndDelayedCallsRunWhileTheGameIsStopped) {
  Time::timeScale = 0;
  float realValue = 0;
  bool called = false;
  Tween game = Linear(1, 0.5F);
  Tween real = Tweens::To(
                   owner, [&] { return realValue; }, [&](float v) { realValue = v; }, 1, 0.5F)
                   .SetUpdate(true);
  Tween call = Tweens::DelayedCall(owner, 1, [&] { called = true; });
  Frames(30);
  EXPECT_EQ(realValue, 1);
  EXPECT_FALSE(real.IsActive());
  EXPECT_FALSE(called);
  EXPECT_NEAR(call.Duration() - call.Elapsed(), 0.5F, kNear);
  Frames(30);
  EXPECT_TRUE(called);
  EXPECT_EQ(value, 0);  // frozen
  EXPECT_TRUE(game.IsActive());
  EXPECT_EQ(game.Elapsed(), 0);

  Time::timeScale = 0.5F;  // half speed: 0.5 s of game time takes 60 frames
  Frames(59);
  EXPECT_TRUE(game.IsActive());
  Frames(1);
  EXPECT_EQ(value, 1);
}

TEST_F(TweenTest, DelayedCallsFireOnceOnTheirFrame) {
  struct Case {
    float seconds;
    int frame;
  };
  for (const Case& c : {Case{0, 1}, Case{0.3F, 18}, Case{1, 60}, Case{1.5F, 90}}) {
    int calls = 0;
    Tween t = Tweens::DelayedCall(owner, c.seconds, [&] { ++calls; });
    Frames(c.frame - 1);
    EXPECT_EQ(calls, 0) << c.seconds;
    EXPECT_TRUE(t.IsActive());
    Frames(1);
    EXPECT_EQ(calls, 1) << c.seconds;
    Frames(60);
    EXPECT_EQ(calls, 1) << c.seconds;
  }
}

TEST_F(TweenTest, AChainOfDelayedCallsKeepsItsPace) {
  // One item every 0.3 s, as a harvest goes: each call schedules the next.
  std::vector<long long> frames;
  std::function<void()> step = [&] {
    frames.push_back(Time::frameCount);
    if (frames.size() < 3) Tweens::DelayedCall(owner, 0.3F, step);
  };
  const long long start = Time::frameCount;
  Tweens::DelayedCall(owner, 0.3F, step);
  Frames(100);
  ASSERT_EQ(frames.size(), 3U);
  EXPECT_EQ(frames[0] - start, 18);
  EXPECT_EQ(frames[1] - start, 36);
  EXPECT_EQ(frames[2] - start, 54);
}

TEST_F(TweenTest, AKilledDelayedCallNeverRuns) {
  bool called = false;
  Tween t = Tweens::DelayedCall(owner, 1, [&] { called = true; });
  Frames(30);
  t.Kill();
  Frames(60);
  EXPECT_FALSE(called);
}

// ---- Long waits ----
// A tween waiting out its delay, or a delayed call waiting for its end, is passed by until it is nearly
// due: its timing must stay that of a tween stepped every frame, whatever is asked of it meanwhile.

TEST_F(TweenTest, ALongWaitLandsOnItsFrameUntouched) {
  struct Case {
    float delay, duration;
    int startFrame, endFrame;  // the frame of the first write (the start value), of the completion
  };
  for (const Case& c : {Case{2, 0.5F, 120, 150}, Case{0.25F, 1, 15, 75}, Case{5, 0, 300, 300}}) {
    value = 0;
    writes = 0;
    completions = 0;
    Linear(6, c.duration).SetDelay(c.delay).OnComplete([this] { ++completions; });
    Frames(c.startFrame - 1);
    EXPECT_EQ(writes, 0) << c.delay;
    Frames(c.endFrame - c.startFrame);
    EXPECT_EQ(completions, 0) << c.delay;
    Frames(1);
    EXPECT_EQ(completions, 1) << c.delay;
    EXPECT_EQ(value, 6);
  }
  int calls = 0;
  Tweens::DelayedCall(owner, 4, [&] { ++calls; });
  Frames(239);
  EXPECT_EQ(calls, 0);
  Frames(1);
  EXPECT_EQ(calls, 1);
}

TEST_F(TweenTest, ReadingAWaitCountsEveryFrameItSlept) {
  Tween call = Tweens::DelayedCall(owner, 10, [] {});
  Tween later = Linear(1, 1).SetDelay(10);
  for (const int frames : {30, 1, 90, 240}) {
    const double before = call.Elapsed();
    Frames(frames);
    EXPECT_NEAR(call.Elapsed() - before, frames / 60.0, 1e-5) << frames;
  }
  EXPECT_NEAR(call.Remaining(), 10 - 361 / 60.0, 1e-5);
  EXPECT_NEAR(later.Remaining(), 11 - 361 / 60.0, 1e-5);
}

TEST_F(TweenTest, ChangingAWaitHalfwayTakesEffectAtOnce) {
  // Each change comes after 1 s of a wait of 3 s.
  struct Case {
    const char* what;
    std::function<void(Tween&)> change;
    int frame;  // of the completion, counted from the start
  };
  const std::vector<Case> cases{
      {"a shorter delay", [](Tween& t) { t.SetDelay(1.5F); }, 120},
      {"a longer delay", [](Tween& t) { t.SetDelay(4); }, 270},
      {"no delay: it has played long enough", [](Tween& t) { t.SetDelay(0); }, 61},
      {"three loops", [](Tween& t) { t.SetLoops(3); }, 270},
      {"real time while the game is stopped",
       [](Tween& t) {
         t.SetUpdate(true);
         Time::timeScale = 0;
       },
       210},
  };
  for (const Case& c : cases) {
    Time::timeScale = 1;
    completions = 0;
    Tween t = Linear(1, 0.5F).SetDelay(3).OnComplete([this] { ++completions; });
    Frames(60);
    c.change(t);
    Frames(c.frame - 61);
    EXPECT_EQ(completions, 0) << c.what;
    Frames(1);
    EXPECT_EQ(completions, 1) << c.what;
  }
  Time::timeScale = 1;
}

TEST_F(TweenTest, AnUpdateGivenToAWaitingCallRunsFromTheNextFrame) {
  int updates = 0;
  bool called = false;
  Tween call = Tweens::DelayedCall(owner, 3, [&] { called = true; });
  Frames(60);
  call.OnUpdate([&] { ++updates; });
  Frames(10);
  EXPECT_EQ(updates, 10);
  Frames(110);
  EXPECT_TRUE(called);
  EXPECT_EQ(updates, 120);  // the last with the completion
}

TEST_F(TweenTest, AWaitWokenFromAnotherTweensCallbackKeepsItsFrame) {
  // Read from a completion in the frame's step: a wait made earlier has had that frame already, one
  // made later has yet to get it.
  double earlierSeen = -1;
  double laterSeen = -1;
  Tween earlier = Tweens::DelayedCall(owner, 10, [] {});
  Tween later;
  Linear(1, 0.5F).OnComplete([&] {
    earlierSeen = earlier.Elapsed();
    laterSeen = later.Elapsed();
  });
  later = Tweens::DelayedCall(owner, 10, [] {});
  Frames(30);
  EXPECT_NEAR(earlierSeen, 30 / 60.0, 1e-5);
  EXPECT_NEAR(laterSeen, 29 / 60.0, 1e-5);
  Frames(1);
  EXPECT_NEAR(earlier.Elapsed(), 31 / 60.0, 1e-5);
  EXPECT_NEAR(later.Elapsed(), 31 / 60.0, 1e-5);
}

TEST_F(TweenTest, AWaitCutShortFromACallbackInTheStepEndsInThatStepWhenMadeLater) {
  // The completion of one tween ends the delay of a long wait made after it, and of another made
  // before it: the later one is reached in the same step, the earlier one in the next.
  std::vector<std::string> order;
  auto waiting = [&](const char* name) {
    return Tweens::To(
               owner, [] { return 0.0F; }, [](float) {}, 1, 0)
        .SetDelay(10)
        .OnComplete([&order, name] { order.push_back(name); });
  };
  Tween before = waiting("before");
  Tween after;
  Linear(1, 0.5F).OnComplete([&] {
    order.push_back("trigger");
    before.SetDelay(0);
    after.SetDelay(0);
  });
  after = waiting("after");
  Frames(30);
  EXPECT_EQ(order, (std::vector<std::string>{"trigger", "after"}));
  Frames(1);
  EXPECT_EQ(order, (std::vector<std::string>{"trigger", "after", "before"}));
}

TEST_F(TweenTest, WaitsEndingOnOneFrameCompleteInTheOrderTheyWereMade) {
  std::vector<std::string> order;
  Tweens::DelayedCall(owner, 2, [&] { order.push_back("long call"); });
  Linear(1, 1).SetDelay(1).OnComplete([&] { order.push_back("delayed tween"); });
  Frames(60);
  Tweens::DelayedCall(owner, 1, [&] { order.push_back("short call"); });
  Linear(2, 0.5F).SetDelay(0.5F).OnComplete([&] { order.push_back("short tween"); });
  Frames(59);
  EXPECT_TRUE(order.empty());
  Frames(1);
  EXPECT_EQ(order, (std::vector<std::string>{"long call", "delayed tween", "short call", "short tween"}));
}

// ---- Owners and scenes ----

class Part : public engine::Component {};

TEST_F(TweenTest, DestroyingTheOwnerDropsItsTweensAndCallsWithoutRunningThem) {
  GameObject* child = scene().CreateGameObject("child", owner->transform());
  auto* part = child->AddComponent<Part>();
  bool called = false;
  float partValue = 0;
  Tween own = Linear(1, 1).OnComplete([this] { ++completions; });
  Tween ofPart = Tweens::To(
                     part, [&] { return partValue; }, [&](float v) { partValue = v; }, 1, 1)
                     .OnComplete([this] { ++completions; });
  Tween ofChild = engine::Tweens::DelayedCall(child->transform(), 0.5F, [&] { called = true; });
  Frames(10);
  scene().Destroy(owner);  // goes at the end of the next frame, with its child
  Frames(1);
  const float valueThen = value;
  const float partThen = partValue;
  EXPECT_FALSE(own.IsActive());
  EXPECT_FALSE(ofPart.IsActive());
  EXPECT_FALSE(ofChild.IsActive());
  Frames(120);
  EXPECT_EQ(value, valueThen);
  EXPECT_EQ(partValue, partThen);
  EXPECT_FALSE(called);
  EXPECT_EQ(completions, 0);
  EXPECT_EQ(engine::TweenManager::Instance().ActiveCount(), 0U);
}

TEST_F(TweenTest, DestroyingAComponentDropsOnlyItsOwnTweens) {
  auto* part = owner->AddComponent<Part>();
  bool partCalled = false;
  bool objectCalled = false;
  Tweens::DelayedCall(part, 0.5F, [&] { partCalled = true; });
  Tweens::DelayedCall(owner, 0.5F, [&] { objectCalled = true; });
  scene().Destroy(part);
  Frames(60);
  EXPECT_FALSE(partCalled);
  EXPECT_TRUE(objectCalled);
}

TEST_F(TweenTest, ANullOwnerIsRefusedWithTheCallsName) {
  const auto message = [](const std::function<void()>& make) {
    try {
      make();
    } catch (const std::invalid_argument& e) {
      return std::string(e.what());
    }
    return std::string("nothing thrown");
  };
  EXPECT_THAT(message([] { Tweens::DelayedCall(nullptr, 1, [] {}); }),
              testing::HasSubstr("Tweens::DelayedCall"));
  EXPECT_THAT(message([] {
                Tweens::To(
                    nullptr, [] { return 0.0F; }, [](float) {}, 1, 1);
              }),
              testing::HasSubstr("Tweens::To"));
  EXPECT_THAT(message([] {
                Tweens::To(
                    nullptr, [] { return Vector3{}; }, [](Vector3) {}, Vector3{}, 1);
              }),
              testing::HasSubstr("owner is null"));
  EXPECT_THAT(message([] {
                Tweens::To(
                    nullptr, [] { return Color{}; }, [](Color) {}, Color{}, 1);
              }),
              testing::HasSubstr("owner is null"));
  EXPECT_EQ(engine::TweenManager::Instance().ActiveCount(), 0U);
}

// An owner that is going (destroyed this frame, with its object or a parent, or that has forgotten its
// callbacks, as a pool does when it takes an object back) gets no callback of its own again, not even
// on the frame where the destroy is asked for, which ends only after the tweens have stepped.
TEST_F(TweenTest, NoCallbackOfAGoingOwnerRuns) {
  enum class Going { ObjectDestroyed, ParentDestroyed, ComponentDestroyed, CallbacksForgotten };
  enum class Kind { DelayedCall, Completion, Update };
  struct Case {
    Going going;
    bool componentOwns;
    const char* label;
  };
  const std::vector<Case> cases{
      {Going::ObjectDestroyed, false, "the object destroyed"},
      {Going::ObjectDestroyed, true, "the object of the owning component destroyed"},
      {Going::ParentDestroyed, false, "the parent of the object destroyed"},
      {Going::ParentDestroyed, true, "the parent of the component's object destroyed"},
      {Going::ComponentDestroyed, true, "the owning component destroyed"},
      {Going::CallbacksForgotten, false, "the object forgot its callbacks"},
      {Going::CallbacksForgotten, true, "the component forgot its callbacks"},
  };
  for (const Case& c : cases) {
    for (const Kind kind : {Kind::DelayedCall, Kind::Completion, Kind::Update}) {
      GameObject* parent = scene().CreateGameObject("parent");
      GameObject* object = scene().CreateGameObject("object", parent->transform());
      auto* part = object->AddComponent<Part>();
      const engine::Object* own = c.componentOwns ? static_cast<const engine::Object*>(part) : object;
      int runs = 0;
      int writesAfter = 0;
      bool going = false;
      Tween t;
      if (kind == Kind::DelayedCall) {
        t = Tweens::DelayedCall(own, 0.5F, [&] { ++runs; });
      } else {
        t = Tweens::To(
            own, [] { return 0.0F; }, [&](float) { writesAfter += going ? 1 : 0; }, 1, 0.5F);
        if (kind == Kind::Completion)
          t.OnComplete([&] { ++runs; });
        else
          t.OnUpdate([&] { runs += going ? 1 : 0; });
      }
      Frames(29);  // the callback is due on the next frame
      going = true;
      switch (c.going) {
        case Going::ObjectDestroyed:
          scene().Destroy(object);
          break;
        case Going::ParentDestroyed:
          scene().Destroy(parent);
          break;
        case Going::ComponentDestroyed:
          scene().Destroy(part);
          break;
        case Going::CallbacksForgotten:
          const_cast<engine::Object*>(own)
              ->ForgetCallbacks();  // NOLINT(cppcoreguidelines-pro-type-const-cast)
          break;
      }
      EXPECT_FALSE(t.IsActive()) << c.label;
      Frames(60);
      EXPECT_EQ(runs, 0) << c.label << ", kind " << static_cast<int>(kind);
      EXPECT_EQ(writesAfter, 0) << c.label << ", kind " << static_cast<int>(kind);
      EXPECT_FALSE(Tweens::IsTweening(own)) << c.label;
      if (c.going == Going::CallbacksForgotten || c.going == Going::ComponentDestroyed)
        scene().Destroy(parent);
      Frames(1);
    }
  }
  EXPECT_EQ(engine::TweenManager::Instance().ActiveCount(), 0U);
}

TEST_F(TweenTest, AnUpdateThatDestroysTheOwnerEndsTheTweenWithoutItsCompletion) {
  Tween t = Linear(1, 0.5F).OnUpdate([this] {
    if (value >= 1) scene().Destroy(owner);  // on the last update
  });
  t.OnComplete([this] { ++completions; });
  Frames(40);
  EXPECT_EQ(value, 1);
  EXPECT_EQ(completions, 0);
}

TEST_F(TweenTest, CompletingTheTweensOfAGoingOwnerRunsNothing) {
  Linear(1, 1).OnComplete([this] { ++completions; });
  Frames(5);
  scene().Destroy(owner);
  Tweens::Kill(owner, true);
  EXPECT_EQ(completions, 0);
  EXPECT_NE(value, 1);
}

TEST_F(TweenTest, KillingAnObjectsTweensCoversItsComponents) {
  auto* part = owner->AddComponent<Part>();
  GameObject* child = scene().CreateGameObject("child", owner->transform());
  std::vector<std::string> order;
  Tweens::DelayedCall(part, 1, [&] { order.push_back("part"); });
  Linear(1, 1).OnComplete([&] { order.push_back("object"); });
  Tweens::DelayedCall(owner->transform(), 1, [&] { order.push_back("transform"); });
  Tween ofChild = Tweens::DelayedCall(child, 1, [&] { order.push_back("child"); });
  EXPECT_EQ(Tweens::Kill(owner, true), 3);
  EXPECT_EQ(order, (std::vector<std::string>{"part", "object", "transform"}));  // in creation order
  EXPECT_TRUE(ofChild.IsActive());  // children have tweens of their own
}

TEST_F(TweenTest, ReplacingTheSceneDropsEverything) {
  bool otherCall = false;
  bool ownedCall = false;
  GameObject* other = scene().CreateGameObject("other");
  Tween ofOther = Tweens::To(
      other, [] { return 0.0F; }, [this](float) { ++writes; }, 1, 2);
  Tweens::DelayedCall(other, 1, [&] { otherCall = true; });
  Tweens::DelayedCall(owner, 1, [&] { ownedCall = true; });
  Linear(1, 2);
  Frames(10);
  engine::SceneManager::LoadScene("next");
  Frames(1);  // replaced at the end of this frame
  EXPECT_EQ(scene().name(), "next");
  EXPECT_FALSE(ofOther.IsActive());
  const int writesThen = writes;
  Frames(120);
  EXPECT_EQ(writes, writesThen);
  EXPECT_FALSE(otherCall);
  EXPECT_FALSE(ownedCall);
  EXPECT_EQ(engine::TweenManager::Instance().ActiveCount(), 0U);
}

}  // namespace
