#pragma once

#include "battle/results/BattleExitPopup.h"

namespace zen {

class Button;
class Image;
class Label;
class SkeletonAnimation;

/// Offers the fight's one revive for a few seconds, and then leaves it as lost.
class LosePopup final : public BattleExitPopup {
 public:
  /// Opens a popup with up to three fighters whom the player could unlock now, if there are any.
  static void ShowSuggestCharacter();
  /// Opens the screen. One that can't be built still ends the fight, with no revive: a defeat is booked and
  /// the battle left, or a survival run that beat somebody is paid as a win.
  static void Open();

  void Describe(Fields& fields) override;
  void Awake() override;
  void Init(const InitParams& params) override;
  void HandleSafeChoice() override;

  void UpdateAdsStatus(bool available);

 private:
  void RefreshUI(bool canReborn) const;
  Routine CRRebornCheckThread();
  void ShowAds();
  void Exit();
  /// A survival run that beat somebody is paid as a win.
  static bool PaysAsWin();
  /// Books the defeat and leaves, once the YOU LOSE banner has shown.
  static void Settle();
  void PlaceTipBesideTheFight() const;

  /// Everything but the text. It goes with the revive, to clear the view of the YOU LOSE banner.
  Ref<Object> Offer;
  Ref<SkeletonAnimation> Loser;
  Ref<SkeletonAnimation> Rival;
  Ref<Label> ContentText;
  /// The plate of `ContentText`.
  Maybe<Ref<Object>> Message;
  Ref<Label> AdsWaitTimeText;
  Ref<Image> AdsWaitTimeImage;
  Ref<Button> ButtonMenu;
  Ref<Button> ButtonReborn;
  /// Takes a second off the countdown. It may be left out.
  Maybe<Ref<Button>> ButtonButtonFastForward;
  // A template may set these, but the countdown's times are fixed.
  float MaxAdsWaitTime = 0;
  float MaxExitWaitTime = 0;

  TaskId mRebornCheckThread{};
  float mRemainTime = -1;
  Vec2 mRebornHome{};
  /// Where `Message` stands while the revive is offered, before it moves beside the fight.
  Rect mMessageHome{};
};

}  // namespace zen
