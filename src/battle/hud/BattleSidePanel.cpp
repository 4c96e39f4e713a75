/*
 * Shows one team's health, ki, portraits and ultimate banner from values pushed into it. SetHP
 * moves the front bar at once and restarts a hold, after which Update lets the trailing bar sink
 * to meet it. ShowFighter has to come before SetKI, because it loads the maximum that ki is
 * divided by. NotifyAssist runs the banner and starts the cooldown that IsAssistReady reports.
 */
#include "battle/hud/BattleSidePanel.h"

#include "data/config/ConfigDataManager.h"
#include "engine/anim/Portrait.h"
#include "engine/core/Text.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "fight/fighter/BaseCharacter.h"

namespace zen {
namespace {

constexpr float kDelayedBarHold = 0.8F;
constexpr float kDelayedBarDrainPerFrame = 0.001F;

constexpr float kBannerSlideTime = 0.8F;
constexpr float kBannerHoldTime = 0.5F;
constexpr float kBannerCooldown = 5;

const ConfigFighterRecord& Fighter(int id) { return ConfigDataManager::Fighter(id); }

}  // namespace

ZEN_REGISTER(BattleSidePanel);

void BattleSidePanel::Describe(Fields& fields) {
  fields("Avatar", Avatar)("CurrentHP", CurrentHP)("DelayHP", DelayHP)("Name", Name);
  fields("KiText", KiText)("KiFillImage", KiFillImage);
  fields("AssistObject", AssistObject)("AssistAvatar", AssistAvatar);
}

void BattleSidePanel::Update() {
  mLastTime -= Time::Delta();
  if (mLastTime >= 0) return;
  // The max stops the trailing bar at the front one: from 0.8 down to 0.5 takes about 300 frames.
  DelayHP->fillAmount = std::max(CurrentHP.at(0)->fillAmount, DelayHP->fillAmount - kDelayedBarDrainPerFrame);
}

// The list must not be empty, since its front is read unconditionally.
void BattleSidePanel::Reset(std::span<const int> fighterIds) {
  HideAssist();
  mAssistCooldown = false;
  ShowFighter(fighterIds.front());
  DelayHP->fillAmount = 1;
  KiText->SetText("50%");
  // With three portraits and the ids {4, -1}, slot 1 is hidden by its negative id and slot 2
  // because the list has ended.
  for (std::size_t slot = 1; slot < Avatar.size(); ++slot) {
    Avatar[slot]->SetActive(slot < fighterIds.size() && fighterIds[slot] >= 0);
  }
}

void BattleSidePanel::ShowFighter(int fighterId) {
  const ConfigFighterRecord& record = Fighter(fighterId);
  Name->SetText(record.name);
  Avatar.at(0)->SetSkin(record.avatar);
  mMaxKi = static_cast<float>(record.ConfigKi);
}

void BattleSidePanel::ChangeCharacter(const BattleInformation::Characters& characters, int beginIndex) {
  const BaseCharacter& current = *characters.at(beginIndex);
  ShowFighter(current.CharacterId());
  Name->SetText(ToUpper(Name->Text()));
  // Starting at the newcomer's own health keeps the difference between two fighters from looking
  // like damage.
  DelayHP->fillAmount = current.HealthFraction();
  SetKI(current.KI());

  const std::size_t slots = std::min({characters.size(), Avatar.size(), CurrentHP.size()});
  for (std::size_t slot = 0; slot < slots; ++slot) {
    // Wraps around the team: with three characters and beginIndex 2, the slots show 2, 0 and 1.
    const BaseCharacter& member = *characters[(slot + beginIndex) % characters.size()];
    Avatar[slot]->SetSkin(Fighter(member.CharacterId()).avatar);
    Avatar[slot]->grey = member.isDead();
    CurrentHP[slot]->fillAmount = member.HealthFraction();
  }
}

void BattleSidePanel::SetHP(float fraction) {
  float& shown = CurrentHP.at(0)->fillAmount;
  // Must read the front bar before it is overwritten. Hits within the hold leave the trailing bar
  // alone, so going from 0.9 to 0.8 to 0.7 keeps it at 0.9.
  if (shown > DelayHP->fillAmount || mLastTime < 0) DelayHP->fillAmount = shown;
  shown = fraction;
  mLastTime = kDelayedBarHold;
}

void BattleSidePanel::SetKI(float ki) {
  KiText->Format("{}%", static_cast<int>(ki));
  KiFillImage->fillAmount = mMaxKi > 0 ? Clamp01(ki / mMaxKi) : 0;
}

void BattleSidePanel::NotifyAssist(int fighterId) {
  // Also records the rest position that is dereferenced below, and ends a slide still in progress.
  HideAssist();
  Object& banner = *AssistObject;
  banner.SetActive(true);
  if (fighterId != mAssistId) AssistAvatar->SetSkin(Fighter(fighterId).avatar_full);
  mAssistId = fighterId;
  banner.SetAnchoredPosition(*mAssistRest - Vec2{banner.Size().x, 0});
  Tweens::MoveAnchored(banner, *mAssistRest, kBannerSlideTime).OnComplete([this] {
    // The banner is already at rest, so this tween merely holds it there for half a second.
    Tweens::MoveAnchored(*AssistObject, *mAssistRest, kBannerHoldTime).OnComplete([this] { HideAssist(); });
  });
  StartRoutine(CRAssistCooldown());
}

void BattleSidePanel::HideAssist() {
  // Recorded once, before the first slide; later calls may find the banner halfway.
  if (!mAssistRest) mAssistRest = AssistObject->AnchoredPosition();
  Tweens::Kill(*AssistObject);
  AssistObject->SetActive(false);
}

Routine BattleSidePanel::CRAssistCooldown() {
  mAssistCooldown = true;
  co_await Wait(kBannerCooldown);
  mAssistCooldown = false;
}

}  // namespace zen
