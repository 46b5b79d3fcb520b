#pragma once
// ParticleSystem: a visual effect of small dots or sprites. It only keeps what the front-end draws
// (each live particle's position, size and colour); nothing of the game depends on it. Particles
// move in game time. It draws its random numbers from its own generator, never from the game's.
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

struct Particle {
  Vector3 position;  // world
  Vector3 velocity;  // world units per second
  Color color;       // startColor, its alpha fading to 0 over the particle's life
  float size = 0;    // world units
  float age = 0;     // seconds
  float lifetime = 1;
};

class ParticleSystem : public Component {
 public:
  // Visual parameters (authored).
  std::string sprite;  // "" draws round dots
  Color startColor;
  float startSize = 0.2F;
  float startLifetime = 1;
  float startSpeed = 1;
  float gravity = 0;        // world units per second squared, downwards
  float shapeRadius = 0;    // particles are born within this circle around the position
  float emissionRate = 10;  // particles per second while playing
  int burstCount = 0;       // particles born at once on Play
  int maxParticles = 100;
  float duration = 1;  // seconds of emission per loop
  bool loop = false;
  bool playOnAwake = true;  // plays whenever it becomes enabled
  int sortingOrder = 0;
  std::uint32_t seed = 1;

  void Play();
  // Stops emitting; with clear the live particles go too, else they live out their lives.
  void Stop(bool clear = false);
  void Clear() { particles_.clear(); }
  // Emitting (a non-looping system stops by itself after duration).
  [[nodiscard]] bool isPlaying() const { return playing_; }
  // Playing or still showing particles.
  [[nodiscard]] bool IsAlive() const { return playing_ || !particles_.empty(); }
  [[nodiscard]] int particleCount() const { return static_cast<int>(particles_.size()); }
  [[nodiscard]] const std::vector<Particle>& particles() const { return particles_; }
  [[nodiscard]] float time() const { return time_; }  // seconds into the current loop

  // Advances by dt game seconds (Update does this every frame with Time::deltaTime).
  void Simulate(float dt);

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  void Emit(int count);
  float Uniform(float lo, float hi);

  std::vector<Particle> particles_;
  std::minstd_rand rng_;
  bool seeded_ = false;
  bool playing_ = false;
  float time_ = 0;
  float emitDebt_ = 0;  // fractional particles owed by the emission rate
};

}  // namespace engine
