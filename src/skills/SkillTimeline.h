#pragma once

#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"

namespace zen {

class BaseSkill;

/// Stages the ultimate that it sits beside, from data alone: the owner's poses, and the effects and
/// projectiles that go with them. What it spawns is left in the arena, and goes when the ultimate's object
/// does. What the caster wears during a step is a `StepEffect`.
///
///   SkillTimeline:
///     cues:
///       - {time: 0.3, pose: ultimate/beam, loop: true}
///       - {time: 0.5, spawn: /Skills/Nyxa/Dagger, offset: [10, 20]}
///       - {time: 2, endsCast: true}
class SkillTimeline final : public Behaviour {
 public:
  struct Cue {
    void Describe(Fields& fields);

    float time = 0;
    std::string pose;
    bool loop = false;
    /// A skill object is started; an effect is mirrored with the owner.
    Maybe<Ref<Object>> spawn;
    /// In the frame of the owner's body.
    Vec2 offset{};
    /// Fastens it to the opponent instead.
    bool onOpponent = false;
    /// Turns its right axis to the opponent.
    bool aimed = false;
    bool endsCast = false;
  };

  void Describe(Fields& fields) override { fields("cues", cues)("startStep", startStep); }
  /// It plays the skill beside it, and each spawn that a cue names.
  void Need(Needs& needs) override;
  void Validate(const Data& source, Reader& reader) override;
  void Awake() override;
  void Update() override;
  void OnDisable() override;

 private:
  bool HasBegun() const;
  void Run(const Cue& cue);
  void Spawn(const Cue& cue);

  std::vector<Cue> cues;
  /// Beside a script, the clock starts with this step.
  int startStep = 0;

  Ref<BaseSkill> mSkill;
  float mTime = 0;
  std::size_t mNext = 0;
  std::vector<Ref<Object>> mSpawned;
};

}  // namespace zen
