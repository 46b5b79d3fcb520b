#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "tests/support/HeadlessFixture.h"

namespace {

using engine::Ease;
using engine::Sequence;
using engine::Time;
using engine::Tween;
using engine::Tweens;

constexpr float kNear = 1e-4F;

// Four floats on one owner, each tweened linearly, and a log of what happened when.
class SequenceTest : public brew::testing::HeadlessFixture {
 protected:
  void SetUp() override {
    HeadlessFixture::SetUp();
    LoadScene("sequence", [](engine::Scene&) {});
    owner = scene().CreateGameObject("box");
  }
  void TearDown() override {
    Time::timeScale = 1;
    HeadlessFixture::TearDown();
  }
  // A linear tween of values[i] to `end`, which logs its completion by name.
  Tween Member(int i, float end, float seconds) {
    auto idx = static_cast<std::size_t>(i);
    return Tweens::To(
               owner, [this, idx] { return values[idx]; }, [this, idx](float v) { values[idx] = v; }, end,
               seconds)
        .SetEase(Ease::Linear)
        .OnComplete([this, i] { log.push_back("member " + std::to_string(i)); });
  }
  engine::GameObject* owner = nullptr;
  std::vector<float> values = std::vector<float>(4, 0.0F);
  std::vector<std::string> log;
};

// ---- The timeline ----

TEST_F(SequenceTest, AppendJoinAndInsertPlaceMembersOnOneTimeline) {
  // 0 ─ m0 (1 s) ─ 1 ─ m1 (0.5 s) ─ 1.5;  m2 joins m1;  m3 inserted at 0.25 for 2 s, so the end is 2.25.
  Sequence s = Sequence(owner)
                   .Append(Member(0, 1, 1))
                   .Append(Member(1, 1, 0.5F))
                   .Join(Member(2, 1, 0.5F))
                   .Insert(0.25F, Member(3, 1, 2))
                   .OnComplete([this] { log.emplace_back("sequence"); });
  EXPECT_NEAR(s.Duration(), 2.25F, kNear);
  EXPECT_NEAR(s.Remaining(), 2.25F, kNear);

  Frames(30);  // 0.5 s
  EXPECT_NEAR(values[0], 0.5F, kNear);
  EXPECT_EQ(values[1], 0);
  EXPECT_EQ(values[2], 0);
  EXPECT_NEAR(values[3], 0.125F, kNear);
  Frames(45);  // 1.25 s
  EXPECT_EQ(values[0], 1);
  EXPECT_NEAR(values[1], 0.5F, kNear);
  EXPECT_NEAR(values[2], 0.5F, kNear);
  EXPECT_NEAR(s.Remaining(), 1.0F, kNear);
  Frames(59);  // one frame before 2.25 s
  EXPECT_TRUE(s.IsActive());
  EXPECT_EQ(log, (std::vector<std::string>{"member 0", "member 1", "member 2"}));
  Frames(1);
  EXPECT_FALSE(s.IsActive());
  EXPECT_EQ(s.Remaining(), 0);
  EXPECT_EQ(log, (std::vector<std::string>{"member 0", "member 1", "member 2", "member 3", "sequence"}));
  Frames(60);
  EXPECT_EQ(log.size(), 5U);  // every completion once
}

TEST_F(SequenceTest, AMemberReadsItsStartWhenItsPlaceComes) {
  // The second move starts from where the first left the value, not from the value at building time.
  Sequence(owner).Append(Member(0, 5, 0.5F)).Append(Member(0, 2, 0.5F));
  Frames(45);
  EXPECT_NEAR(values[0], 3.5F, kNear);
  Frames(15);
  EXPECT_EQ(values[0], 2);
}

TEST_F(SequenceTest, IntervalsAndCallbacksTakeTheirPlace) {
  int calledAtFrame = -1;
  int frame = 0;
  Sequence s = Sequence(owner)
                   .AppendInterval(0.5F)
                   .AppendCallback([&] { calledAtFrame = frame; })
                   .Append(Member(0, 1, 0.25F))
                   .AppendInterval(0.25F)
                   .OnComplete([this] { log.emplace_back("sequence"); });
  EXPECT_NEAR(s.Duration(), 1.0F, kNear);
  for (frame = 1; frame <= 59; ++frame) Frames(1);
  EXPECT_EQ(calledAtFrame, 30);
  EXPECT_EQ(values[0], 1);
  EXPECT_TRUE(log.size() == 1 && log[0] == "member 0");
  Frames(1);
  EXPECT_EQ(log.back(), "sequence");
  EXPECT_FALSE(Tweens::IsTweening(owner));  // intervals and callbacks are not tweens of the owner
}

// ---- Ending early ----

TEST_F(SequenceTest, KillEndsEveryMemberWhereItIsWithoutCallbacks) {
  Sequence s = Sequence(owner)
                   .Append(Member(0, 1, 1))
                   .Join(Member(1, 1, 2))
                   .AppendCallback([this] { log.emplace_back("callback"); })
                   .OnComplete([this] { log.emplace_back("sequence"); });
  Frames(30);
  s.Kill();
  EXPECT_FALSE(s.IsActive());
  Frames(180);
  EXPECT_NEAR(values[0], 0.5F, kNear);
  EXPECT_NEAR(values[1], 0.25F, kNear);
  EXPECT_TRUE(log.empty());
  EXPECT_FALSE(Tweens::IsTweening(owner));
}

TEST_F(SequenceTest, CompleteSetsEveryEndInTimelineOrderThenCompletesOnce) {
  Sequence s = Sequence(owner)
                   .Insert(0.5F, Member(1, 7, 1))
                   .Insert(0, Member(0, 3, 1))
                   .AppendCallback([this] { log.emplace_back("callback"); })
                   .OnComplete([this] { log.emplace_back("sequence"); });
  Frames(10);
  s.Complete();
  EXPECT_EQ(values[0], 3);
  EXPECT_EQ(values[1], 7);
  EXPECT_EQ(log, (std::vector<std::string>{"member 0", "member 1", "callback", "sequence"}));
  s.Complete();
  Frames(120);
  EXPECT_EQ(log.size(), 4U);
}

TEST_F(SequenceTest, AMemberKilledAloneLeavesTheSequenceUnfinished) {
  Tween lone = Member(1, 1, 0.5F);
  Sequence s =
      Sequence(owner).Append(Member(0, 1, 1)).Join(lone).OnComplete([this] { log.emplace_back("sequence"); });
  Frames(10);
  lone.Kill();
  Frames(50);
  EXPECT_FALSE(s.IsActive());
  EXPECT_EQ(log, (std::vector<std::string>{"member 0"}));
}

TEST_F(SequenceTest, ASequenceLetGoRightAfterItsBuildingStillCompletesOnce) {
  int completions = 0;
  Sequence(owner).Append(Member(0, 1, 0.5F)).Append(Member(1, 1, 0.5F)).OnComplete([&] { ++completions; });
  Frames(61);
  EXPECT_EQ(log, (std::vector<std::string>{"member 0", "member 1"}));
  EXPECT_EQ(completions, 1);
}

TEST_F(SequenceTest, NoCompletionReachesAGoneOwner) {
  engine::GameObject* other = scene().CreateGameObject("other");
  int completions = 0;
  Sequence s = Sequence(other).Append(Member(0, 1, 0.5F)).OnComplete([&] { ++completions; });
  Frames(10);
  scene().Destroy(other);
  Frames(60);
  EXPECT_EQ(values[0], 1);  // the member belongs to its own owner and plays on
  EXPECT_EQ(completions, 0);
  EXPECT_FALSE(s.IsActive());
}

// ---- Clock, handles and refusals ----

TEST_F(SequenceTest, ARealTimeSequenceRunsWhileTheGameIsStopped) {
  Time::timeScale = 0;
  bool done = false;
  Sequence s =
      Sequence(owner).SetUpdate(true).Append(Member(0, 1, 0.5F)).AppendInterval(0.5F).OnComplete([&] {
        done = true;
      });
  Frames(60);
  EXPECT_EQ(values[0], 1);
  EXPECT_TRUE(done);
}

TEST_F(SequenceTest, RemainingOfATweenCountsItsDelayAndLoops) {
  Tween t = Member(0, 1, 0.5F).SetDelay(0.25F).SetLoops(2);
  EXPECT_NEAR(t.Remaining(), 1.25F, kNear);
  Frames(30);
  EXPECT_NEAR(t.Remaining(), 0.75F, kNear);
  Tween endless = Member(1, 1, 0.5F).SetLoops(-1);
  EXPECT_TRUE(std::isinf(endless.Remaining()));
  Frames(45);
  EXPECT_EQ(t.Remaining(), 0);
  EXPECT_EQ(Tween().Remaining(), 0);
}

TEST_F(SequenceTest, EndlessMembersAndNullOwnersAreRefused) {
  EXPECT_THROW(Sequence(owner).Append(Member(0, 1, 1).SetLoops(-1)), std::invalid_argument);
  EXPECT_THROW(Sequence(nullptr), std::invalid_argument);
  Sequence empty;
  empty.Append(Member(0, 1, 0.5F)).OnComplete([this] { log.emplace_back("sequence"); }).Kill(true);
  EXPECT_FALSE(empty.IsActive());
  EXPECT_EQ(empty.Remaining(), 0);
}

// ---- The arc of a thrown object ----

TEST_F(SequenceTest, AnArcRisesThenFallsOntoItsTargetAndLandsOnce) {
  engine::Transform* coin = scene().CreateGameObject("coin")->transform();
  coin->SetPosition({0, 0, 0});
  int landings = 0;
  Sequence arc = engine::ArcFlight(coin, {6, -2, 0}, 1.5F, 1, {Ease::Linear, Ease::Linear, Ease::Linear})
                     .OnComplete([&] { ++landings; });
  Frames(24);  // 0.4 s: the top of the rise
  EXPECT_NEAR(coin->position().x, 2.4F, kNear);
  EXPECT_NEAR(coin->position().y, 1.5F, kNear);
  Frames(18);  // half-way down
  EXPECT_NEAR(coin->position().y, -0.25F, kNear);
  Frames(18);
  EXPECT_EQ(landings, 1);
  EXPECT_NEAR(coin->position().x, 6, kNear);
  EXPECT_NEAR(coin->position().y, -2, kNear);
  EXPECT_FALSE(arc.IsActive());
}

TEST_F(SequenceTest, ALocalArcMovesInItsParentsSpaceWithAuthoredCurves) {
  engine::Transform* parent = scene().CreateGameObject("pot")->transform();
  parent->SetPosition({10, 20, 0});
  engine::Transform* herb = scene().CreateGameObject("herb")->transform();
  herb->SetParent(parent, false);
  herb->SetLocalPosition({-1, 2.5F, 0});
  const engine::AnimationCurve straight{{{0, 0, 1, 1}, {1, 1, 1, 1}}};
  int landings = 0;
  engine::LocalArcFlight(herb, {0, 1.8F, 0}, 0.5F, 1, {straight, straight, straight}).OnComplete([&] {
    ++landings;
  });
  Frames(24);  // the top of the rise
  EXPECT_NEAR(herb->localPosition().x, -0.6F, kNear);
  EXPECT_NEAR(herb->localPosition().y, 3, kNear);
  parent->SetPosition({4, -6, 0});  // the flight goes along with its parent
  Frames(36);
  EXPECT_EQ(landings, 1);
  EXPECT_NEAR(herb->localPosition().x, 0, kNear);
  EXPECT_NEAR(herb->localPosition().y, 1.8F, kNear);
  EXPECT_NEAR(herb->position().y, -4.2F, kNear);
}

TEST_F(SequenceTest, KillingAnArcStopsBothAxes) {
  engine::Transform* coin = scene().CreateGameObject("coin")->transform();
  int landings = 0;
  Sequence arc = engine::ArcFlight(coin, {6, -2, 0}, 1.5F, 1).OnComplete([&] { ++landings; });
  Frames(30);
  const engine::Vector3 at = coin->position();
  arc.Kill();
  Frames(60);
  EXPECT_EQ(coin->position().x, at.x);
  EXPECT_EQ(coin->position().y, at.y);
  EXPECT_EQ(landings, 0);
  EXPECT_FALSE(Tweens::IsTweening(coin));
  EXPECT_FALSE(engine::ArcFlight(nullptr, {}, 1, 1).IsActive());
}

}  // namespace
