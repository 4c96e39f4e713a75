/*
 * Fills in a fighter's references to the parts of its rig. A mount's Start looks for a
 * BaseCharacter on the root of its hierarchy and hands it to the virtual Register, which stores
 * the mount in the matching field. PartOf reads those fields back by RigPart, and NameOf supplies
 * the text for messages.
 */
#include "fight/rig/Mounts.h"

#include "fight/fighter/BaseCharacter.h"

namespace zen {

ZEN_REGISTER(CrossHair, Head, BeeStaff, Hand, LaserPoint, DisableCharacter);

const char* NameOf(RigPart part) {
  switch (part) {
    case RigPart::head: return "Head";
    case RigPart::leftHand: return "Hand (left)";
    case RigPart::rightHand: return "Hand (right)";
    case RigPart::weaponTip: return "BeeStaff";
    case RigPart::crossHair: return "CrossHair";
    case RigPart::highLaser: return "LaserPoint (high)";
    case RigPart::lowLaser: return "LaserPoint (low)";
    case RigPart::leftRocket: return "LaserPoint (left)";
    case RigPart::rightRocket: return "LaserPoint (right)";
  }
  // Only a value outside the enum gets here. Leaving out a default case lets compilers warn when a
  // new part has no name.
  return "?";
}

const Ref<Object>& PartOf(const BaseCharacter& fighter, RigPart part) {
  switch (part) {
    case RigPart::head: return fighter.head;
    case RigPart::leftHand: return fighter.leftHand;
    case RigPart::rightHand: return fighter.rightHand;
    case RigPart::weaponTip: return fighter.beeWeapon;
    case RigPart::crossHair: return fighter.crossHair;
    case RigPart::highLaser: return fighter.laserPoint;
    case RigPart::lowLaser: return fighter.laserPoint2;
    case RigPart::leftRocket: return fighter.rocketSpawnPoint1;
    // Breaks out so that the return below serves this part, and the function has a reference to
    // return on every path.
    case RigPart::rightRocket: break;
  }
  return fighter.rocketSpawnPoint2;
}

void Mount::Start() {
  // If two mounts for the same field start under one root, the later one replaces the earlier.
  if (auto fighter = Self().Root().Get<BaseCharacter>()) Register(*fighter);
}

void CrossHair::Register(BaseCharacter& fighter) { fighter.crossHair = &Self(); }

void Head::Register(BaseCharacter& fighter) { fighter.head = &Self(); }

void BeeStaff::Register(BaseCharacter& fighter) { fighter.beeWeapon = &Self(); }

void Hand::Register(BaseCharacter& fighter) {
  (handType == HandType::left ? fighter.leftHand : fighter.rightHand) = &Self();
}

void LaserPoint::Register(BaseCharacter& fighter) {
  switch (laserPointPosition) {
    case laserPointOrder::high: fighter.laserPoint = &Self(); break;
    case laserPointOrder::low: fighter.laserPoint2 = &Self(); break;
    case laserPointOrder::left: fighter.rocketSpawnPoint1 = &Self(); break;
    case laserPointOrder::right: fighter.rocketSpawnPoint2 = &Self(); break;
  }
}

// Stores the behaviour itself, not its object, because the dead state calls InvokeDisableSelf
// through this field.
void DisableCharacter::Register(BaseCharacter& fighter) { fighter.childDisableFactor = this; }

void DisableCharacter::InvokeDisableSelf(int lifeTime) {
  Invoke(static_cast<float>(lifeTime), [this] { DisableSelf(); });
}

}  // namespace zen
