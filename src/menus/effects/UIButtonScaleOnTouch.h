#pragma once

#include "engine/ui/Button.h"

namespace zen {

/// Swells the button on its object while that is pressed, also when the game is paused.
class UIButtonScaleOnTouch final : public Behaviour, public PointerHandler {
 public:
  void Describe(Fields& fields) override {
    fields("ScaleRatio", ScaleRatio, Within{0, 10})("ScaleSpeed", ScaleSpeed, Within{0, 60});
  }
  void Need(Needs& needs) override { needs.Component<Button>(); }
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override { mOnSelect = false; }
  void Update() override;
  void OnPointerDown(const PointerEvent& /*event*/) override { mOnSelect = mButton->interactable; }
  void OnPointerUp(const PointerEvent& /*event*/) override { mOnSelect = false; }

  /// Ignored: only the press decides the scale.
  void SetScale(bool /*toTarget*/) {}

  Vec2 ScaleRatio{1.15F, 1.15F};
  /// The seconds that it takes, each way.
  float ScaleSpeed = 0.08F;

 private:
  Ref<Button> mButton;
  bool mOnSelect = false;
  Vec2 mOriginScale{1, 1};
  Vec2 mScaleTo{1, 1};
  float mScaleProgress = 0;
};

}  // namespace zen
