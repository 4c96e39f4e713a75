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
/// A view taller than the arena keeps the ground within this share of its height from the bottom.
constexpr float kGroundAtMost = 0.3F;
/// Room beyond the view that the overlay covers, so that rounding leaves no hairline at an edge.
constexpr float kOverlayRoom = 1;
/// Room that a figure keeps from the edge of the view.
constexpr float kFigureRoom = 2;
constexpr float kZoomRate = 3;
/// The fastest that the sides of the view move out to keep a figure whole, per second.
constexpr float kHoldingSpeed = 450;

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
  fields("FlashFX", FlashFX)("shake", mCameraShake)("blackScreenFadingSpeed", blackScreenFadingSpeed);
  fields("MinCameraOrthographicSize", MinCameraOrthographicSize);
  fields("NormalCameraOrthographicSize", NormalCameraOrthographicSize);
  fields("MaxCameraOrthographicSize", MaxCameraOrthographicSize);
  fields("smoothTimeAtFarthestDistance", smoothTimeAtFarthestDistance);
  fields("camSwitchSpeed", camSwitchSpeed)("farMargin", farMargin);
}

// The lens that it moves, and the effects that a big hit shows on the screen.
void BattleCamera::Need(Needs& needs) { needs.InChildren<Camera>().InChildren<ScreenEffectCollection>(); }

void BattleCamera::Init(MapInfo* map) {
  mMapInfo = map;
  mMainCamera = Self().GetInChildren<Camera>(Search::All);
  mMainCamera->orthographicSize = MinCameraOrthographicSize;
  mFocusCameraSize = MinCameraOrthographicSize * 4 / 5;
  ResetShow();
  mIsInitDone = true;
}

void BattleCamera::LateUpdate() {
  if (!mIsInitDone) return;
  UpdateOverlay();
  mOnSlowMotionFX ? UpdateCloseUp() : UpdateOffset();
  CoverView();
  if (zoomOutDuration > 0) zoomOutDuration -= Time::kFixedDelta;
  if (zoomOutDuration <= 0) isZoomingOut = false;
}

// ---- Framing ----

void BattleCamera::UpdateOffset() {
  const Vec2 a = (mFraming == Framing::OnlyP2 ? P2() : P1()).Position();
  const Vec2 b = (mFraming == Framing::OnlyP1 ? P1() : P2()).Position();
  const Vec2 halfView = mMainCamera->ViewSize() / 2.F;
  const std::optional<Rect> figures = Figures();
  const Vec2 target = InsideArena(Midpoint(a, b, halfView), halfView, figures) + Vec2{0, kLift};

  const float delta = Time::Delta();
  float& size = mMainCamera->orthographicSize;
  size = Lerp(halfView.y, TargetSize(glm::abs(a - b)), kZoomRate * delta);
  if (mFraming == Framing::Both) {
    SetPosition(
        SmoothDamp(Position(), target, velocity, smoothTimeAtFarthestDistance, camSwitchSpeed, delta));
    // The approach trails fighters who part fast, and a blow can reach past the margin.
    if (figures) {
      const float held =
          std::min({HoldingSize(*figures), halfView.y + kHoldingSpeed / Aspect() * delta, WidestSize()});
      size = std::max(size, held);
    }
  } else {
    SetPosition(MoveTowards(Position(), {a.x, target.y}, camSwitchSpeed * delta));
  }
}

float BattleCamera::TargetSize(Vec2 apart) const {
  if (isZoomingOut) return std::max(MaxCameraOrthographicSize, FarSize());
  // Room for both figures at their present distance, so that the view grows and shrinks with it. The lower
  // figure is the farther from the middle of the view, which stands above the fighters.
  const float needed = std::max((apart.x / 2 + farMargin) / Aspect(), apart.y / 2 + farMargin + kLift);
  return std::clamp(needed, MinCameraOrthographicSize, WidestSize());
}

float BattleCamera::WidestSize() const { return std::max(FarSize(), MinCameraOrthographicSize); }

/// Wide enough for both figures at the widest distance that the mover and the walls allow on this screen.
float BattleCamera::FarSize() const {
  const auto bodyWidth = [](const BaseCharacter& fighter) {
    return fighter.physicHandler->PhysicCollider()->size.x;
  };
  const float betweenWalls = mMapInfo->right - mMapInfo->left - (bodyWidth(P1()) + bodyWidth(P2())) / 2;
  const float apart = std::min(FighterMoveController2D::MaxWidthApart(Aspect()), betweenWalls);
  return std::max(NormalCameraOrthographicSize, (apart / 2 + farMargin) / Aspect());
}

/// Both figures as they are drawn, with the room that they keep from the edge of the view.
std::optional<Rect> BattleCamera::Figures() const {
  std::optional<Rect> figures;
  for (const BaseCharacter* fighter : {&P1(), &P2()}) {
    // A hidden fighter waits far off the arena.
    if (!fighter->CharacterRenderer || !fighter->physicHandler->IsEnabled()) continue;
    const Rect figure = fighter->CharacterRenderer->Bounds();
    figures = figures ? figures->Union(figure) : figure;
  }
  if (figures) *figures = Rect{figures->min - kFigureRoom, figures->max + kFigureRoom};
  return figures;
}

/// The least size that holds the figures around the lens as it stands.
float BattleCamera::HoldingSize(const Rect& figures) const {
  const Vec2 lens = mMainCamera->Position();
  const Vec2 reach = glm::max(lens - figures.min, figures.max - lens);
  return std::max(reach.x / Aspect(), reach.y);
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

Vec2 BattleCamera::InsideArena(Vec2 centre, Vec2 halfView, const std::optional<Rect>& figures) const {
  const MapInfo& map = *mMapInfo;
  Vec2 lowest = Vec2{map.left - kArenaMargin, map.ground - kGroundMargin} + halfView;
  Vec2 highest = Vec2{map.right, map.sky} + kArenaMargin - halfView;
  // A view wider than the arena stands in its middle.
  if (lowest.x > highest.x) lowest.x = highest.x = (lowest.x + highest.x) / 2;
  // The margins give way to a blow that reaches past them at a wall.
  if (figures) {
    lowest.x = std::min(lowest.x, figures->min.x + halfView.x);
    highest.x = std::max(highest.x, figures->max.x - halfView.x);
  }
  // One taller than the arena shows more sky above it, rather than the ground below.
  highest.y = std::max(highest.y, map.ground + halfView.y * (1 - 2 * kGroundAtMost) - kLift);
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

/// The overlay stands at the rig's centre, and the lens shakes and turns about it.
void BattleCamera::CoverView() {
  if (!FlashFX) return;
  const Rect view = mMainCamera->View();
  FlashFX->size = 2.F * (glm::max(Position() - view.min, view.max - Position()) + kOverlayRoom);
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
