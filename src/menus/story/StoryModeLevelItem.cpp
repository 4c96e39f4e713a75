/*
 * Draws one stage's node on the story map and answers taps on it. Show stores the stage's
 * MissionID in Index and compares it with the player's progress to pick the locked, unlocked or
 * selected look. Enter then slides the node's inner group up into place. A tap on an open node
 * passes Index to the map, while a locked node only shakes.
 */
#include "menus/story/StoryModeLevelItem.h"

#include "data/GameData.h"
#include "data/config/ConfigFighter.h"
#include "data/config/ConfigStoryMode.h"
#include "engine/anim/Portrait.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "menus/story/StoryModeMenuNew.h"

namespace zen {
namespace {

constexpr Color kGrey{0.6F, 0.6F, 0.6F, 1};
constexpr float kStageScale = 0.7F;
constexpr float kBossScale = 0.8F;
constexpr Vec2 kBelowScreen{0, -1000};
constexpr float kEntranceTime = 0.5F;
constexpr float kShakeTime = 0.3F;
constexpr Tweens::ShakeOptions kShake{.strength = 10, .vibrato = 10, .randomness = 100};

bool HoldsNewFighter(const RewardData& reward) {
  // For a fighter reward the amount is the fighter's id. The type is tested first, so a sum of
  // currency is never looked up as an id.
  return reward.IsFighter() && !GameData::I()->IsUnlockedFighter(reward.CurrentAmount());
}

}  // namespace

ZEN_REGISTER(StoryModeLevelItem);

void StoryModeLevelItem::LevelItemTheme::Describe(Fields& fields) {
  fields("bgColor", bgColor)("borderColor", borderColor)("overlaySprite", overlaySprite);
}

void StoryModeLevelItem::Describe(Fields& fields) {
  fields("TextStateName", TextStateName)("bossIndicatorText", bossIndicatorText);
  fields("starNumberText", starNumberText);
  fields("LockTheme", LockTheme)("NormalTheme", NormalTheme)("SelectedTheme", SelectedTheme);
  fields("ImgBackground", ImgBackground)("ImgCharacter", ImgCharacter)("ImgOver", ImgOver);
  fields("ImgBorderOuter1", ImgBorderOuter1)("ImgBorderOuter2", ImgBorderOuter2);
  fields("Lock", Lock);
  fields("UnlockInfoGroup", UnlockInfoGroup)("SelectOuter", SelectOuter);
  fields("claimNotification", claimNotification);
}

void StoryModeLevelItem::Awake() {
  // Entrance and shake move this first child, not the node itself, so the node keeps its place in
  // the layout.
  Group = &Self().Child(0);
  UnlockInfoGroup->SetActive(false);
  if (Button* const button = Self().Get<Button>())
    button->onClick.Subscribe(this, &StoryModeLevelItem::OnClick);
}

void StoryModeLevelItem::Show(const StoryModeMission& stage, const ConfigFighterRecord& opponent,
                              std::string_view champion) {
  Index = stage.MissionID;
  const int progress = GameData::I()->GetStoryModeProgress();
  // Progress is the zero-based index of the next stage to win. At progress 4, stages 0 to 3 are
  // won, 4 is open and selected, and 5 is locked.
  const bool locked = Index > progress;
  if (locked) {
    SetLock();
  } else {
    SetUnlock(GameData::I()->GetStoryMissionRank(Index));
  }
  // Must come after SetUnlock, which switches the selection frame off and sets the normal
  // background.
  if (Index == progress) SetSelected();

  Self().SetScale(stage.IsBoss ? kBossScale : kStageScale);
  // The mark goes once the boss is beaten: for a boss at index 5 it shows at progress 5 and is
  // gone at 6.
  bossIndicatorText->SetText(stage.IsBoss && Index >= progress ? "BOSS" : "");
  claimNotification->SetActive(!locked && HoldsNewFighter(stage.Reward));
  TextStateName->SetText(stage.IsBoss ? std::string(champion) : fmt::format("STAGE {}", Index + 1));
  ImgCharacter->SetSkin(opponent.avatar_full);
}

void StoryModeLevelItem::Enter(float delay) {
  Tweens::Kill(*Group);
  // Moved away at once, not when the delay ends, so a waiting node doesn't show at its old
  // position.
  Group->SetAnchoredPosition(kBelowScreen);
  Tweens::MoveAnchored(*Group, {}, kEntranceTime).SetEase(Ease::OutBack).SetDelay(delay);
}

void StoryModeLevelItem::SetLock() {
  Lock->SetActive(true);
  ImgCharacter->color = ImgOver->color = ImgBorderOuter1->color = ImgBorderOuter2->color = kGrey;
  ImgOver->sprite = LockTheme.overlaySprite;
  ImgBackground->color = LockTheme.bgColor;
  SelectOuter->SetActive(false);
  UnlockInfoGroup->SetActive(false);
}

void StoryModeLevelItem::SetUnlock(int starNumber) {
  Lock->SetActive(false);
  ImgCharacter->color = ImgBorderOuter1->color = Color::White();
  ImgBackground->color = NormalTheme.bgColor;
  SelectOuter->SetActive(false);
  starNumberText->SetNumber(starNumber);
  // A rank of 0 hides the star group instead of showing a zero.
  UnlockInfoGroup->SetActive(starNumber > 0);
}

void StoryModeLevelItem::SetSelected() {
  ImgOver->sprite = SelectedTheme.overlaySprite;
  ImgOver->color = ImgBorderOuter1->color = Color::White();
  ImgBackground->color = SelectedTheme.bgColor;
  SelectOuter->SetActive(true);
}

void StoryModeLevelItem::OnClick() {
  // The lock object is itself the record of the locked state, so there is no separate flag to keep
  // in step.
  if (!Lock->IsActiveInHierarchy()) return StoryModeMenuNew::Instance->OnMapClicked(Index);
  // A tap may land during an entrance or an earlier shake. Stopping that and returning the group
  // to its origin keeps the new shake from starting off centre.
  Tweens::Kill(*Group);
  Group->SetLocalPosition({});
  Tweens::ShakePosition(*Group, kShakeTime, kShake);
}

}  // namespace zen
