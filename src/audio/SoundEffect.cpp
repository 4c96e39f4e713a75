#include "audio/SoundEffect.h"

#include "data/GameData.h"

namespace zen {

ZEN_REGISTER(SoundEffect);

void SoundEffect::Describe(Fields& fields) {
  AudioSource::Describe(fields);
  fields("delay", mDelay)("playOnEnable", playOnEnable);
}

void SoundEffect::LateUpdate() {
  if (mDue && mDelay.Tick(Time::UnscaledDelta())) {
    mDue = false;
    PlayIfAudible();
  }
  // A loop would drone on through the pause screen.
  if (IsLooping()) SetMute(Time::Scale() == 0);
}

void SoundEffect::PlayIfAudible() {
  if (GameData::I()->GetSoundStatus()) Play();
}

}  // namespace zen
