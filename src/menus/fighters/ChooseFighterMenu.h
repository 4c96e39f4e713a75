#pragma once

#include <array>
#include <map>
#include <vector>

#include "data/GameEnums.h"
#include "framework/ui/BaseUIMenu.h"

namespace zen {

class Button;
class CharacterBackGroundColor;
class FighterChooseAvatar;
class Image;
class Label;
class OnScreenAnimation;
class ScrollView;
class Sprite;
struct ConfigFighterRecord;

/// The roster, with a preview of one fighter and the way to take it into the fight or to unlock it.
class ChooseFighterMenu final : public BaseUIMenu {
 public:
  /// A trial video has been watched, and its fight hasn't started yet.
  static inline bool FreeTryAdsActivated = false;

  void Describe(Fields& fields) override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Init(const InitParams& params) override;
  void HandleSafeChoice() override;

 private:
  static constexpr std::size_t kBoosterTypes = 3;

  void BindCells();
  void SortRoster();
  void FocusId(int id);
  int FirstOwnedId() const;
  void ShowPreview(const ConfigFighterRecord& fighter);
  const ConfigFighterRecord& Focused() const;
  void Refresh();
  void UpdateSelectButton();
  void UpdateBuyButton();
  Routine CRUpdateTrialCooldown();

  void OnBuyButtonClicked();
  void UnlockByVideo();
  void OnFreeTryClicked();
  void GoFight();
  void OnBack();

  void OnBoosterClicked(BoosterType type);
  void UpdateUIBoosterSoon();
  void UpdateUIBooster();

  /// In the fighter table's order, whatever order they are shown in.
  std::vector<Ref<FighterChooseAvatar>> Fighter;
  Ref<ScrollView> Roster;
  Ref<Button> FightButton;
  Ref<Label> FightButtonText;
  Ref<Button> FreeTry_FightButton;
  Ref<Button> BackButton;
  Ref<Label> TrialCooldownText;
  Ref<Object> BuyRow;
  std::map<CurrencyType, Ref<Button>> BuyButton;
  std::map<CurrencyType, Ref<Label>> PriceText;
  Ref<Object> P1;
  Ref<Image> BigAvatar;
  Ref<Label> NameText;
  Ref<OnScreenAnimation> animation;
  Ref<Label> StateHpText;
  Ref<Label> StateDmgText;
  Ref<Label> StateKiText;
  Ref<Object> BoosterPanel;
  std::array<Ref<Label>, kBoosterTypes> BoosterRemainText;
  std::array<Ref<Label>, kBoosterTypes> BoosterButtonText;
  std::array<Ref<Button>, kBoosterTypes> BoosterUseButton;
  /// None held, switched on, held.
  std::array<const Sprite*, 3> boosterStatusSprite{};
  Ref<CharacterBackGroundColor> colorManager;

  int mSelectedId = -1;
  bool mFreeTryAvailable = false;
};

}  // namespace zen
