#pragma once

#include <span>
#include <vector>

#include "engine/core/Random.h"
#include "engine/render/Curve.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace zen {

/// Written as one number, or as `[min, max]` to draw one for each particle.
struct FloatRange {
  float min = 0;
  float max = min;

  float Pick() const { return min == max ? min : Random::Particles().Range(min, max); }
};

template <>
struct Codec<FloatRange> {
  static void Read(FloatRange& range, const Data& data, Reader& reader);
};

struct Particle {
  /// In the system's space: its object's, or the world.
  Vec2 position{};
  Vec2 velocity{};
  float age = 0;
  float lifetime = 0;
  float size = 0;
  float angle = 0;
  float spin = 0;
  Color color;
};

/// Emits and draws sprites. Lengths are in the object's units, so an effect scales, turns and mirrors with
/// the hierarchy; times are in seconds and angles in degrees.
class ParticleSystem final : public Renderer {
 public:
  /// Where particles start: `Circle` and `Box` anywhere inside, `Ring` on the edge.
  enum class Shape { Point, Circle, Ring, Box };
  /// `World` leaves particles behind when the object moves.
  enum class Space { Local, World };

  struct Burst {
    float time = 0;
    int count = 0;

    void Describe(Fields& fields);
  };

  void Describe(Fields& fields) override;
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;
  void Draw(Painter& painter) const override;
  Rect Bounds() const override;

  // These three also act on the systems below this one.
  /// Starts from the beginning, unless it is emitting already.
  void Play();
  /// Ends the emission; the particles live on.
  void Stop();
  void Clear();

  /// Emitting, or with particles still alive.
  bool IsPlaying() const { return mEmitting || !mParticles.empty(); }
  void Emit(int count);
  /// The live particles, oldest first, to be read or changed in place.
  std::span<Particle> Particles() { return mParticles; }
  /// From the particles' space to the world.
  Affine SpaceToWorld() const;

  // Emission.
  bool playOnEnable = true;
  bool loop = false;
  float delay = 0;
  float duration = 1;
  float rate = 0;  // per second
  int burst = 0;   // at the start of each run
  std::vector<Burst> bursts;
  /// Starts as if it had been running for a lifetime, as weather must.
  bool prewarm = false;
  int maxParticles = 200;
  float simulationSpeed = 1;
  bool unscaledTime = false;
  Space space = Space::Local;

  // A new particle.
  Shape shape = Shape::Point;
  Vec2 shapeSize{};  // the whole width and height
  FloatRange lifetime{1};
  FloatRange speed;  // below zero, it flies inward
  /// `Circle` and `Ring` take the starting point from this too, so their particles fly straight outward.
  FloatRange direction{0, 360};
  FloatRange size{1};  // the sprite's width
  FloatRange angle;
  FloatRange spin;
  /// Each particle takes the colour at a random place in this.
  Curve<Color> startColor{Color::White()};

  // Its life.
  Vec2 gravity{};
  float drag = 0;  // the rate at which it loses speed, per second
  Curve<float> sizeOverLife{1};
  Curve<Color> colorOverLife{Color::White()};
  Curve<float> alphaOverLife{1};

  // Its look.
  Maybe<const Sprite*> sprite;  // a soft dot, if none
  /// Multiplies every particle, also those alive.
  Color color;
  Blend blend = Blend::Additive;
  /// Turns the sprite's right side toward where it flies.
  bool alignToVelocity = false;
  /// Aligns it too, and makes it longer by the distance that it flies in this many seconds.
  float stretch = 0;

 private:
  template <class Action>
  void ForEachSystem(const Action& action);
  void Begin();
  void Simulate(float delta);
  void Move(float delta);
  int CountDue(float delta);
  Particle NewParticle() const;
  Affine Placement(const Particle& particle, const Sprite& art) const;

  std::vector<Particle> mParticles;
  bool mEmitting = false;
  bool mPrewarmDue = false;
  float mTime = 0;
  float mOwed = 0;  // the fraction of a particle that the rate has yet to emit
};

}  // namespace zen
