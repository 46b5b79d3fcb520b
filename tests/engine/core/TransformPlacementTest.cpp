// World placement through a chain of parents: points go out to the world and back as a
// level-by-level walk of the chain says, for any mix of moves, scales (zero ones included) and
// rotations, and for long chains.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/HeadlessFixture.h"

namespace {

using engine::Transform;
using engine::Vector3;

Vector3 Turn(Vector3 v, float degrees) {
  if (degrees == 0) return v;
  const float r = degrees * std::numbers::pi_v<float> / 180.0F;
  return {v.x * std::cos(r) - v.y * std::sin(r), v.x * std::sin(r) + v.y * std::cos(r), v.z};
}

// The plain definitions, one level at a time.
Vector3 ReferenceToWorld(const Transform* t, Vector3 p) {
  for (; t != nullptr; t = t->parent()) {
    p = {p.x * t->localScale().x, p.y * t->localScale().y, p.z * t->localScale().z};
    p = Turn(p, t->localRotation()) + t->localPosition();
  }
  return p;
}

Vector3 ReferenceToLocal(const Transform* t, Vector3 w) {
  if (t == nullptr) return w;
  Vector3 p = Turn(ReferenceToLocal(t->parent(), w) - t->localPosition(), -t->localRotation());
  const auto un = [](float v, float s) { return s != 0 ? v / s : 0; };
  return {un(p.x, t->localScale().x), un(p.y, t->localScale().y), un(p.z, t->localScale().z)};
}

// The kept placement folds the levels into one matrix, so it agrees with the walk up to rounding: a
// few parts in a million of the sizes involved.
void ExpectSame(Vector3 got, Vector3 want) {
  const auto near = [](float g, float w) { EXPECT_NEAR(g, w, 1e-5 * (100 + std::abs(w))); };
  near(got.x, want.x);
  near(got.y, want.y);
  near(got.z, want.z);
}

class TransformPlacement : public brew::testing::HeadlessFixture {
 protected:
  // A single chain root -> ... -> leaf of `depth` objects with seeded random placements.
  std::vector<Transform*> Chain(int depth, unsigned seed, bool withZeroScales) {
    std::vector<Transform*> out;
    LoadScene("s", [&](engine::Scene& s) {
      Transform* parent = nullptr;
      for (int i = 0; i < depth; ++i) {
        parent = s.CreateGameObject("n", parent)->transform();
        out.push_back(parent);
      }
    });
    std::mt19937 rng(seed);
    for (Transform* t : out) Randomise(t, rng, withZeroScales);
    return out;
  }

  static void Randomise(Transform* t, std::mt19937& rng, bool withZeroScales) {
    std::uniform_real_distribution<float> pos(-50, 50);
    std::uniform_int_distribution<int> kind(0, 5);
    const auto scale = [&] {
      switch (kind(rng)) {
        case 0:
          return 1.0F;
        case 1:
          return withZeroScales ? 0.0F : 1.5F;
        case 2:
          return 0.5F;
        default:
          return std::uniform_real_distribution<float>(0.8F, 1.25F)(rng);
      }
    };
    t->SetLocalPosition({pos(rng), pos(rng), pos(rng) / 10});
    t->SetLocalScale({scale(), scale(), scale()});
    t->SetLocalRotation(kind(rng) < 3 ? 0.0F : std::uniform_real_distribution<float>(-180, 180)(rng));
  }
};

TEST_F(TransformPlacement, ChainsMatchTheLevelByLevelWalk) {
  struct Case {
    int depth;
    unsigned seed;
    bool zeroScales;
  };
  for (const Case c :
       {Case{1, 1, false}, Case{6, 2, false}, Case{6, 3, true}, Case{40, 4, false}, Case{40, 5, true}}) {
    SCOPED_TRACE(c.depth);
    SCOPED_TRACE(c.seed);
    std::vector<Transform*> chain = Chain(c.depth, c.seed, c.zeroScales);
    std::mt19937 rng(c.seed * 7);
    std::uniform_real_distribution<float> pos(-20, 20);
    for (int round = 0; round < 20; ++round) {
      Transform* moved = chain[static_cast<std::size_t>(rng() % chain.size())];
      Randomise(moved, rng, c.zeroScales);
      const Vector3 probe{pos(rng), pos(rng), pos(rng)};
      for (Transform* t : {chain.front(), chain[chain.size() / 2], chain.back()}) {
        ExpectSame(t->TransformPoint(probe), ReferenceToWorld(t, probe));
        ExpectSame(t->InverseTransformPoint(probe), ReferenceToLocal(t, probe));
      }
    }
  }
}

TEST_F(TransformPlacement, WorldSettersLandOnTheGivenPlaceAfterReparenting) {
  std::vector<Transform*> chain = Chain(8, 11, false);
  Transform* leaf = chain.back();
  std::mt19937 rng(12);
  std::uniform_real_distribution<float> pos(-30, 30);
  for (int round = 0; round < 10; ++round) {
    // Under a random ancestor (or the root), keeping the world placement.
    const std::size_t to = rng() % (chain.size() - 1);
    const Vector3 before = leaf->position();
    leaf->SetParent(round % 3 == 0 ? nullptr : chain[to]);
    EXPECT_NEAR(leaf->position().x, before.x, 1e-3);
    EXPECT_NEAR(leaf->position().y, before.y, 1e-3);
    const Vector3 target{pos(rng), pos(rng), 0};
    leaf->SetPosition(target);
    EXPECT_NEAR(leaf->position().x, target.x, 1e-3);
    EXPECT_NEAR(leaf->position().y, target.y, 1e-3);
    leaf->SetRotation(33);
    EXPECT_NEAR(leaf->rotation(), 33, 1e-3);
  }
}

// Reads that keep part of a subtree's placement, then moves above it: every later read sees the moves,
// also after the object in the middle changes its kind of placement (a rectangle replacing its plain
// one keeps its children).
TEST_F(TransformPlacement, WhatIsKeptFollowsEveryMoveAbove) {
  std::vector<Transform*> chain = Chain(5, 21, false);
  Transform* root = chain.front();
  Transform* middle = chain[2];
  Transform* leaf = chain.back();
  const Vector3 probe{1, 2, 3};
  (void)leaf->TransformPoint(probe);
  (void)leaf->InverseTransformPoint(probe);
  root->SetLocalPosition(root->localPosition() + Vector3{5, 0, 0});
  (void)middle->position();  // the middle is read again, the leaf not
  root->SetLocalRotation(root->localRotation() + 30);
  ExpectSame(leaf->TransformPoint(probe), ReferenceToWorld(leaf, probe));
  ExpectSame(leaf->InverseTransformPoint(probe), ReferenceToLocal(leaf, probe));

  middle = chain[2] = middle->gameObject()->ReplaceTransform<engine::RectTransform>();
  EXPECT_EQ(leaf->parent()->parent(), middle);
  ExpectSame(leaf->TransformPoint(probe), ReferenceToWorld(leaf, probe));
  middle->SetLocalScale({2, 0.5F, 1});
  ExpectSame(leaf->TransformPoint(probe), ReferenceToWorld(leaf, probe));
  ExpectSame(leaf->InverseTransformPoint(probe), ReferenceToLocal(leaf, probe));
}

}  // namespace
