/*
 * Moves, ages and removes the live particles, then adds new ones, so a newborn first moves on the
 * following step. Play, also reached through OnEnable, restarts the clock and emits the burst,
 * while Simulate turns the emission rate into whole particles. Both create them through Emit,
 * which stops at maxParticles.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {

void ParticleSystem::OnEnable() {
  if (playOnAwake) Play();
}

void ParticleSystem::Update() { Simulate(Time::deltaTime); }

void ParticleSystem::Play() {
  // Seeded on the first Play only, so later plays continue the random sequence instead of
  // repeating it.
  if (!seeded_) {
    rng_.seed(seed == 0 ? 1 : seed);
    seeded_ = true;
  }
  playing_ = true;
  time_ = 0;
  emitDebt_ = 0;
  Emit(burstCount);
}

void ParticleSystem::Stop(bool clear) {
  playing_ = false;
  emitDebt_ = 0;
  if (clear) particles_.clear();
}

float ParticleSystem::Uniform(float lo, float hi) {
  std::uniform_real_distribution<float> d(lo, hi);
  return d(rng_);
}

void ParticleSystem::Emit(int count) {
  const Vector3 origin = transform()->position();
  const float twoPi = 2 * std::numbers::pi_v<float>;
  for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) {
    const float a = Uniform(0, twoPi);
    // The square root spreads births evenly over the circle's area; a plain uniform radius would
    // crowd them at the centre.
    const float r = shapeRadius * std::sqrt(Uniform(0, 1));
    const float dir = Uniform(0, twoPi);
    Particle p;
    p.position = {origin.x + r * std::cos(a), origin.y + r * std::sin(a), origin.z};
    p.velocity = {startSpeed * std::cos(dir), startSpeed * std::sin(dir), 0};
    p.color = startColor;
    p.size = startSize;
    // Kept above zero because Simulate divides by it.
    p.lifetime = std::max(startLifetime, 1e-3F);
    particles_.push_back(p);
  }
}

void ParticleSystem::Simulate(float dt) {
  if (dt < 0) dt = 0;
  for (Particle& p : particles_) {
    p.age += dt;
    p.velocity.y -= gravity * dt;
    p.position = p.position + p.velocity * dt;
    p.color.a = startColor.a * Clamp01(1 - p.age / p.lifetime);
  }
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
  if (!playing_) return;
  // Emission up to the end of the loop; a non-looping system stops there.
  float emitting = dt;
  time_ += dt;
  if (time_ >= duration) {
    if (loop && duration > 0) {
      time_ = std::fmod(time_, duration);
    } else {
      // Only the part of the step before the end emits: duration 1, time 0.9 and dt 0.3 leave 0.1.
      emitting = std::max(0.0F, dt - (time_ - duration));
      time_ = duration;
      playing_ = false;
    }
  }
  emitDebt_ += emissionRate * emitting;
  const int n = static_cast<int>(emitDebt_);
  // The fraction carries over: a rate of 10 over 0.125 seconds owes 1.25, emits one and keeps
  // 0.25.
  emitDebt_ -= static_cast<float>(n);
  Emit(n);
}

}  // namespace engine
