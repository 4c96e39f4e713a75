#pragma once

#include "engine/audio/AudioSource.h"

namespace zen {

/// Gives an effect or a screen a sound: it plays whenever its object appears, if the sound setting is on.
class SoundEffect final : public AudioSource {
 public:
  void Describe(Fields& fields) override;
  void OnEnable() override {
    mDelay.Rearm();
    mDue = playOnEnable;
  }
  /// Not in `OnEnable`: pools show each object for an instant when they make it.
  void LateUpdate() override;

  /// At once, if the sound setting is on.
  void PlayIfAudible();

 private:
  bool playOnEnable = true;
  Countdown mDelay;
  bool mDue = false;
};

}  // namespace zen
