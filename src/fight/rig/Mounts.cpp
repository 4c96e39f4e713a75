#include "fight/rig/Mounts.h"

#include "fight/fighter/BaseCharacter.h"

namespace zen {

ZEN_REGISTER(CrossHair, Head, BeeStaff, Hand, LaserPoint, DisableCharacter);

void Mount::Start() {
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

void DisableCharacter::Register(BaseCharacter& fighter) { fighter.childDisableFactor = this; }

void DisableCharacter::InvokeDisableSelf(int lifeTime) {
  Invoke(static_cast<float>(lifeTime), [this] { DisableSelf(); });
}

}  // namespace zen
