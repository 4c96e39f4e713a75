/*
 * Shifts a system's particles each frame by a step of speed times the frame's time. The base class
 * fetches the particles, and the subclasses choose each one's new place.
 */
#include "battle/effects/ParticleAttractor.h"

#include "engine/render/ParticleSystem.h"

namespace zen {
namespace {

/// Blends the direction and the length separately.
Vec2 ArcBlend(Vec2 from, Vec2 to, float t) {
  const Vec2 start = Normalized(from);
  // Without a direction at either end there is no angle to turn through, so the blend is straight.
  if (start == Vec2{} || Normalized(to) == Vec2{}) return LerpUnclamped(from, to, t);
  // The angle is signed, so the turn takes the shorter way. From (1, 0) to (0, 2) it is 90
  // degrees, and half a step gives 45 degrees at length 1.5.
  const float turn = Degrees(std::atan2(Cross(from, to), Dot(from, to)));
  return Rotated(start, turn * t) * LerpUnclamped(Length(from), Length(to), t);
}

}  // namespace

ZEN_REGISTER(particleAttractorLinear, particleAttractorMove, particleAttractorSpherical,
             particleAttractorSelf);

void ParticleAttractor::Need(Needs& needs) { needs.Component<ParticleSystem>(); }

void ParticleAttractor::Start() { ps = Self().Get<ParticleSystem>(); }

void ParticleAttractor::Update() { Attract(ps->Particles(), speed * Time::Delta()); }

void TargetParticleAttractor::Describe(Fields& fields) {
  ParticleAttractor::Describe(fields);
  fields("target", target);
}

void TargetParticleAttractor::Attract(std::span<Particle> particles, float step) const {
  // Particle positions are in the system's own space, so the target is converted into it once for
  // all of them.
  const Vec2 goal = ps->SpaceToWorld().Inverse().Point(target->Position());
  for (Particle& particle : particles) particle.position = Pull(particle.position, goal, step);
}

Vec2 particleAttractorSpherical::Pull(Vec2 from, Vec2 to, float step) const {
  return ArcBlend(from, to, step);
}

void particleAttractorSelf::Attract(std::span<Particle> particles, float step) const {
  for (std::size_t i = 0; i < particles.size(); ++i) {
    // The next particle hasn't moved yet, so each one follows its neighbour's place from before
    // this step.
    const Vec2 next = i + 1 < particles.size() ? particles[i + 1].position : Vec2{};
    particles[i].position = ArcBlend(particles[i].position, next, step);
  }
}

}  // namespace zen
