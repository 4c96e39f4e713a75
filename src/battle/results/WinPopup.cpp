/*
 * Settles a win outside the story and returns the player to a menu. Init takes one of three paths:
 * a tournament win is recorded and left at once, a currency reward is registered as owed and put
 * to the player as a choice, and anything else is claimed straight away. Both kinds of claim come
 * back through ToMainMenu, which closes the offer and leaves. Open repeats the bookkeeping without
 * a screen when the popup doesn't open.
 */
#include "battle/results/WinPopup.h"

#include <tuple>
#include <utility>

#include "data/GameData.h"
#include "data/GlobalInfo.h"
#include "data/TournamentManager.h"
#include "data/config/ConfigDataManager.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "fight/BattleManager.h"
#include "fight/fighter/BaseCharacter.h"
#include "framework/ui/CanvasManager.h"
#include "menus/MenuActions.h"

namespace zen {
namespace {

GameMode Mode() { return GameData::I()->CurrentGameMode(); }

/// A mode whose table can't be read pays nothing.
RewardData ModeReward() {
  const ConfigGameMode* const sheet = GlobalInfo::I()->FindConfigGameMode(Mode());
  return sheet ? sheet->RewardFor(GameData::I()->GetDifficulty(Mode())) : RewardData::Nothing();
}

/// The mode's reward, and how much of it this fight earned.
std::pair<RewardType, int> Earned() {
  // Survival takes only the type from here and works out its own amount from the rivals beaten.
  const RewardData reward = ModeReward();
  return {reward._Type,
          Mode() == GameMode::SURVIVAL ? WinPopup::GetZenieReward_Survival() : reward.CurrentAmount()};
}

std::string DescribeOutcome(const BattleManager& battle) {
  if (Mode() != GameMode::SURVIVAL) {
    return fmt::format("{}  /  {}", EnumName(Mode()), EnumName(GameData::I()->GetDifficulty(Mode())));
  }
  const int beaten = battle.GetDefeatNumber();
  return fmt::format("{} {} BEATEN", beaten, beaten == 1 ? "RIVAL" : "RIVALS");
}

}  // namespace

ZEN_REGISTER(WinPopup);

int WinPopup::GetZenieReward_Survival() {
  // The formula below is for this one currency, so a survival reward of another type earns 0.
  if (ModeReward()._Type != RewardType::ZENIE) return 0;
  const BattleManager& battle = *BattleManager::I();
  const int amount = ModeReward().CurrentAmount();
  const int beaten = battle.GetDefeatNumber();
  // With a base of 10, three beaten rivals pay 10 * 4 = 40, and each further one adds 20.
  if (beaten > 2) return amount * (2 * beaten - 2);

  // An opponent who fell together with the player still counts for something.
  const int fallen = static_cast<int>(battle.NPCInfo.CharacterList.size()) - battle.NPCInfo.AliveCount();
  // With a base of 10, two beaten and one fallen pay 20 * 2 = 40, one beaten and none fallen pays
  // 5 * 1 = 5, and none beaten but one fallen also pays 5. With neither, the run earns 0. The
  // halving drops a remainder, so a base of 5 gives a share of 2.
  const int share = beaten == 2 ? 2 * amount : amount / 2;
  return share * (fallen + (beaten > 0 ? 1 : 0));
}

void WinPopup::Open() {
  if (CanvasManager::Open(GlobalInfo::UIPopupWin)) return;
  if (Mode() == GameMode::TOURNAMENT) {
    TournamentManager::I()->OnMatchResult(true);
    return Leave(Victory(GlobalInfo::UIMenuTournament, false));
  }
  const auto [type, amount] = Earned();
  // A run that earned nothing skips the payment but still leaves as a win.
  if (amount > 0) PayUnseen(type, amount, GlobalInfo::UIPopupWin);
  Leave(Victory(GlobalInfo::UIMenuChooseFighter, false));
}

void WinPopup::Describe(Fields& fields) {
  BaseUIMenu::Describe(fields);
  fields("Winner", Winner)("HeadingText", HeadingText)("OutcomeText", OutcomeText);
  fields("AdsRewardImage", AdsRewardImage)("RewardIcon", RewardIcon);
  fields("ButtonAds", ButtonAds)("ButtonNormal", ButtonNormal)("ButtonSkip", ButtonSkip);
  fields("ButtonRequireAds", ButtonRequireAds);
  fields("NormalRewardText", NormalRewardText)("AdsRewardText", AdsRewardText);
  fields("ContentText", ContentText);
}

void WinPopup::Awake() {
  BindButton(*ButtonNormal, MenuSoundIndex::CLICK, [this] { ClaimNormal(); });
  for (Button* button : {ButtonAds, ButtonRequireAds}) {
    BindButton(*button, MenuSoundIndex::CLICK, [this] { ShowAds(); });
  }
  BindButton(*ButtonSkip, MenuSoundIndex::CLICK, [this] { ToMainMenu(); });
}

void WinPopup::Init(const InitParams& params) {
  VictoryPopup::Init(params);
  // Returns before a reward is worked out, so a tournament match pays nothing here.
  if (Mode() == GameMode::TOURNAMENT) {
    TournamentManager::I()->OnMatchResult(true);
    Pop();
    return LeaveAsWinner(GlobalInfo::UIMenuTournament);
  }

  // Hiding the parent takes away whatever stands around the button as well.
  ButtonRequireAds->Self().Parent()->SetActive(false);
  // Kept in members so that the amount shown, owed and claimed is the same one.
  std::tie(mRewardType, mRewardAmount) = Earned();
  if (mRewardAmount > 0) ScheduleFollowUp();
  if (mRewardAmount > 0 && ModeReward().IsCurrency()) {
    Owe(mRewardType, mRewardAmount);
    ShowOutcome();
    return ShowChoice();
  }
  // There is nothing to double, and so nothing to ask.
  ContentText->SetText(mRewardAmount > 0 ? "You unlock a character!"
                                         : "You have already claimed this reward!");
  // Goes through the button's own handler, so the claim ends in ToMainMenu as it does after a real
  // press. It needs the choosing flag, which VictoryPopup::Init has set.
  ButtonNormal->Click();
  Pop();
}

void WinPopup::ShowOutcome() const {
  const BattleManager& battle = *BattleManager::I();
  const BaseCharacter& player = *battle.PlayerInfo.CurrentCharacter();
  // A survival run may end with the player's own fall and still be paid, hence the second heading
  // and the idle pose.
  HeadingText->SetText(player.isDead() ? "GOOD RUN!" : "VICTORY!");
  OutcomeText->SetText(DescribeOutcome(battle));
  Winner->SetSkin(ConfigDataManager::Fighter(player.CharacterId()).skinName);
  Winner->SetAnimation(player.isDead() ? "menu/idle" : "menu/win", /*loop=*/true);
  Winner->ResetPose();
}

void WinPopup::ShowChoice() const {
  // One index picks both the icon and the pile. Init lets only currencies get this far; a type
  // with no icon would make the lookup throw.
  const std::size_t currency = IndexOf(mRewardType);
  for (const auto& icon : RewardIcon) icon->sprite = GlobalInfo::I()->RewardIcon.at(currency);
  for (std::size_t i = 0; i < AdsRewardImage.size(); ++i) AdsRewardImage[i]->SetActive(i == currency);
  NormalRewardText->Format("x{}", mRewardAmount);
  // Has to match the doubling in ClaimByVideo.
  AdsRewardText->Format("x{}", 2 * mRewardAmount);
  ContentText->SetText("You can watch Video Ads to x2 reward!");
}

void WinPopup::HandleSafeChoice() {
  // Backing out gives the reward up only where the skip button is on show. Otherwise it claims the
  // plain reward.
  if (!IsLeaving()) (ButtonSkip->Self().IsActive() ? ButtonSkip : ButtonNormal)->Click();
}

void WinPopup::ClaimNormal() {
  ClaimPlain(mRewardType, mRewardAmount, [this] { ToMainMenu(); });
}

void WinPopup::ShowAds() {
  ClaimByVideo(mRewardType, mRewardAmount, EnumName(mRewardType), [this] { ToMainMenu(); });
}

void WinPopup::ToMainMenu() {
  // After a claim the offer is closed already. After a skip, this is what drops the debt, so that
  // a waived reward isn't paid later.
  CloseOffer();
  LeaveAsWinner(GlobalInfo::UIMenuChooseFighter);
}

}  // namespace zen
