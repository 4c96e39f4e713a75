#include "battle/effects/AutoDisableFx.h"

#include "engine/render/ParticleSystem.h"

namespace zen {

ZEN_REGISTER(AutoDisableFx, AutoDestroyFX);

void AutoDisableFx::Awake() { particleSystem = Self().Get<ParticleSystem>(); }

void AutoDisableFx::OnEnable() {
  // A call left over from an earlier showing would cut this one short.
  StopTask(mSleep);
  mSleep = Invoke(lifeTime, [this] { Sleep(); });
  if (particleSystem && particleSystem->IsPlaying()) {
    particleSystem->Stop();
    particleSystem->Play();
  }
}

void AutoDisableFx::Sleep() {
  SetActive(false);
  if (Self().Parent()) Self().SetParent(nullptr);
}

}  // namespace zen
