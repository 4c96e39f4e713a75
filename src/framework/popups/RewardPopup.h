#pragma once

#include <array>

#include "framework/ui/BaseUIMenu.h"

namespace zen {

class Button;
class ClipAnimator;
class Image;
class Label;
class Portrait;
class Sprite;
enum class RewardType;

/// Reveals a reward that has already been granted: a chest opens, and the prize grows out of it. Its
/// parameters are those of `Show`.
class RewardPopup final : public BaseUIMenu {
 public:
  /// A fighter's `amount` is its id. `onClosed` runs after the popup has left the stack. False if the popup
  /// can't be opened.
  static bool Show(RewardType type, int amount, Action onClosed);

  RewardPopup() : BaseUIMenu(eUILayer::Popup) {}

  void Describe(Fields& fields) override;
  void Awake() override;
  void OnDisable() override;
  void Init(const InitParams& params) override;
  void Pop() override;
  void HandleSafeChoice() override;

 private:
  /// Smallest first.
  using Piles = std::array<const Sprite*, 4>;

  Routine CROpenChestEffect(bool isStoryModeReward);
  /// These return the picture.
  Object& PrepareCurrency(bool isStoryModeReward);
  Object& PrepareFighter();

  Ref<Button> CloseButton;
  // By reward type: a group for each of the three, and a picture and an amount for the two currencies.
  std::array<Ref<Object>, 3> RewardTypeObject;
  std::array<Ref<Image>, 2> RewardImage;
  std::array<Ref<Label>, 2> RewardAmount;
  Ref<Portrait> FighterImage;
  Ref<Label> FighterName;
  Ref<ClipAnimator> ChestOpenEffect;
  Piles GoldSprites{};
  Piles DiamondSprites{};
  /// For an ordinary fighter and for a strong one.
  std::array<Ref<Object>, 2> VFXHeroEffect;

  Action mCallback;
  RewardType mRewardType{};
  int mRewardAmout = 0;
};

}  // namespace zen
