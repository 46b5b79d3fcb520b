#include <gtest/gtest.h>

#include <stdexcept>
#include <variant>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "tests/support/HeadlessFixture.h"

namespace {

using engine::Ease;
using engine::LoopType;
using engine::Transform;
using engine::Tweens;
using engine::Vector3;

constexpr float kNear = 1e-4F;

// An object under a parent that is moved, turned and scaled, so world and local placements differ.
class TransformTweens : public brew::testing::HeadlessFixture {
 protected:
  void SetUp() override {
    HeadlessFixture::SetUp();
    LoadScene("tf", [](engine::Scene&) {});
    parent = scene().CreateGameObject("parent")->transform();
    parent->SetLocalPosition({10, 20, 0});
    parent->SetLocalScale({2, 2, 1});
    tf = scene().CreateGameObject("coin", parent)->transform();
    tf->SetLocalPosition({1, 1, 0});
  }
  Transform* parent = nullptr;
  Transform* tf = nullptr;
};

void ExpectNear(Vector3 actual, Vector3 expected) {
  EXPECT_NEAR(actual.x, expected.x, kNear);
  EXPECT_NEAR(actual.y, expected.y, kNear);
  EXPECT_NEAR(actual.z, expected.z, kNear);
}

TEST_F(TransformTweens, WorldMovesOnOneAxisLeaveTheOtherToTheirOwnTween) {
  // The coin's flight: x to the register while y rises and then falls after a delay.
  ExpectNear(tf->position(), {12, 22, 0});
  engine::MoveX(tf, 0, 0.6F).SetEase(Ease::Linear);
  engine::MoveY(tf, 22 + 1.5F, 0.24F).SetEase(Ease::Linear);
  bool landed = false;
  engine::MoveY(tf, 4, 0.36F).SetDelay(0.24F).SetEase(Ease::Linear).OnComplete([&] { landed = true; });
  Frames(18);  // 0.3 s: x halfway, the fall a sixth of the way
  EXPECT_NEAR(tf->position().x, 6, kNear);
  EXPECT_NEAR(tf->position().y, 23.5F + (4 - 23.5F) / 6, kNear);
  Frames(18);
  EXPECT_TRUE(landed);
  ExpectNear(tf->position(), {0, 4, 0});
  ExpectNear(tf->localPosition(), {-5, -8, 0});
}

TEST_F(TransformTweens, WorldMoveOfAVector) {
  engine::Move(tf, {0, 0, 0}, 1).SetEase(Ease::Linear);
  Frames(30);
  ExpectNear(tf->position(), {6, 11, 0});
  Frames(30);
  ExpectNear(tf->position(), {0, 0, 0});
}

TEST_F(TransformTweens, LocalMoves) {
  engine::LocalMove(tf, {3, 5, 1}, 0.5F).SetEase(Ease::Linear);
  Frames(15);
  ExpectNear(tf->localPosition(), {2, 3, 0.5F});
  Frames(15);
  EXPECT_EQ(tf->localPosition(), (Vector3{3, 5, 1}));

  // The drop onto a place: local y down with InCirc, x untouched by a separate x tween.
  tf->SetLocalPosition({0, 1.5F, 0});
  engine::LocalMoveY(tf, 0, 0.25F).SetEase(Ease::InCirc);
  engine::LocalMoveX(tf, 2, 0.5F).SetEase(Ease::Linear);
  Frames(15);
  EXPECT_EQ(tf->localPosition().y, 0);
  EXPECT_NEAR(tf->localPosition().x, 1, kNear);
  EXPECT_EQ(tf->localPosition().z, 0);
}

TEST_F(TransformTweens, Scales) {
  tf->SetLocalScale({0, 0, 0});
  engine::Scale(tf, 1, 0.5F).SetEase(Ease::OutBack);
  Frames(15);
  const float mid = engine::Evaluate(Ease::OutBack, 0.5F);
  ExpectNear(tf->localScale(), {mid, mid, mid});
  Frames(15);
  EXPECT_EQ(tf->localScale(), (Vector3{1, 1, 1}));

  tf->SetLocalScale({1.1F, 0.7F, 1});
  engine::Scale(tf, Vector3{1, 1, 1}, 0.5F).SetEase(Ease::OutElastic);
  Frames(30);
  EXPECT_EQ(tf->localScale(), (Vector3{1, 1, 1}));

  engine::ScaleX(tf, 3, 0.5F).SetEase(Ease::Linear);
  Frames(15);
  ExpectNear(tf->localScale(), {2, 1, 1});
}

TEST_F(TransformTweens, ASquashThereAndBackEndsAtTheOwnSize) {
  // Y scale to 0.7 over 0.1 s, two yoyo loops, after 0.2 s.
  engine::ScaleY(tf, 0.7F, 0.1F).SetLoops(2, LoopType::Yoyo).SetDelay(0.2F).SetEase(Ease::Linear);
  Frames(12 + 6);
  EXPECT_NEAR(tf->localScale().y, 0.7F, kNear);
  EXPECT_TRUE(Tweens::IsTweening(tf));
  Frames(6);
  EXPECT_EQ(tf->localScale().y, 1);
  EXPECT_FALSE(Tweens::IsTweening(tf));
}

TEST_F(TransformTweens, RotateInWorldDegrees) {
  parent->SetLocalRotation(30);
  engine::Rotate(tf, 120, 1).SetEase(Ease::Linear);
  Frames(30);
  EXPECT_NEAR(tf->rotation(), 75, kNear);
  Frames(30);
  EXPECT_NEAR(tf->rotation(), 120, kNear);
  EXPECT_NEAR(tf->localRotation(), 90, kNear);
}

TEST_F(TransformTweens, AMoveInXAndYTogetherFollowsAPairOfOneAxisMoves) {
  // Each axis with its own easing, as a coin flies to the wallet: one tween does what a MoveX and a
  // MoveY of the same duration do, frame by frame, and arrives once on the same frame.
  const engine::AnimationCurve sCurve{{{0, 0, 0, 0}, {1, 1, 0, 0}}};
  struct Case {
    engine::ArcEase x;
    engine::ArcEase y;
  };
  const std::vector<Case> cases = {
      {Ease::Linear, Ease::InQuad}, {sCurve, Ease::InQuad}, {Ease::OutBack, Ease::OutElastic}};
  for (std::size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(i);
    Transform* pair = scene().CreateGameObject("pair", parent)->transform();
    Transform* both = scene().CreateGameObject("both", parent)->transform();
    pair->SetLocalPosition({1, 1, 0.5F});
    both->SetLocalPosition({1, 1, 0.5F});
    const Vector3 target{-4, 7, 0};
    int pairLanded = 0;
    int bothLanded = 0;
    engine::Tween x = engine::MoveX(pair, target.x, 0.5F);
    if (const auto* curve = std::get_if<engine::AnimationCurve>(&cases[i].x))
      x.SetEase(*curve);
    else
      x.SetEase(std::get<Ease>(cases[i].x));
    engine::Tween y = engine::MoveY(pair, target.y, 0.5F).SetEase(std::get<Ease>(cases[i].y));
    engine::Sequence(pair).Insert(0, x).Insert(0, y).OnComplete([&] { ++pairLanded; });
    engine::Sequence move =
        engine::MoveXY(both, target, 0.5F, cases[i].x, cases[i].y).OnComplete([&] { ++bothLanded; });
    for (int f = 0; f < 40; ++f) {
      Frames(1);
      ExpectNear(both->position(), pair->position());
      EXPECT_EQ(bothLanded, pairLanded) << "frame " << f;
      EXPECT_EQ(move.IsActive(), Tweens::IsTweening(pair)) << "frame " << f;
    }
    EXPECT_EQ(bothLanded, 1);
    ExpectNear(both->position(), {-4, 7, 0.5F});
    EXPECT_EQ(both->localPosition().z, 0.5F);
  }
  EXPECT_THROW(engine::MoveXY(nullptr, {}, 1, Ease::Linear, Ease::Linear), std::invalid_argument);
}

TEST_F(TransformTweens, TheTransformOwnsItsTweens) {
  engine::MoveX(tf, 0, 1);
  engine::Scale(tf, 2, 1);
  EXPECT_TRUE(Tweens::IsTweening(tf));
  EXPECT_FALSE(Tweens::IsTweening(parent));
  EXPECT_FALSE(Tweens::IsTweening(tf->gameObject()));
  EXPECT_EQ(Tweens::Kill(tf), 2);
  EXPECT_FALSE(Tweens::IsTweening(tf));

  auto move = engine::LocalMoveX(tf, 50, 1);
  Frames(5);
  scene().Destroy(parent->gameObject());
  Frames(1);
  EXPECT_FALSE(move.IsActive());
  Frames(60);  // nothing touches the destroyed transform (the sanitizer build would see it)
}

TEST_F(TransformTweens, AnUpdateThatDestroysTheTransformEndsItsTweensWithoutCompletion) {
  // The moves write only the placement, but their updates are the game's code: one that destroys the
  // object, mid-way or on the last step, ends every tween of it there, completions and sequence too.
  for (const bool onLast : {false, true}) {
    SCOPED_TRACE(onLast);
    Transform* coin = scene().CreateGameObject("coin", parent)->transform();
    int completions = 0;
    int updates = 0;
    engine::Tween x = engine::MoveX(coin, 5, 0.5F).SetEase(Ease::Linear);
    x.OnUpdate([&, coin] {
      ++updates;
      if (onLast ? coin->position().x == 5 : updates == 10) scene().Destroy(coin->gameObject());
    });
    x.OnComplete([&] { ++completions; });
    engine::Sequence(coin).Insert(0, x).Insert(0, engine::ScaleY(coin, 3, 0.5F)).OnComplete([&] {
      ++completions;
    });
    Frames(40);
    EXPECT_EQ(updates, onLast ? 30 : 10);
    EXPECT_EQ(completions, 0);
  }
}

TEST_F(TransformTweens, ANullTransformIsRefused) {
  // A tween of nothing would never complete, and a sequence waiting on it would hang.
  EXPECT_THROW(engine::MoveX(nullptr, 1, 1), std::invalid_argument);
  EXPECT_THROW(engine::Scale(nullptr, 1, 1), std::invalid_argument);
  EXPECT_THROW(engine::Rotate(nullptr, 1, 1), std::invalid_argument);
}

}  // namespace
