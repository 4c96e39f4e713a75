#pragma once

// The parts of a rig that tell their fighter where they are, when they start. Outside a fighter, as in a
// menu's preview, they do nothing.

#include <vector>

#include "engine/scene/Behaviour.h"

namespace zen {

class BaseCharacter;

/// A part of the rig that a skill aims from, as a fighter registers it.
enum class RigPart {
  head,
  leftHand,
  rightHand,
  weaponTip,
  crossHair,
  highLaser,
  lowLaser,
  leftRocket,
  rightRocket
};

/// How the rig writes the part, for messages.
const char* NameOf(RigPart part);
/// Empty until that part has started.
const Ref<Object>& PartOf(const BaseCharacter& fighter, RigPart part);

/// The parts of its fighter's rig that a skill aims from. A template alone can't show them, so the pool
/// asks when it makes the skill for a fighter, and a skill whose fighter lacks one is never cast.
class RigNeeds {
 public:
  RigNeeds& Part(RigPart part) {
    mParts.push_back(part);
    return *this;
  }
  const std::vector<RigPart>& Parts() const { return mParts; }

 private:
  std::vector<RigPart> mParts;
};

class Mount : public Behaviour {
 public:
  void Start() final;

 private:
  virtual void Register(BaseCharacter& fighter) = 0;
};

/// Where projectiles leave the fighter.
class CrossHair final : public Mount {
  void Register(BaseCharacter& fighter) override;
};

class Head final : public Mount {
  void Register(BaseCharacter& fighter) override;
};

class BeeStaff final : public Mount {
  void Register(BaseCharacter& fighter) override;
};

enum class HandType { left, right };

class Hand final : public Mount {
 public:
  void Describe(Fields& fields) override { fields("handType", handType); }

 private:
  void Register(BaseCharacter& fighter) override;

  HandType handType = HandType::left;
};

/// `high` and `low` are the two lasers; `left` and `right` the two rockets.
enum class laserPointOrder { high, low, left, right };

class LaserPoint final : public Mount {
 public:
  void Describe(Fields& fields) override { fields("laserPointPosition", laserPointPosition); }

 private:
  void Register(BaseCharacter& fighter) override;

  laserPointOrder laserPointPosition = laserPointOrder::high;
};

/// Takes a beaten fighter's body out of the arena, to make room for the next.
class DisableCharacter final : public Mount {
 public:
  void InvokeDisableSelf(int lifeTime);
  void DisableSelf() { SetActive(false); }

 private:
  void Register(BaseCharacter& fighter) override;
};

}  // namespace zen
