/*
 * Adds to the object's scale in each frame until stopped, and takes that growth off again on
 * disabling.
 */
#include "skills/effects/DaviEnergyBall.h"

namespace zen {

ZEN_REGISTER(DaviEnergyBall);

void DaviEnergyBall::OnDisable() {
  Self().SetScale(Self().Scale() - std::exchange(mGrowth, 0.F));
  stop = false;
}

void DaviEnergyBall::Update() {
  if (stop) return;
  const float growth = ScaleSpeed * Time::Delta();
  mGrowth += growth;
  Self().SetScale(Self().Scale() + growth);
}

}  // namespace zen
