#pragma once

#include <vector>

#include "framework/ui/BaseUIMenu.h"

namespace zen {

class BoosterShelf;
class Button;
class CharacterBackGroundColor;
class FighterChooseAvatar;
class FighterPriceRow;
class Label;
class OnScreenAnimation;
class Portrait;
class ScrollView;
struct ConfigFighterRecord;

/// The roster, with a preview of one fighter and the way to take it into the fight or to unlock it.
class ChooseFighterMenu final : public BaseUIMenu {
 public:
  /// A trial video has been watched, and its fight hasn't started yet.
  static inline bool FreeTryAdsActivated = false;
  /// An earlier pick of this showing took the trial. With one fighter a side, there never is one.
  static inline bool HasSelectFreeTry = false;

  void Describe(Fields& fields) override;
  void Need(Needs& needs) override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Init(const InitParams& params) override;
  void HandleSafeChoice() override;

 private:
  void BindCells();
  void SortRoster();
  FighterChooseAvatar& CellOf(int id) const;
  /// An unknown id gives the first owned fighter.
  void FocusId(int id);
  void ShowPreview(const ConfigFighterRecord& fighter);
  void Refresh();
  void UpdateSelectButton();
  Routine CRUpdateTrialCooldown();
  void OnFreeTryClicked();
  void GoFight();

  /// In the fighter table's order, whatever order they are shown in.
  std::vector<Ref<FighterChooseAvatar>> Fighter;
  Ref<ScrollView> Roster;
  Ref<Button> FightButton;
  Ref<Label> FightButtonText;
  Ref<Button> FreeTry_FightButton;
  Ref<Button> BackButton;
  Ref<Label> TrialCooldownText;
  Ref<FighterPriceRow> BuyRow;
  Ref<BoosterShelf> Boosters;
  /// The player's side, with the preview.
  Ref<Object> P1;
  /// Optional: a still picture besides the live puppet.
  Maybe<Ref<Portrait>> BigAvatar;
  Ref<Label> NameText;
  Ref<OnScreenAnimation> animation;
  Ref<Label> StateHpText;
  Ref<Label> StateDmgText;
  Ref<Label> StateKiText;
  Ref<CharacterBackGroundColor> colorManager;
  /// A template may carry one for debugging; no player ever sees it.
  Maybe<Ref<Object>> CheatButton;

  /// The cells in use: owned fighters, then locked ones.
  std::vector<Ref<FighterChooseAvatar>> mDisplayOrder;
  int mSelectedId = -1;
  bool mFreeTryAvailable = false;
};

}  // namespace zen
