#pragma once

#include "engine/anim/Outfit.h"
#include "engine/anim/TrailingBones.h"
#include "engine/render/Renderer.h"
#include "engine/scene/BehaviourList.h"

namespace zen {

class BoneFollower;

/// A puppet that plays one animation at a time, in the arena or on the canvas. In a template:
///
///   SkeletonAnimation: {skeleton: fighter, skin: Roza, animation: basic/idle, loop: true, unit: 2}
class SkeletonAnimation final : public Renderer {
 public:
  void Describe(Fields& fields) override;
  void Validate(const Data& source, Reader& reader) override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Draw(Painter& painter) const override;
  Rect Bounds() const override;

  /// Set wherever it runs: null only while a template that names none is being built.
  const Skeleton* GetSkeleton() const { return mSkeleton; }
  const Skin* GetSkin() const { return mSkin.Get(); }
  /// Shows at once, with every slot refilled. An unknown skin is logged and changes nothing.
  void SetSkin(std::string_view name);
  /// To empty slots, or hang other pieces in them.
  Outfit& GetOutfit() { return mOutfit; }

  /// Starts it from its beginning. An unknown name is logged and changes nothing.
  void SetAnimation(std::string_view name, bool loop);
  void SetAnimation(const Animation& animation, bool loop);
  /// Plays nothing, and sinks back into the setup pose over that many seconds.
  void SetEmptyAnimation(float fade);
  /// Plays nothing, and stays as it stands.
  void ClearState();
  /// Shows the current moment of the animation alone, with no cross-fade and loose parts at rest.
  void ResetPose();

  /// Null when nothing plays.
  const Animation* Current() const { return mAnimation; }
  /// Empty when nothing plays.
  std::string_view AnimationName() const;
  bool IsLooping() const { return mLoop; }
  /// Seconds of animation since it was set; it keeps growing after the end.
  float TrackTime() const { return mTime; }

  const Pose& CurrentPose() const { return mPose; }
  const Placements& Bones() const { return mPlacements; }
  /// From the skeleton's art units to its object's space.
  Affine ToLocal() const { return Affine::From(origin, 0, Vec2(unit)); }
  Affine ToWorld() const { return Self().ToWorld() * ToLocal(); }

  /// Raised once the frame's pose, and every follower, is in place.
  Event<const AnimationEvent&> onEvent;
  /// At the end of an animation, and of every round of a looping one.
  Event<const Animation&> onComplete;

  float timeScale = 1;
  bool unscaledTime = false;
  /// Local units per art unit.
  float unit = 1;
  /// Where the skeleton's root is, in local units.
  Vec2 origin{};
  Color color;
  bool grey = false;

 private:
  friend class AnimationSystem;
  friend class BoneFollower;

  void Advance();
  void Begin(const Animation* animation, bool loop, float fade);
  float PoseTime() const;
  void Apply();
  /// Tells of what lies in (from, to] of the track's time.
  void Notify(float from, float to);

  const Skeleton* mSkeleton = nullptr;
  Maybe<const Skin*> mSkin;
  std::string mFirstAnimation;
  Outfit mOutfit;

  const Animation* mAnimation = nullptr;
  bool mLoop = false;
  float mTime = 0;
  bool mAdvanced = false;
  bool mHolding = false;
  Pose mFadeFrom;
  float mFade = 0;

  Pose mPose;
  Placements mPlacements;
  TrailingBones mTrailing;
  BehaviourList<BoneFollower> mFollowers;
};

}  // namespace zen
