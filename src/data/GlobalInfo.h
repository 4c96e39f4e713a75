#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "data/GameEnums.h"
#include "data/Material.h"
#include "data/config/ConfigRewards.h"
#include "data/config/ConfigStoryMode.h"
#include "framework/Singleton.h"

namespace zen {

class Image;
class Sprite;

/// The constants, config assets, pictures and colours that many parts of the game share.
class GlobalInfo final : public SingletonMono<GlobalInfo> {
 public:
  static constexpr int MaxFPS_Menu = 30;
  static constexpr int MaxFPS_AP = 45;
  static constexpr const char* MainSceneName = "Main";
  static constexpr const char* BattleSceneName = "Battle";

  /// Fighters on each side.
  static constexpr int MaxChar = 1;
  /// The percentage of hard hits that slow the fight down.
  static constexpr int SlowFXChance = 33;
  static constexpr float CharacterScale = 20;
  static constexpr float MinHitColliderX = 29;
  static constexpr float AssistCooldownTime = 5;
  /// Seconds of fighting for each step of the damage multiplier.
  static constexpr float x2DamageTime = 35;
  static constexpr int MaxStoryMission = 36;
  /// Where a fighter's figure hangs below its root.
  static constexpr Vec2 CharacterOffset{0, -9};
  static constexpr Vec2 CharacterJump{150, 335};
  static constexpr std::array<std::string_view, 8> CharacterHitList{
      "L fore arm bone", "L arm IK", "R fore arm bone", "R arm IK",
      "L calf bone",     "L leg IK", "R calf bone",     "R leg IK"};

  static constexpr const char* UIDefaultPath = "UI/";
  static constexpr const char* UIFirstMenu = "FlashScreen";
  static constexpr const char* UIMenuMain = "MainMenu";
  static constexpr const char* UIMenuGameMode = "GameModeMenu";
  static constexpr const char* UIMenuChooseFighter = "ChooseFighter";
  static constexpr const char* UIMenuBattle = "BattleMenu";
  static constexpr const char* UIMenuPreBattle = "PreBattle";
  static constexpr const char* UIMenuShop = "ShopMenu";
  static constexpr const char* UIMenuTournament = "TournamentMenu";
  static constexpr const char* UIMenuIAPStore = "IAPStoreMenu";
  static constexpr const char* UIMenuCasino = "CasinoMenu";
  static constexpr const char* UIMenuCharacterUpgrade = "CharacterUpgradeMenu";
  static constexpr const char* UIMenuGachaShop = "GachaShopMenu";
  static constexpr const char* UIMenuStoryMode = "StoryModeMenuNew";
  static constexpr const char* UIPopupPause = "Popup/PausePopup";
  static constexpr const char* UIPopupWin = "Popup/WinPopup";
  static constexpr const char* UIPopupLose = "Popup/LosePopup";
  static constexpr const char* UIPopupMessage = "Popup/MessagePopup";
  static constexpr const char* UIPopupFighterMessage = "Popup/FighterMessagePopup";
  static constexpr const char* UIPopupBuyFighter = "Popup/BuyFighterPopup";
  static constexpr const char* UIPopupSetting = "Popup/SettingPopup";
  static constexpr const char* UIPopupDailyTask = "Popup/DailyTaskPopup";
  static constexpr const char* UIPopupReward = "Popup/RewardPopup";
  static constexpr const char* UIPopupControl = "Popup/ControlPopup";
  static constexpr const char* UIPopupBooster = "Popup/BoosterPopup";
  static constexpr const char* UIPopupAdsMessage = "Popup/AdsMessagePopup";
  static constexpr const char* UIPopupRate = "Popup/RatePopup";
  static constexpr const char* UIPopupDailyGift = "Popup/DailyGiftPopup";
  static constexpr const char* UIPopupStoryLock = "Popup/StoryLockPopup";
  static constexpr const char* UIPopupAdsGift = "Popup/AdsGiftPopup";
  static constexpr const char* UIPopupAdsDiamond = "Popup/AdsDiamondPopup";
  static constexpr const char* UIPopupCasino10XSpin = "Popup/Casino10XSpinPopup";
  static constexpr const char* UIPopupPolicy = "Popup/PolicyPopup";
  static constexpr const char* UIPopupSuggestCharacter = "Popup/SuggestCharacterPopup";
  static constexpr const char* UIPopupCheatNPC = "Popup/CheatNPCPopup";
  static constexpr const char* UIPopupWinStory = "Popup/WinStoryPopup";
  static constexpr const char* UIPopupLevelLocked = "Popup/LevelLockedPopup";

  /// Single layers, known once the main scene has woken.
  static inline Layer PlayerMask;
  static inline Layer NPCMask;
  static inline Layer IgnoreRaycastMask;

  void Describe(Fields& fields) override;
  /// Screens index the reward icons by `RewardType` and the bracket's nodes by their state.
  void Need(Needs& needs) override;
  void Validate(const Data& source, Reader& reader) override;
  void Awake() override;

  const ConfigStoryMode& GetConfigStoryMode() const;
  const ConfigStoryBonus& GetConfigStoryBonus() const;
  const ConfigDailyReward& GetConfigDailyReward() const;
  const ConfigGameMode& GetConfigGameMode(GameMode mode) const;
  /// Null where that table can't be read: the feature is then off, and the mode unavailable.
  const ConfigDailyReward* DailyRewards() const { return _ConfigDailyReward.Get(); }
  /// Null when the star bonus is off, as it is when its table is broken.
  const ConfigStoryBonus* StoryBonuses() const {
    const ConfigStoryBonus* const bonuses = _ConfigStoryBonus.Get();
    return bonuses && bonuses->IsAligned() ? bonuses : nullptr;
  }
  const ConfigGameMode* FindConfigGameMode(GameMode mode) const;

  /// Shows the sprite at its own pivot and a multiple of its own size.
  static void AlignImageWithFullAvatar(Image& image, const Sprite* sprite, float sizeMultiplier);

  /// For pictures. A button that can't be pressed greys itself.
  Material GreyMaterial;
  /// By `RewardType`.
  std::vector<const Sprite*> RewardIcon;
  Color TournamentWinColor;
  Color TournamentLoseColor;
  /// Not reached, reached, lost at.
  std::vector<const Sprite*> TournamentNodeStatus;
  /// The cards of free and casino fighters; of zenie and story ones; of diamond ones; of video ones.
  std::array<Color, 4> HeroBackgroundColor;

 private:
  // A broken table turns its feature off.
  Maybe<const ConfigDailyReward*> _ConfigDailyReward;
  ConfigStoryMode* _ConfigStoryMode = nullptr;
  std::array<const ConfigGameMode*, kGameModeCount> _ConfigGameMode{};
  Maybe<const ConfigStoryBonus*> _ConfigStoryBonus;
};

}  // namespace zen
