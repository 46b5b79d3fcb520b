/*
 * Checks the state that effects leave for drawing: particles, lights, sprite tweens and world
 * text, without drawing anything. Particle tests get a configured system from MakeSystem and move
 * it on either through the scene's clock with Seconds or directly with Simulate. The other tests
 * add one component to a new object, change it or let a tween run, and read its fields. Tweens and
 * scene-driven particles move only as frames run, so the order of waiting and checking matters.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Light2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderTweens.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"
#include "tests/engine/render/RenderFixture.h"

namespace {

using engine::ParticleSystem;

class ParticleTest : public brew::testing::RenderFixture {
 protected:
  // Made inside a build so that the fields are set before it wakes, as a template does.
  ParticleSystem* MakeSystem(bool playOnAwake, float rate, int burst, float duration, bool loop) {
    scene().BeginBuild();
    engine::GameObject* g = Make("fx");
    g->transform()->SetPosition({2, 3, -0.5F});
    auto* ps = g->AddComponent<ParticleSystem>();
    ps->playOnAwake = playOnAwake;
    ps->emissionRate = rate;
    ps->burstCount = burst;
    ps->duration = duration;
    ps->loop = loop;
    ps->startLifetime = 0.5F;
    ps->shapeRadius = 0.25F;
    // A system with playOnAwake starts here, so its burst is already out when MakeSystem returns.
    // Fields that a test sets afterwards come too late for those particles; tests that need them
    // in time pass false and call Play themselves.
    scene().EndBuild();
    return ps;
  }
};

TEST_F(ParticleTest, PlaysWhenEnabledAndStopsAfterItsDuration) {
  ParticleSystem* ps = MakeSystem(true, 20, 5, 1, false);
  EXPECT_TRUE(ps->isPlaying());
  EXPECT_EQ(ps->particleCount(), 5);
  // Particle positions are in world space: they lie within the shape's radius of the system's own
  // place, and on its z.
  for (const engine::Particle& p : ps->particles()) {
    EXPECT_LE(engine::Vector3::Distance(p.position, {2, 3, -0.5F}), 0.25F + 1e-5F);
    EXPECT_FLOAT_EQ(p.position.z, -0.5F);
  }
  // Emission ends at 1 s and a particle lives 0.5 s. At 1.05 s those born after 0.55 s are still
  // there; at 1.65 s the last, born by 1 s, are gone.
  Seconds(1.05);
  EXPECT_FALSE(ps->isPlaying());
  EXPECT_TRUE(ps->IsAlive());  // the last ones still fly
  Seconds(0.6);
  EXPECT_EQ(ps->particleCount(), 0);
  EXPECT_FALSE(ps->IsAlive());
}

TEST_F(ParticleTest, EmitsAtItsRateWithoutDrift) {
  ParticleSystem* ps = MakeSystem(false, 30, 0, 10, false);
  // A long life and a high cap, so that the count is the number emitted, with none lost to age or
  // to the limit.
  ps->startLifetime = 100;
  ps->maxParticles = 1000;
  ps->Play();
  // At 30 a second each step is worth half a particle. The fraction has to be carried from step to
  // step: dropping it would emit none, rounding it up would emit 120.
  for (int i = 0; i < 120; ++i) ps->Simulate(1.0F / 60);  // two seconds in frame steps
  EXPECT_NEAR(ps->particleCount(), 60, 1);
}

TEST_F(ParticleTest, ALoopKeepsPlayingAndTheCapHolds) {
  ParticleSystem* ps = MakeSystem(true, 200, 0, 0.5F, true);
  ps->maxParticles = 40;
  ps->startLifetime = 10;
  // Uncapped, 3 s at 200 a second would give 600 particles. With a life of 10 s none dies in that
  // time, so the count stays at the cap. The clock starts again with each loop, which keeps time()
  // under the duration of 0.5.
  Seconds(3);
  EXPECT_TRUE(ps->isPlaying());
  EXPECT_EQ(ps->particleCount(), 40);
  EXPECT_LT(ps->time(), 0.5F);
}

TEST_F(ParticleTest, StopEndsEmissionAndClearDropsTheRest) {
  ParticleSystem* ps = MakeSystem(true, 50, 3, 5, false);
  Seconds(0.2);
  ps->Stop();
  const int left = ps->particleCount();
  // About 0.2 * 50 = 10 particles have joined the burst of 3, and none is old enough to have died.
  EXPECT_GT(left, 3);
  // After a plain Stop the living particles go on ageing, so the count may fall but must not rise.
  ps->Simulate(0.1F);
  EXPECT_LE(ps->particleCount(), left);
  ps->Stop(true);
  EXPECT_EQ(ps->particleCount(), 0);
  EXPECT_FALSE(ps->IsAlive());
}

TEST_F(ParticleTest, WaitsForPlayWithoutPlayOnAwakeAndFadesOverLife) {
  ParticleSystem* ps = MakeSystem(false, 0, 1, 1, false);
  EXPECT_FALSE(ps->isPlaying());
  EXPECT_EQ(ps->particleCount(), 0);
  ps->startColor = {1, 0.5F, 0, 0.8F};
  ps->Play();
  ASSERT_EQ(ps->particleCount(), 1);
  ps->Simulate(0.25F);  // half its life
  // Alpha goes from the start colour's 0.8 down to 0 over the life, so halfway it is 0.8 * 0.5 =
  // 0.4. The other channels keep their start value.
  EXPECT_NEAR(ps->particles()[0].color.a, 0.4F, 1e-5);
  EXPECT_FLOAT_EQ(ps->particles()[0].color.g, 0.5F);
}

TEST_F(ParticleTest, LeavesTheGamesRandomSequenceAlone) {
  engine::Random::InitState(7);
  std::vector<float> plain;
  for (int i = 0; i < 5; ++i) plain.push_back(engine::Random::value());

  engine::Random::InitState(7);
  ParticleSystem* ps = MakeSystem(true, 100, 20, 1, true);
  Seconds(0.5);
  // Without particles the two sequences would match trivially. With them, equal values after the
  // same seed show that emission draws nothing from the shared generator.
  ASSERT_GT(ps->particleCount(), 0);
  std::vector<float> withEffects;
  for (int i = 0; i < 5; ++i) withEffects.push_back(engine::Random::value());
  EXPECT_EQ(plain, withEffects);
}

class DrawnStateTest : public brew::testing::RenderFixture {};

TEST_F(DrawnStateTest, LightIsOnWithItsObjectAndComponent) {
  engine::GameObject* g = Make("lamp");
  g->transform()->SetLocalScale({1.5F, 1.5F, 1});
  auto* light = g->AddComponent<engine::Light2D>();
  light->radius = 2;
  EXPECT_TRUE(light->isOn());
  // The radius grows with the object's scale: 2 * 1.5 = 3.
  EXPECT_FLOAT_EQ(light->worldRadius(), 3);
  g->SetActive(false);
  EXPECT_FALSE(light->isOn());
  g->SetActive(true);
  light->SetEnabled(false);
  EXPECT_FALSE(light->isOn());
}

TEST_F(DrawnStateTest, FadeAndColourTweensWriteTheSprite) {
  auto* s = Make("s")->AddComponent<engine::SpriteRenderer>();
  // Linear easing makes alpha 0.5 at half time. The tolerance of 0.02 matches 0.02 s of this one
  // second fade, room for time moving in whole frames.
  engine::Fade(s, 0, 1).SetEase(engine::Ease::Linear);
  Seconds(0.5);
  EXPECT_NEAR(s->color.a, 0.5F, 0.02F);
  EXPECT_FLOAT_EQ(s->color.r, 1);
  Seconds(0.6);
  EXPECT_FLOAT_EQ(s->color.a, 0);

  const engine::Color red{1, 0, 0, 1};
  // The fade has left alpha at 0, so reaching red with alpha 1 shows that Recolor moves all four
  // channels and not just the three of the colour.
  engine::Tween t = engine::Recolor(s, red, 0.5F);
  EXPECT_TRUE(t.IsActive());
  Seconds(0.6);
  EXPECT_EQ(s->color, red);
  EXPECT_THROW(engine::Fade(nullptr, 1, 1), std::invalid_argument);  // a fade of nothing
}

TEST_F(DrawnStateTest, DestroyingTheSpriteEndsItsTween) {
  engine::GameObject* g = Make("s");
  auto* s = g->AddComponent<engine::SpriteRenderer>();
  // The fade would last 1 s, so at 0.2 s it is still running when the sprite goes; it can be
  // inactive later only because it was cut short.
  engine::Tween t = engine::Fade(s, 0, 1);
  Seconds(0.2);
  scene().Destroy(g);
  Frames(2);  // the tween must not write into the destroyed sprite
  EXPECT_FALSE(t.IsActive());
}

TEST_F(DrawnStateTest, WorldTextIsPlainState) {
  auto* t = Make("label")->AddComponent<engine::WorldText>();
  EXPECT_EQ(t->alignment, engine::TextAlignment::Center);
  t->text = "สวัสดี";
  t->font = "FontStyle/TH";
  EXPECT_EQ(t->text, "สวัสดี");
}

}  // namespace
