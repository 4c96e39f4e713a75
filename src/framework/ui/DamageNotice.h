#pragma once

#include "engine/scene/Behaviour.h"

namespace zen {
class Label;
}

namespace zen::Quillon::UI {

/// A short line near the top of the window: what the player asked for can't open, because some of the game's
/// files are damaged. It builds itself from nothing in the assets, so no damage can keep it from showing,
/// and it lets every press through to the screen beneath, which stays as it was.
class DamageNotice final : public Behaviour {
 public:
  static constexpr const char* kText = "Some of the game's files are damaged, so this can't open.";

  void Awake() override;
  void Update() override;

  /// Shows it again for its whole time.
  void Show();

 private:
  double mHideAt = 0;
};

}  // namespace zen::Quillon::UI
