#include "fight/camera/BattleCamera.h"

#include <fmt/format.h>

#include "data/GameData.h"
#include "engine/device/Device.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "fight/BattleManager.h"
#include "fight/MapInfo.h"
#include "fight/camera/CameraShake.h"
#include "fight/camera/ScreenEffectCollection.h"
#include "fight/fighter/BaseCharacter.h"
#include "fight/fighter/FighterMoveController2D.h"

namespace zen {
namespace {

/// How far the view may reach past the walls and the sky, and below the ground.
constexpr float kArenaMargin = 20;
constexpr float kGroundMargin = 60;
/// The camera looks this far above the fighters, clear of the controls.
constexpr float kLift = 25;
constexpr float kZoomRate = 3;

constexpr float kCloseUpZoomRate = 6;
constexpr float kCloseUpStep = 100;
constexpr float kCloseUpInset = 12.5F;

constexpr float kDarkEnough = 0.69F;
constexpr float kClearEnough = 0.01F;

BaseCharacter& P1() { return *BattleManager::I()->PlayerInfo.CurrentCharacter(); }
BaseCharacter& P2() { return *BattleManager::I()->NPCInfo.CurrentCharacter(); }

/// A critically damped spring, which never overshoots.
Vec2 SmoothDamp(Vec2 from, Vec2 to, Vec2& velocity, float smoothTime, float maxSpeed, float delta) {
  const float omega = 2 / std::max(smoothTime, 1e-4F);
  const float x = omega * delta;
  const float decay = 1 / (1 + x + 0.48F * x * x + 0.235F * x * x * x);
  const Vec2 goal = MoveTowards(from, to, maxSpeed * smoothTime);
  const Vec2 pull = (velocity + omega * (from - goal)) * delta;
  velocity = (velocity - omega * pull) * decay;
  const Vec2 next = goal + (from - goal + pull) * decay;
  if (Dot(to - from, next - to) <= 0) return next;
  velocity = {};
  return to;
}

void ShowScreenEffect(std::string_view layout, const BaseCharacter& person, std::string_view suffix = {}) {
  fmt::memory_buffer name;
  fmt::format_to(std::back_inserter(name), "screen_{}_{}{}", layout, EnumName(person.colorOfCharge), suffix);
  ScreenEffectCollection::I()->ActiveAnFx({name.data(), name.size()});
}

}  // namespace

ZEN_REGISTER(BattleCamera);

void BattleCamera::Describe(Fields& fields) {
  fields("FlashFX", FlashFX)("blackScreenFadingSpeed", blackScreenFadingSpeed);
  fields("MinCameraOrthographicSize", MinCameraOrthographicSize);
  fields("NormalCameraOrthographicSize", NormalCameraOrthographicSize);
  fields("MaxCameraOrthographicSize", MaxCameraOrthographicSize);
  fields("smoothTimeAtFarthestDistance", smoothTimeAtFarthestDistance);
  fields("camSwitchSpeed", camSwitchSpeed)("mMinCamWidth", mMinCamWidth)("farMargin", farMargin);
}

void BattleCamera::Init(MapInfo* map) {
  mCameraShake = Self().GetInChildren<CameraShake>();
  mMapInfo = map;
  mMainCamera = Camera::Main();
  mMainCamera->orthographicSize = MinCameraOrthographicSize;
  mFocusCameraSize = MinCameraOrthographicSize * 4 / 5;
  ResetShow();
  mIsInitDone = true;
}

void BattleCamera::LateUpdate() {
  if (!mIsInitDone) return;
  UpdateOverlay();
  mOnSlowMotionFX ? UpdateCloseUp() : UpdateOffset();
  if (zoomOutDuration > 0) zoomOutDuration -= Time::kFixedDelta;
  if (zoomOutDuration <= 0) isZoomingOut = false;
}

// ---- Framing ----

void BattleCamera::UpdateOffset() {
  const Vec2 a = (mFraming == Framing::OnlyP2 ? P2() : P1()).Position();
  const Vec2 b = (mFraming == Framing::OnlyP1 ? P1() : P2()).Position();
  const Vec2 halfView = mMainCamera->ViewSize() / 2.F;
  const Vec2 target = InsideArena(Midpoint(a, b, halfView), halfView) + Vec2{0, kLift};

  const float delta = Time::Delta();
  mMainCamera->orthographicSize = Lerp(halfView.y, TargetSize(glm::abs(a - b)), kZoomRate * delta);
  if (mFraming == Framing::Both) {
    SetPosition(
        SmoothDamp(Position(), target, velocity, smoothTimeAtFarthestDistance, camSwitchSpeed, delta));
  } else {
    SetPosition(MoveTowards(Position(), {a.x, target.y}, camSwitchSpeed * delta));
  }
}

float BattleCamera::TargetSize(Vec2 apart) const {
  if (isZoomingOut) return std::max(MaxCameraOrthographicSize, FarSize());
  // Worked out each time, because a window can change its shape during a fight.
  const float minCamHeight = (mMinCamWidth - 20) / Aspect();
  return apart.y > minCamHeight || apart.x > mMinCamWidth ? FarSize() : MinCameraOrthographicSize;
}

/// Wide enough for both figures at the widest distance that the mover and the walls allow on this screen.
float BattleCamera::FarSize() const {
  const auto bodyWidth = [](const BaseCharacter& fighter) {
    return fighter.physicHandler->PhysicCollider()->size.x;
  };
  const float betweenWalls = mMapInfo->right - mMapInfo->left - (bodyWidth(P1()) + bodyWidth(P2())) / 2;
  const float apart = std::min(FighterMoveController2D::MaxWidthApart(Aspect()), betweenWalls);
  return std::max(NormalCameraOrthographicSize, (apart / 2 + farMargin) / Aspect());
}

/// Between the fighters. Where the view can't hold both, it holds `a` and leans toward `b`.
Vec2 BattleCamera::Midpoint(Vec2 a, Vec2 b, Vec2 halfView) const {
  constexpr Vec2 kSlack{0, 35};
  constexpr Vec2 kKeptInside{5, 20};
  Vec2 middle = (a + b) / 2.F;
  for (const int axis : {0, 1}) {
    if (std::abs(b[axis] - Position()[axis]) <= halfView[axis] + kSlack[axis]) continue;
    middle[axis] = a[axis] + Sign(b[axis] - a[axis]) * (halfView[axis] - kKeptInside[axis]);
  }
  return middle;
}

Vec2 BattleCamera::InsideArena(Vec2 centre, Vec2 halfView) const {
  const Vec2 lowest = Vec2{mMapInfo->left - kArenaMargin, mMapInfo->ground - kGroundMargin} + halfView;
  const Vec2 highest = Vec2{mMapInfo->right, mMapInfo->sky} + kArenaMargin - halfView;
  return glm::min(glm::max(centre, lowest), highest);
}

void BattleCamera::ZoomOut(float duration, BaseCharacter* person, bool useEffect, bool useBlackFx) {
  useEffect ? ActiveFx(person) : DeactiveFx();
  zoomOutDuration = duration;
  isZoomingOut = true;
  if (useBlackFx) StartBlackFX();
}

void BattleCamera::Shake(float amplitude, float duration) { mCameraShake->Shake(amplitude, duration); }

// ---- Close-ups ----

void BattleCamera::SlowMo(float duration, BaseCharacter* person, bool isFinalSkill) {
  mSlowMotionFXTimer = duration;
  mOnSlowMotionFX = true;
  mFocusOnPlayer = person->IsPlayer();
  mMainCamera->orthographicSize = mFocusCameraSize * 1.5F;
  SetPosition(CloseUpTarget(0));
  if (isFinalSkill) ActiveFx(person);
}

void BattleCamera::StartSlowMotionFX(float duration, BaseCharacter* person, bool isFinalSkill, float delay) {
  StartRoutine(CRSlowMo(duration, person, isFinalSkill, delay));
}

Routine BattleCamera::CRSlowMo(float duration, Ref<BaseCharacter> person, bool isFinalSkill, float delay) {
  if (delay > 0) co_await Wait(delay);
  if (person) SlowMo(duration, person, isFinalSkill);
}

Vec2 BattleCamera::CloseUpTarget(float inset) const {
  const BaseCharacter& fighter = mFocusOnPlayer ? P1() : P2();
  const float facing = fighter.AnimatorTransform().WorldScale().x > 0 ? 1 : -1;
  const float width = fighter.physicHandler->PhysicCollider()->size.x;
  return fighter.Position() + Vec2{facing * (width - inset), mFocusCameraSize / 7 + inset};
}

void BattleCamera::UpdateCloseUp() {
  float& size = mMainCamera->orthographicSize;
  size = Lerp(size, mFocusCameraSize, kCloseUpZoomRate * Time::kFixedDelta);
  SetPosition(MoveTowards(Position(), CloseUpTarget(kCloseUpInset), kCloseUpStep));
  mSlowMotionFXTimer -= Time::kFixedDelta;
  if (mSlowMotionFXTimer >= 0) return;
  mOnSlowMotionFX = false;
  const bool paused = Time::Scale() == 0;
  if (!paused) Time::SetScale(1);
}

// ---- The black overlay ----

void BattleCamera::StartBlackFX() {
  if (!FlashFX) return;
  FlashFX->SetActive(true);
  isDarkening = true;
}

void BattleCamera::DisableBlackFx() {
  isDarkening = false;
  isBrightening = true;
  DeactiveFx();
}

void BattleCamera::UpdateOverlay() {
  if (!P1().IsCastingUltimate() && !P2().IsCastingUltimate()) {
    isDarkening = false;
    isBrightening = true;
  }
  if (isDarkening) {
    isBrightening = false;
    isDarkening = FadeOverlay(1, 1.5F) < kDarkEnough;
  }
  if (isBrightening) {
    DeactiveFx();
    isBrightening = FadeOverlay(0, 2.5F) > kClearEnough;
  }
}

/// Returns the new alpha.
float BattleCamera::FadeOverlay(float target, float speed) {
  if (!FlashFX) return target;
  float& alpha = FlashFX->color.a;
  alpha = Lerp(alpha, target, Time::Delta() * blackScreenFadingSpeed * speed);
  // A clear overlay would still cost a whole screen of blending.
  FlashFX->SetEnabled(alpha > kClearEnough);
  return alpha;
}

void BattleCamera::FlashEffect() {
  constexpr float kAlpha = 0.3F;
  constexpr float kFadeTime = 0.2F;
  constexpr float kHoldTime = 0.5F;
  Tweens::Kill(*FlashFX);
  FlashFX->SetEnabled(true);
  Tweens::Fade(*FlashFX, kAlpha, kFadeTime).OnComplete([overlay = FlashFX.Get()] {
    Tweens::Fade(*overlay, 0, kFadeTime).SetDelay(kHoldTime);
  });
  if (GameData::I()->GetVibrationStatus()) Device::Current().LightImpact();
}

// ---- Screen effects ----

void BattleCamera::ActiveFx(const BaseCharacter* person) {
  ShowScreenEffect(EnumName(person->ultFxType), *person);
}

void BattleCamera::ActiveFocusFx(const BaseCharacter* person) { ShowScreenEffect("focus", *person); }

void BattleCamera::ActiveTiltFx(const BaseCharacter* person) { ShowScreenEffect("tilt", *person); }

void BattleCamera::ActiveTiltRightFx(const BaseCharacter* person) {
  ShowScreenEffect("tilt", *person, "_right");
}

void BattleCamera::ActiveVerticalFx(const BaseCharacter* person) {
  DeactiveFx();
  ShowScreenEffect("vertical", *person);
}

void BattleCamera::ActiveHorizontalFx(const BaseCharacter* person) {
  DeactiveFx();
  ShowScreenEffect("horizontal", *person);
}

void BattleCamera::DeactiveFx() {
  if (const auto& effects = ScreenEffectCollection::I()) effects->DeactiveAllFx();
}

// ---- Questions about the fighters and the view ----

bool BattleCamera::P1HigherThanP2() const { return P1().Position().y > P2().Position().y; }

bool BattleCamera::P1IsOnTheRightSideOfP2() const { return P1().Position().x > P2().Position().x; }

float BattleCamera::CurrentHeightDifTweenTwoChar() const {
  return std::abs(P1().Position().y - P2().Position().y);
}

float BattleCamera::CurrentWidthDiffTweenTwoChar() const {
  return std::abs(P1().Position().x - P2().Position().x);
}

float BattleCamera::GetRight() const {
  return std::max(mMainCamera->orthographicSize, MinCameraOrthographicSize) * Aspect();
}

float BattleCamera::Aspect() { return Screen::Aspect(); }

}  // namespace zen
