/*
 * Emits, ages and draws the particles of an effect, all held in one list. Begin resets the clock
 * and reserves room; from then on LateUpdate calls Simulate, which moves the living and adds as
 * many new ones as CountDue finds due. Emit makes them in the object's units and, for world space,
 * converts them once. Draw and Bounds only read the list and map it to the world. Play, Stop and
 * Clear go through ForEachSystem, while enabling and disabling touch this system alone.
 */
#include "engine/render/ParticleSystem.h"

namespace zen {
namespace {

constexpr std::string_view kSoftDot = "engine/dot";
constexpr int kPrewarmSteps = 30;
// A run of zero length would keep CountDue's loop from ever ending when the effect loops, and
// would divide by zero in Begin.
constexpr float kShortestDuration = 0.01F;
// What sizes the work of an effect: its times, counts and rates, and how fast it runs.
constexpr Within kSeconds{0, 3600};
constexpr Within kParticles{0, 10000};
constexpr Within kSpeedUp{0, 100};

/// One number for the size of a space that may be scaled unevenly.
float UnitOf(const Affine& space) { return std::sqrt(std::abs(Cross(space.x, space.y))); }

}  // namespace

ZEN_REGISTER(ParticleSystem);

void Codec<FloatRange>::Read(FloatRange& range, const Data& data, Reader& reader) {
  Vec2 bounds{range.min, range.max};
  ReadValue(bounds, data, reader);
  range = {bounds.x, bounds.y};
}

void ParticleSystem::Burst::Describe(Fields& fields) {
  fields("time", time, kSeconds)("count", count, kParticles);
}

void ParticleSystem::Describe(Fields& fields) {
  Renderer::Describe(fields);
  fields("playOnEnable", playOnEnable)("loop", loop)("delay", delay, kSeconds)("duration", duration,
                                                                               kSeconds);
  fields("rate", rate, kParticles)("burst", burst, kParticles)("bursts", bursts)("prewarm", prewarm);
  fields("maxParticles", maxParticles, kParticles)("simulationSpeed", simulationSpeed, kSpeedUp);
  fields("unscaledTime", unscaledTime)("space", space)("shape", shape)("shapeSize", shapeSize);
  fields("lifetime", lifetime, kSeconds)("speed", speed)("direction", direction);
  fields("size", size)("angle", angle)("spin", spin)("startColor", startColor);
  fields("gravity", gravity)("drag", drag)("sizeOverLife", sizeOverLife)("colorOverLife", colorOverLife);
  fields("alphaOverLife", alphaOverLife)("sprite", sprite)("color", color)("blend", blend);
  fields("alignToVelocity", alignToVelocity)("stretch", stretch);
}

void ParticleSystem::OnEnable() {
  Renderer::OnEnable();
  if (playOnEnable) Begin();
}

void ParticleSystem::OnDisable() {
  Renderer::OnDisable();
  // Without this, Begin would take the system for one still emitting and not restart it when it is
  // enabled again.
  mEmitting = false;
  mParticles.clear();
}

template <class Action>
void ParticleSystem::ForEachSystem(const Action& action) {
  Self().Visit(
      [&action](const Object& object) {
        for (const auto& behaviour : object.Behaviours()) {
          if (auto* system = dynamic_cast<ParticleSystem*>(behaviour.get())) action(*system);
        }
      },
      Search::Active);
}

void ParticleSystem::Play() {
  ForEachSystem([](ParticleSystem& system) { system.Begin(); });
}

void ParticleSystem::Stop() {
  ForEachSystem([](ParticleSystem& system) { system.mEmitting = false; });
}

void ParticleSystem::Clear() {
  ForEachSystem([](ParticleSystem& system) { system.mParticles.clear(); });
}

void ParticleSystem::Begin() {
  // Sets the flag and asks for its old value in one go. A system that was stopped starts over even
  // while its old particles live on.
  if (std::exchange(mEmitting, true)) return;
  // The delay is time below zero: a run starts when mTime passes 0.
  mTime = -delay;
  mOwed = 0;
  mPrewarmDue = prewarm;
  // Room for the most that can be alive at once, so that playing allocates nothing.
  const float life = std::max(lifetime.min, lifetime.max) + Time::kMaxDelta;
  int perRun = burst;
  for (const Burst& later : bursts) perRun += later.count;
  // How many runs can have particles alive at once: with a life of 2.5 and a duration of 1, the
  // bursts of 3 runs overlap.
  const float runs = loop ? std::ceil(life / std::max(duration, kShortestDuration)) : 1;
  // A rate of 10, a life of 2.5 and 5 per run over 3 runs give 25 + 15 + 1 = 41. This only sizes
  // the reserve; Emit is what enforces maxParticles.
  const float most =
      std::min(rate * life + static_cast<float>(perRun) * runs + 1, static_cast<float>(maxParticles));
  mParticles.reserve(static_cast<std::size_t>(std::max(most, 0.F)));
}

// Late, so that an effect is placed and scaled before its first particles leave it.
void ParticleSystem::LateUpdate() {
  if (std::exchange(mPrewarmDue, false)) {
    // Covers the longest lifetime in equal steps: 6 seconds make 30 steps of 0.2. A delay is
    // counted off within them, so it shortens the head start.
    for (int i = 0; i < kPrewarmSteps; ++i) Simulate(std::max(lifetime.min, lifetime.max) / kPrewarmSteps);
  }
  const float delta = (unscaledTime ? Time::UnscaledDelta() : Time::Delta()) * simulationSpeed;
  if (delta > 0 && IsPlaying()) Simulate(delta);
}

void ParticleSystem::Simulate(float delta) {
  // Moving first lets new particles show where they start, and clears out the dead before Emit
  // counts the room left.
  Move(delta);
  if (mEmitting) Emit(CountDue(delta));
}

void ParticleSystem::Move(float delta) {
  const bool pulledInWorld = space == Space::World && gravity != Vec2{};
  // World velocities were scaled by the object at birth, so the pull must be too: at a scale of 2,
  // a gravity of 10 pulls by 20. It isn't turned with the object.
  const Vec2 pull = gravity * delta * (pulledInWorld ? UnitOf(Self().ToWorld()) : 1);
  // The exponential makes drag independent of the frame rate: two steps of 0.05 keep as much speed
  // as one of 0.1.
  const float kept = std::exp(-drag * delta);
  for (Particle& particle : mParticles) {
    particle.age += delta;
    particle.velocity = (particle.velocity + pull) * kept;
    particle.position += particle.velocity * delta;
    particle.angle += particle.spin * delta;
  }
  // Keeps the order of the rest, on which "oldest first" in Particles depends.
  std::erase_if(mParticles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

int ParticleSystem::CountDue(float delta) {
  const float length = std::max(duration, kShortestDuration);
  int count = 0;
  // Each pass covers one run. From 0.9 with a delta of 0.3 and looping runs of 1, the first pass
  // takes 0.9 to 1.2 and earns 0.1 seconds of rate; the second takes 0 to 0.2, sets off the
  // starting burst again and leaves mTime at 0.2.
  for (float end = mTime + delta; mEmitting; end -= length) {
    const float from = std::exchange(mTime, end);
    // The end is left out, so that a burst on the border of two steps isn't counted in both.
    const auto passed = [&](float time) { return from <= time && time < end; };
    if (passed(0)) count += burst;
    for (const Burst& later : bursts) count += passed(later.time) ? later.count : 0;
    // Only time inside the run earns particles, not the delay before 0 or what lies past the end.
    mOwed += rate * std::max(std::min(end, length) - std::max(from, 0.F), 0.F);
    if (end < length) break;
    mEmitting = loop;
    mTime = 0;
  }
  // The fraction is carried over: a rate of 10 in steps of 0.04 owes 0.4, 0.8, then 1.2, which
  // emits one and keeps 0.2.
  const float whole = std::floor(mOwed);
  mOwed -= whole;
  return count + static_cast<int>(whole);
}

void ParticleSystem::Emit(int count) {
  // What finds no room is dropped, not owed. The difference is negative if maxParticles was
  // lowered below the number alive.
  count = std::min(count, maxParticles - static_cast<int>(mParticles.size()));
  if (count <= 0) return;
  const Affine toSpace = space == Space::World ? Self().ToWorld() : Affine{};
  for (int i = 0; i < count; ++i) {
    Particle particle = NewParticle();
    particle.position = toSpace.Point(particle.position);
    particle.velocity = toSpace.Vector(particle.velocity);
    particle.size *= UnitOf(toSpace);
    mParticles.push_back(particle);
  }
}

Particle ParticleSystem::NewParticle() const {
  RandomStream& random = Random::Particles();
  const Vec2 heading = DirectionOf(direction.Pick());
  Vec2 place{};
  switch (shape) {
    case Shape::Point: break;
    // The root spreads them evenly over the disc: a value of 0.25 lands at half the radius, and
    // that inner half holds a quarter of the area.
    case Shape::Circle: place = heading * std::sqrt(random.Value()); break;
    case Shape::Ring: place = heading; break;
    case Shape::Box: place = {random.Range(-1.F, 1.F), random.Range(-1.F, 1.F)}; break;
  }
  // `place` reaches from -1 to 1, so half of shapeSize makes that the whole extent: 40 gives -20
  // to 20.
  return {.position = place * shapeSize / 2.F,
          .velocity = heading * speed.Pick(),
          .lifetime = lifetime.Pick(),
          .size = size.Pick(),
          .angle = angle.Pick(),
          .spin = spin.Pick(),
          .color = startColor.At(random.Value())};
}

Affine ParticleSystem::SpaceToWorld() const { return space == Space::World ? Affine{} : Self().ToWorld(); }

Affine ParticleSystem::Placement(const Particle& particle, const Sprite& art) const {
  const float width = particle.size * sizeOverLife.At(particle.age / particle.lifetime);
  // At a speed of 100, a stretch of 0.05 adds 5, so a width of 10 becomes a length of 15.
  const float length = width + Length(particle.velocity) * stretch;
  const float heading = alignToVelocity || stretch > 0 ? AngleOf(particle.velocity) : 0;
  // Dividing both by the art's width keeps its proportions: 64 by 32 art at size 16 is scaled by
  // 0.25 and shows as 16 by 8.
  return Affine::From(particle.position, heading + particle.angle, Vec2{length, width} / art.Size().x);
}

void ParticleSystem::Draw(Painter& painter) const {
  if (mParticles.empty()) return;
  const Sprite* const art = sprite ? sprite.Get() : Sprite::Find(kSoftDot);
  if (!art) return;
  const Affine toWorld = SpaceToWorld();
  for (const Particle& particle : mParticles) {
    const float life = particle.age / particle.lifetime;
    Color tint = particle.color * colorOverLife.At(life) * color;
    // Comes on top of any alpha that colorOverLife brings; the two multiply.
    tint.a *= alphaOverLife.At(life);
    painter.Draw(*art, toWorld * Placement(particle, *art), {tint, blend});
  }
}

Rect ParticleSystem::Bounds() const {
  const Rect source = Rect::Around(Position(), {});
  // The box below starts from the first particle, so an empty list has to leave here, with just
  // the object's own place.
  if (mParticles.empty()) return source;
  Rect bounds{mParticles.front().position, mParticles.front().position};
  for (const Particle& particle : mParticles)
    bounds = bounds.Union(Rect::Around(particle.position, Vec2(particle.size)));
  return SpaceToWorld().Bounds(bounds).Union(source);
}

}  // namespace zen
