#pragma once

#include <span>

#include "engine/scene/Behaviour.h"

namespace zen {

class ParticleSystem;
struct Particle;

/// Pulls the particles of its object's system a step further each frame.
class ParticleAttractor : public Behaviour {
 public:
  void Describe(Fields& fields) override { fields("speed", speed); }
  void Need(Needs& needs) override;
  void Start() override;
  void Update() override;

 protected:
  virtual void Attract(std::span<Particle> particles, float step) const = 0;

  Ref<ParticleSystem> ps;

 private:
  float speed = 0;
};

/// Pulls them all toward one object.
class TargetParticleAttractor : public ParticleAttractor {
 public:
  void Describe(Fields& fields) override;

 private:
  void Attract(std::span<Particle> particles, float step) const final;
  virtual Vec2 Pull(Vec2 from, Vec2 to, float step) const = 0;

  Ref<Object> target;
};

/// By a fraction of the way.
class particleAttractorLinear final : public TargetParticleAttractor {
  Vec2 Pull(Vec2 from, Vec2 to, float step) const override { return LerpUnclamped(from, to, step); }
};

/// At a steady speed, and never past the target.
class particleAttractorMove final : public TargetParticleAttractor {
  Vec2 Pull(Vec2 from, Vec2 to, float step) const override { return MoveTowards(from, to, step); }
};

/// Along an arc around the origin.
class particleAttractorSpherical final : public TargetParticleAttractor {
  Vec2 Pull(Vec2 from, Vec2 to, float step) const override;
};

/// Each along an arc toward the next, and the last toward the origin.
class particleAttractorSelf final : public ParticleAttractor {
  void Attract(std::span<Particle> particles, float step) const override;
};

}  // namespace zen
