#pragma once

#include <optional>
#include <string_view>

#include "framework/Singleton.h"

namespace zen {

class BaseCharacter;
class Camera;
class CameraShake;
class MapInfo;
class SpriteRenderer;

/// Keeps both fighters in view, and does the close-ups, darkening and shaking that sell a big hit.
/// P1 is the player's current fighter and P2 the computer's, whoever asks.
class BattleCamera final : public SingletonMono<BattleCamera> {
 public:
  void Describe(Fields& fields) override;
  void Need(Needs& needs) override;
  void LateUpdate() override;

  void Init(MapInfo* map);
  const Ref<MapInfo>& CurrentMapInfo() const { return mMapInfo; }

  void ShowOnlyP1() { mFraming = Framing::OnlyP1; }
  void ShowOnlyP2() { mFraming = Framing::OnlyP2; }
  void ResetShow() { mFraming = Framing::Both; }
  /// Whether it is kept on one fighter.
  bool IsHeld() const { return mFraming != Framing::Both || mOnSlowMotionFX; }
  void ZoomOut(float duration, BaseCharacter* person, bool useEffect, bool useBlackFx);
  void ZoomIn() {}
  void Shake(float amplitude, float duration);
  /// A close-up of one fighter. Despite its name it never slows time.
  void SlowMo(float duration, BaseCharacter* person, bool isFinalSkill);
  void StartSlowMotionFX(float duration, BaseCharacter* person, bool isFinalSkill, float delay);

  /// Darkens the arena until no fighter is in an ultimate skill.
  void StartBlackFX();
  void DisableBlackFx();
  void EndBlackFX(float /*transitionTime*/) { isBrightening = true; }
  void FlashEffect();

  void ActiveFx(const BaseCharacter* person);
  void ActiveFocusFx(const BaseCharacter* person);
  void ActiveTiltFx(const BaseCharacter* person);
  void ActiveTiltRightFx(const BaseCharacter* person);
  void ActiveVerticalFx(const BaseCharacter* person);
  void ActiveHorizontalFx(const BaseCharacter* person);
  void DeactiveFx();

  bool P1HigherThanP2() const;
  bool P1IsOnTheRightSideOfP2() const;
  float CurrentHeightDifTweenTwoChar() const;
  float CurrentWidthDiffTweenTwoChar() const;
  /// Half the view's width, and at least that of the closest view.
  float GetRight() const;
  float GetLeft() const { return -GetRight(); }
  /// The screen's width over its height.
  static float Aspect();

 private:
  enum class Framing { Both, OnlyP1, OnlyP2 };

  void UpdateOverlay();
  /// Sizes the overlay to the whole view, whatever its size and shape.
  void CoverView();
  float FadeOverlay(float target, float speed);
  void UpdateOffset();
  float TargetSize(Vec2 apart) const;
  float FarSize() const;
  float WidestSize() const;
  std::optional<Rect> Figures() const;
  float HoldingSize(const Rect& figures) const;
  Vec2 Midpoint(Vec2 a, Vec2 b, Vec2 halfView) const;
  Vec2 InsideArena(Vec2 centre, Vec2 halfView, const std::optional<Rect>& figures) const;
  void UpdateCloseUp();
  Vec2 CloseUpTarget(float inset) const;
  Routine CRSlowMo(float duration, Ref<BaseCharacter> person, bool isFinalSkill, float delay);

  Ref<SpriteRenderer> FlashFX;
  float MinCameraOrthographicSize = 70;
  /// The least size of the widest view; it grows so that both show whole wherever they may stand.
  float NormalCameraOrthographicSize = 100;
  float MaxCameraOrthographicSize = 120;
  float smoothTimeAtFarthestDistance = 0.01F;
  float camSwitchSpeed = 800;
  float blackScreenFadingSpeed = 0;
  /// Room beside each fighter's root, which the view keeps for its figure at any distance.
  float farMargin = 0;
  float mFocusCameraSize = 0;

  Ref<Camera> mMainCamera;
  Ref<MapInfo> mMapInfo;
  Ref<CameraShake> mCameraShake;
  bool mIsInitDone = false;
  Framing mFraming = Framing::Both;
  Vec2 velocity{};
  bool isZoomingOut = false;
  float zoomOutDuration = 0;
  bool isDarkening = false;
  bool isBrightening = true;
  bool mOnSlowMotionFX = false;
  float mSlowMotionFXTimer = 0;
  bool mFocusOnPlayer = false;
};

}  // namespace zen
