#pragma once

#include <stdexcept>

#include "fight/rig/Mounts.h"
#include "skills/BaseSkill2.h"
#include "skills/addons/DashingControl.h"

namespace zen {

/// What the fighters' ultimate scripts share. A script lists its timers and effects as fields, which rearms
/// and hides them, says when it is over, and is otherwise its table of steps.
class UltimateScript : public BaseSkill2 {
 public:
  void Update() final;
  void ReloadSkillControlInformation() override;

 protected:
  /// Something that a script does at most once per cast. See `First`.
  struct OnceFlag {
    int cast = 0;
  };

  /// The script's own reasons to end, asked before each frame's step.
  virtual bool IsOver() const = 0;
  /// One frame of step `currentStep`.
  virtual void RunStep() = 0;

  /// True the first time that it is asked in a cast.
  bool First(OnceFlag& flag) const { return std::exchange(flag.cast, mCast) != mCast; }
  bool IsSet(const OnceFlag& flag) const { return flag.cast == mCast; }
  bool AnimationDone(std::size_t index) const { return animPlayTimeArray.at(index).Done(); }
  /// -1 for an opponent on the left, else 1.
  float OpponentSide() const { return enemyIsOnTheLeftSide() ? -1 : 1; }
  /// Mirrors an offset in the world, written for an opponent on the right. One on the body needs no such
  /// help.
  Vec2 TowardOpponent(Vec2 offset) const { return offset * Vec2(OpponentSide(), 1); }

  /// For `Need`: the add-on in each slot, in order, as the steps will ask for them with `AddOnAt`. `AddOn`
  /// stands for a slot that no step uses.
  template <std::derived_from<AddOn>... T>
  void NeedAddOns(Needs& needs) const {
    if (addOnList.size() < sizeof...(T))
      needs.Fail("its steps use {} add-ons, and it has {}", sizeof...(T), addOnList.size());
    std::size_t slot = 0;
    (NeedAddOnAt<T>(needs, slot++), ...);
  }

  /// For `Need`: the steps play animations up to `count` - 1.
  void NeedAnimations(Needs& needs, std::size_t count) const {
    needs.Entries("animNameArray", animNameArray, count);
  }

  /// For `Need`, once the add-ons are checked: the `MultiHitControl` in `slot` gives `count` series of hits.
  void NeedSeries(Needs& needs, std::size_t slot, std::size_t count) const;
  /// The same: the `LineRenderderControl` in `slot` draws as many as `count` lines at once.
  void NeedLines(Needs& needs, std::size_t slot, std::size_t count) const;

  /// A template with another add-on there fails the frame's step, and `Update` gives the cast up.
  template <std::derived_from<AddOn> T>
  T& AddOnAt(std::size_t index) const {
    T* const addOn = index < addOnList.size() ? dynamic_cast<T*>(addOnList[index].Get()) : nullptr;
    if (!addOn) throw std::logic_error(fmt::format("add-on {} must be a {}", index, TypeName(typeid(T))));
    return *addOn;
  }

  // Whole steps that recur. Each keeps the owner turned to the opponent, and plays animation `anim`.
  void DashStep(std::size_t addOn, std::size_t anim, bool looping = false, const DashOptions& options = {});
  /// Lasts as long as the animation's play time.
  void MeleeStunStep(std::size_t addOn, std::size_t anim);
  /// Never ends the step: the script is over when the animation is done.
  void FinishingBlow(std::size_t addOn, std::size_t anim);

  /// The opening that shoves a close opponent away.
  void KnockBackOpening(std::size_t addOn) const;
  /// Plays animation 0 and fires the stun bullet after `delay`, from the cross-hair unless an offset on the
  /// body is given. True from the frame of the shot on.
  bool FireStunBullet(std::size_t addOn, Countdown& delay, std::optional<Vec2> offset = std::nullopt);
  /// The opening that fires the stun bullet and waits: a stun ends the step, and a lost bullet the cast.
  void StunBulletOpening(std::size_t addOn, Countdown& delay, std::optional<Vec2> offset = std::nullopt);
  /// Places a volley's spawn points around the owner, mirrored when the opponent is on the left.
  void PlaceVolley(std::size_t addOn, const std::vector<Vec2>& offsets) const;

 private:
  template <class T>
  void NeedAddOnAt(Needs& needs, std::size_t slot) const {
    if (!needs.Failed() && !dynamic_cast<const T*>(addOnList[slot].Get()))
      needs.Fail("add-on {} must be a {}", slot, TypeName(typeid(T)));
  }

  /// In a survival fight, the next one may step in while the cast still runs.
  bool HasLostOpponent() const;
  void GiveUp(std::string_view reason);

  int mCast = 0;
  /// Whether this cast has taken a step.
  bool mStepped = false;
  OnceFlag mStunBulletFired;
};

}  // namespace zen
