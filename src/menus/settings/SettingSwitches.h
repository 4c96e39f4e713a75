#pragma once

#include <array>

#include "framework/ui/BaseUIComp.h"

namespace zen {

class Button;

/// The sound, music and vibration switches, for the settings and for the pause screen.
class SettingSwitches final : public BaseUIComp {
 public:
  void Describe(Fields& fields) override;
  void Awake() override;
  void OnEnable() override;

  void ChangeSound();
  void ChangeMusic();
  void ChangeVibration();

 private:
  /// The one shown while the setting is on, then the one shown while it is off.
  using Faces = std::array<Ref<Button>, 2>;

  static void ShowFace(const Faces& faces, bool on);
  void UpdateSoundUI() const;
  void UpdateMusicUI() const;
  void UpdateVibrationUI() const;

  Faces SoundButton;
  Faces MusicButton;
  Faces VibrationButton;
};

}  // namespace zen
