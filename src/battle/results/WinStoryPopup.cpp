/*
 * Turns a won story stage into stars, a reward and saved progress, and then moves the player on.
 * Init rates the fight, picks the reward and registers reward and progress as two separate debts,
 * so closing the game here loses neither. A button stores its destination in mNextAction and then
 * deals with the reward; the claims end in RunNextAction, which drops the debts, saves the stage
 * and calls that destination. The star count is static, and must be worked out before the reward
 * or the save reads it.
 */
#include "battle/results/WinStoryPopup.h"

#include <utility>

#include "battle/PreBattleMenu.h"
#include "battle/results/ResultFighterPanel.h"
#include "boot/GameManager.h"
#include "data/GameData.h"
#include "data/GlobalInfo.h"
#include "data/config/ConfigDataManager.h"
#include "engine/anim/Portrait.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "fight/BattleManager.h"
#include "fight/fighter/BaseCharacter.h"
#include "framework/ui/CanvasManager.h"
#include "menus/MenuActions.h"
#include "menus/ads/AdsMessagePopup.h"
#include "menus/story/StoryModeMenuNew.h"
#include "services/analytics/GameTracking.h"

namespace zen {
namespace {

/// From this stage on a fighter is offered for a video, and after it only for one.
constexpr int kFirstVideoFighterStage = 10;

const StoryModeMission& Stage() {
  // Stops with a clear error where the dereference below would otherwise hit null.
  if (!StoryModeMenuNew::CurrentMission) throw std::logic_error("no story stage is being played");
  return *StoryModeMenuNew::CurrentMission;
}

/// A fighter of the later stages is given only for a video.
bool OnlyForVideo(const RewardData& reward) {
  // The boundary stage is left out: at MissionID 10 this is false, at 11 it is true.
  return reward.IsFighter() && Stage().MissionID > kFirstVideoFighterStage;
}

std::string MenuAfterStory(bool firstMatch) {
  return firstMatch ? GlobalInfo::UIMenuMain : GlobalInfo::UIMenuStoryMode;
}

}  // namespace

ZEN_REGISTER(WinStoryPopup);

void WinStoryPopup::Open() {
  if (CanvasManager::Open(GlobalInfo::UIPopupWinStory)) return;
  TrackFirstAttempt("win");
  // Both SaveStoryMode and EarnedReward read the stars, so the rating comes first.
  CalculateMissionStar();
  SaveStoryMode();
  const std::optional<RewardData> reward = EarnedReward();
  if (reward && !OnlyForVideo(*reward))
    PayUnseen(reward->_Type, reward->CurrentAmount(), GlobalInfo::UIPopupWinStory);
  Leave(Victory(MenuAfterStory(IsFirstMatch()), false));
}

void WinStoryPopup::CalculateMissionStar() {
  int kept = 0;
  int full = 0;
  for (const auto& fighter : BattleManager::I()->PlayerInfo.CharacterList) {
    // A dead fighter adds to the full health but not to what was kept. With two fighters of 100
    // each, losing one leaves at most 100 of 200, which is two stars.
    if (!fighter->isDead()) kept += fighter->HP();
    full += fighter->maxHP();
  }
  // Each star needs more than the thirds before it. With 300 full health the limits are 0, 100 and
  // 200: 100 kept gives one star, 101 gives two, 201 gives three, and 0 gives none.
  sMissionStar = 0;
  while (sMissionStar < kMaxStars && kept > sMissionStar * full / kMaxStars) ++sMissionStar;
}

void WinStoryPopup::SaveStoryMode() {
  GameData& profile = *GameData::I();
  const int stage = Stage().MissionID;
  // Progress is the number of the next stage to win. At progress 4, winning stage 4 moves it to 5,
  // while replaying stage 2 leaves it alone. A second save of the same win therefore doesn't
  // report a first win again. The rank below is set on replays too.
  if (stage >= profile.GetStoryModeProgress()) {
    GameTracking::TrackStoryModeFirstWinAtLevel(stage);
    profile.SetStoryModeProgress(stage + 1);
    GameTracking::TrackStoryModeProgress(stage + 1);
    TrackingManager::I()->TrackLevelUp("story", stage + 1);
  }
  profile.SetStoryMissionRank(stage, sMissionStar);
  TrackingManager::I()->TrackPostScore("story", stage, sMissionStar);
}

void WinStoryPopup::Describe(Fields& fields) {
  BaseUIMenu::Describe(fields);
  fields("HeadingText", HeadingText)("StoryRankImage", StoryRankImage);
  fields("LevelCompleteRankSprites", LevelCompleteRankSprites);
  fields("stars", stars);
  fields("RewardSlot", RewardSlot);
  fields("CharacterAvatarObj", CharacterAvatarObj)("RewardArea", RewardArea);
  fields("ExitButton", ExitButton)("TextExitButton", TextExitButton);
  fields("AdsButton", AdsButton)("TextAdsButton", TextAdsButton);
  fields("ReplayButton", ReplayButton)("NextButton", NextButton);
}

void WinStoryPopup::Awake() {
  BindButton(*ExitButton, MenuSoundIndex::CLICK, [this] { OnExitButton(); });
  BindButton(*AdsButton, MenuSoundIndex::CLICK, [this] {
    mNextAction = &WinStoryPopup::ToStoryMenu;
    ChooseDoubleReward();
  });
  // These two are subscribed without a sound, because GoOn plays the click itself.
  ReplayButton->onClick.Subscribe(this, &WinStoryPopup::OnRebornClicked);
  NextButton->onClick.Subscribe(this, &WinStoryPopup::OnNextClicked);
  // The fighter on trial can be bought over this screen, and may then fight on.
  GameData::EventOnCharacterUnlocked.Subscribe(this, [this] {
    // Passing the current value changes no choice. It only makes SetChoosing look again at who
    // owns the fighter, which may bring up the replay and next buttons.
    if (IsRunning()) SetChoosing(IsChoosing());
  });
}

// ---- What it shows ----

void WinStoryPopup::Init(const InitParams& params) {
  VictoryPopup::Init(params);
  TrackFirstAttempt("win");
  CalculateMissionStar();

  const BattleManager& battle = *BattleManager::I();
  // MissionID counts from 0, so the first stage reads as "STAGE 1 CLEAR!".
  HeadingText->Format("STAGE {} CLEAR!", Stage().MissionID + 1);
  CharacterAvatarObj[0]->Show(*battle.PlayerInfo.CharacterList.at(0));
  CharacterAvatarObj[1]->Show(*battle.NPCInfo.CharacterList.at(0));
  ShowStars();
  // Has to be set before ShowReward and SetChoosing, which both ask OffersVideo about it.
  mReward = EarnedReward();
  ShowReward();
  // The base Init sets its flag directly, so this first call is what brings the buttons into line
  // with the reward.
  SetChoosing(true);
  // A fighter that only a video gives isn't owed, or closing the game would hand it over for free.
  if (mReward && !NeedsVideo()) Owe(mReward->_Type, mReward->CurrentAmount());
  // SaveStoryMode is static and is owed even when the stage gives no reward.
  mOwedProgress = OwedRewards::Add(SaveStoryMode);
  if (!BattleManager::IsTutorialBattle) ScheduleFollowUp();
}

void WinStoryPopup::OnDestroy() {
  VictoryPopup::OnDestroy();
  OwedRewards::Forget(std::exchange(mOwedProgress, {}));
}

void WinStoryPopup::ShowStars() const {
  // There is one sprite more than there are stars, as zero stars has its own.
  StoryRankImage->sprite = LevelCompleteRankSprites.at(sMissionStar);
  for (int star = 0; star < kMaxStars; ++star) stars.at(star)->SetActive(star < sMissionStar);
}

std::optional<RewardData> WinStoryPopup::EarnedReward() {
  // Without a star the stage still counts as won, but pays nothing.
  if (sMissionStar == 0) return std::nullopt;
  const RewardData& reward = GameData::I()->UnlessOwned(Stage().Reward, Stage().AlterReward);
  // The story table has reported any other kind when it was read.
  if (reward.IsCurrency() || reward.IsFighter()) return reward;
  return std::nullopt;
}

bool WinStoryPopup::OffersVideo() const {
  return mReward && (mReward->IsCurrency() || Stage().MissionID >= kFirstVideoFighterStage);
}

bool WinStoryPopup::NeedsVideo() const { return mReward && OnlyForVideo(*mReward); }

void WinStoryPopup::ShowReward() const {
  // A currency shows both areas, with "CLAIM" and "DOUBLE". A fighter before stage 10 shows only
  // the plain one, and from stage 10 only the video one, with "EXIT" and "CLAIM". Without a reward
  // both areas are off, and the slots are left unfilled.
  const bool offersPlain = mReward && (mReward->IsCurrency() || !OffersVideo());
  RewardArea[kPlain]->SetActive(offersPlain);
  RewardArea[kVideo]->SetActive(OffersVideo());
  TextExitButton->SetText(offersPlain ? "CLAIM" : "EXIT");
  TextAdsButton->SetText(offersPlain ? "DOUBLE" : "CLAIM");
  if (!mReward) return;
  RewardSlot[kPlain].Show(*mReward, 1);
  RewardSlot[kVideo].Show(*mReward, 2);
}

void WinStoryPopup::RewardSlots::Describe(Fields& fields) {
  fields("Piles", Piles)("RewardImage", RewardImage)("FighterImage", FighterImage)("RewardAmount",
                                                                                   RewardAmount);
}

void WinStoryPopup::RewardSlots::Show(const RewardData& reward, int multiplier) const {
  RewardImage->SetActive(reward.IsCurrency());
  FighterImage->SetActive(reward.IsFighter());
  if (reward.IsCurrency()) {
    RewardImage->sprite = Piles.at(IndexOf(reward._Type));
    // Widened before the multiplication, so that doubling a large amount can't overflow an int.
    return RewardAmount->SetNumber(std::int64_t{multiplier} * reward.CurrentAmount());
  }
  // A fighter's amount is its id, so the multiplier plays no part. An id that the table lacks
  // leaves the name blank instead of failing.
  const ConfigFighterRecord* const fighter =
      ConfigDataManager::configFighter->GetRecord(reward.CurrentAmount());
  FighterImage->SetSkin(fighter ? fighter->avatar_full : "");
  RewardAmount->SetText(fighter ? fighter->name : "");
}

// The base class calls this too, so starting a video or closing the offer hides all four buttons,
// and a video that didn't pay brings them back.
void WinStoryPopup::SetChoosing(bool choosing) {
  VictoryPopup::SetChoosing(choosing);
  ExitButton->SetActive(choosing);
  AdsButton->SetActive(choosing && OffersVideo());
  // The guided fight has to lead to the menus, and a trial is good for one fight only.
  const bool ownsFighter = GameData::I()->IsUnlockedFighter(GameManager::I()->P1FighterID.at(0));
  const bool mayFightOn = choosing && ownsFighter && !BattleManager::IsTutorialBattle;
  ReplayButton->SetActive(mayFightOn);
  NextButton->SetActive(mayFightOn);
}

// ---- The reward ----

void WinStoryPopup::OnExitButton() {
  if (!IsChoosing()) return;
  mNextAction = &WinStoryPopup::ToStoryMenu;
  // Leaving here means going without the fighter, so no claim is made.
  if (NeedsVideo()) return RunNextAction();
  ChooseNormalReward();
}

void WinStoryPopup::GoOn(WayOn wayOn) {
  if (!IsChoosing()) return;
  AudioManager::I()->PlaySound(MenuSoundIndex::CLICK);
  // Stored before the reward is offered, because the claim's callback runs it later.
  mNextAction = wayOn;
  if (!TryClaimReward()) RunNextAction();
}

// Returns true once a claim or a question has taken over; the way on is then run from its
// callback. False leaves that to the caller.
bool WinStoryPopup::TryClaimReward() {
  if (!mReward) return false;
  const auto watch = [this] { ChooseDoubleReward(); };
  if (!OffersVideo()) {
    ChooseNormalReward();
  } else if (mReward->IsFighter()) {
    // Refusing the video loses a fighter, whereas refusing to double a currency still pays the
    // plain amount.
    const auto goWithout = [this] { RunNextAction(); };
    AdsMessagePopup::Offer("You have to watch an Ads to unlock this character!", mReward->_Type,
                           mReward->CurrentAmount(), goWithout, watch);
  } else {
    const auto takePlain = [this] { ChooseNormalReward(); };
    AdsMessagePopup::Offer(AdsMessagePopup::kDoubleRewardText, mReward->_Type, mReward->CurrentAmount(),
                           takePlain, watch);
  }
  return true;
}

void WinStoryPopup::ChooseNormalReward() {
  // With no reward there is nothing to claim that could lead on, so the way on is run directly.
  if (!mReward) return RunNextAction();
  ClaimPlain(mReward->_Type, mReward->CurrentAmount(), [this] { RunNextAction(); });
}

void WinStoryPopup::ChooseDoubleReward() {
  if (!mReward) return RunNextAction();
  const int amount = mReward->CurrentAmount();
  ClaimByVideo(mReward->_Type, amount, std::to_string(amount), [this] { RunNextAction(); });
}

// ---- The ways on ----

void WinStoryPopup::RunNextAction() {
  CloseOffer();
  // The save below settles this debt. It reads the current stage, so it has to come before
  // mNextAction, which may set another one.
  OwedRewards::Forget(mOwedProgress);
  SaveStoryMode();
  (this->*mNextAction)();
}

void WinStoryPopup::ToStoryMenu() { LeaveAsWinner(MenuAfterStory(IsFirstMatch())); }

/// The way into the next fight leaves this one first.
void WinStoryPopup::Replay() { PreBattleMenu::Open(); }

void WinStoryPopup::NextMission() {
  // Must stay a reference: the pointer passed on below points into this table, and would dangle if
  // it were a local copy.
  const std::vector<StoryModeMission>& story = GlobalInfo::I()->GetConfigStoryMode().Data;
  const int next = Stage().MissionID + 1;
  // MissionID serves as an index into the table. With 20 stages, winning 19 gives 20, which is
  // past the end and leads back to the map.
  if (next >= std::ssize(story)) return ToStoryMenu();
  StoryModeMenuNew::SetNextMission(&story.at(next));
  // Read after SetNextMission, so that the opponent comes from the stage now set.
  GameManager::I()->P2FighterID.at(0) = Stage().CharacterIds.at(0);
  Replay();
}

}  // namespace zen
