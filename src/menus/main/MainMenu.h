#pragma once

#include <array>
#include <optional>
#include <vector>

#include "framework/ui/BaseUIMenu.h"

namespace zen {

class Button;
class Label;
class OnScreenAnimation;

/// The hub. Its promo button offers whichever free reward is most urgent.
class MainMenu final : public BaseUIMenu {
 public:
  enum class PromoBonusType {
    DailyReward,
    FreeCoin,
    FreeDiamond,
    AdsDiamond,
    AdsCharacter,
    AdsGift,
    NUM = 7
  };

  /// Whether the player has reached the menus in this run.
  static bool HasVisitMainMenu() { return sHasVisitMainMenu; }
  /// An offer that is switched off gives way to the others for the rest of the run.
  static void SetCurrentBonusPromoStatus(PromoBonusType promoType, bool status);
  /// Switches off the diamonds for a video, at once if the menu is open.
  static void WithdrawDiamondOffer();
  /// The first locked fighter that only a few videos unlock, or -1.
  static int HasPromoFreeChar();

  void Describe(Fields& fields) override;
  void Need(Needs& needs) override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void Init(const InitParams& params) override;
  void HandleSafeChoice() override;

  void UpdatePromoBonus();

 private:
  static constexpr auto kPromoTypes = static_cast<std::size_t>(PromoBonusType::NUM);

  static bool IsOffered(PromoBonusType promoType);
  static std::optional<PromoBonusType> ChoosePromo();
  void OnPromoBonusClicked();

  static inline bool sHasVisitMainMenu = false;
  static inline std::array<bool, kPromoTypes> sCurrentBonusStatus{true, true, true, true, true, true, true};

  Ref<Button> StartButton;
  Ref<Button> ShopButton;
  Ref<Button> CharacterButton;
  Ref<Button> DailyTask;
  Ref<Button> CasinoButton;
  Ref<Button> SettingButton;
  Ref<Object> PromoBonusArea;
  Ref<Button> PromoBonusButton;
  // Optional, and always hidden: each picture has its own caption.
  Maybe<Ref<Label>> PromoBonusText;
  Maybe<Ref<Label>> AdsPromoBonusText;
  /// By `PromoBonusType`.
  std::vector<Ref<Object>> PromoTypeImage;
  /// A rival behind the hero, if the remote configuration asks for one.
  Ref<Object> FightImage;
  /// The fighter last taken into a fight.
  Ref<OnScreenAnimation> Hero;

  PromoBonusType mCurrentBonusPromoType = PromoBonusType::DailyReward;
};

}  // namespace zen
