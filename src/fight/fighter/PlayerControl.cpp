/*
 * Fits the shared fighter to the player's use. Its states take no AI and act on what a
 * PlayerInputManager reads from the pad. The profile's boosters are applied on top of each power
 * level that the base loads. Hits may shake the device, and a knock-out ends the battle as a loss.
 */
#include "fight/fighter/PlayerControl.h"

#include "battle/hud/BattleMenu.h"
#include "data/GameData.h"
#include "engine/device/Device.h"
#include "fight/BattleManager.h"
#include "fight/states/CharacterAtkComboState.h"
#include "fight/states/CharacterBlockState.h"
#include "fight/states/CharacterDashState.h"
#include "fight/states/CharacterHitStates.h"
#include "fight/states/CharacterIdleState.h"
#include "fight/states/CharacterMoveState.h"
#include "fight/states/CharacterSkillStates.h"
#include "fight/states/CharacterStanceStates.h"

namespace zen {
namespace {

constexpr float kHpBoost = 1.5F;
// Less than the 100 of NpcControl, so the player's rig is normally the one in front.
constexpr int kRigDepth = 50;

}  // namespace

ZEN_REGISTER(PlayerControl);

void PlayerControl::InitFighter(int id, BattleInformation& ourInfo, BattleInformation& enemyInfo,
                                std::vector<CharacterInfo*> _lvPowerInfo) {
  BaseCharacter::InitFighter(id, ourInfo, enemyInfo, std::move(_lvPowerInfo));
  // IsFocus finds the manager by its address in inputCtr, so each fighter needs one of its own.
  inputCtr = std::make_unique<PlayerInputManager>();
}

// Fills the same slots as NpcControl does, so shared code can switch states without knowing who
// steers.
void PlayerControl::MakeFSM() {
  idleState = AddState<CharacterIdleState>();
  moveState = AddState<CharacterMoveState>();
  // Steps count from 0, in the order of the slots.
  for (int step = 0; BasicState * &state : atkComboState) state = AddState<CharacterAtkComboState>(step++);
  teleportState = AddState<CharacterTeleportState>();
  dashState = AddState<CharacterDashState>();
  blockState = AddState<CharacterBlockState>();
  counterState = AddState<CharacterCounterState>();
  chargeEnergyState = AddState<CharacterChargeEnergyState>();
  normalSkillState = AddState<CharacterNormalSkillState>();
  ultimateSkillState = AddState<CharacterUltimateSkillState>();
  superSkillState = AddState<CharacterSuperSkillState>();
  hitNormalState = AddState<CharacterHitNormalState>();
  hitHardState = AddState<CharacterHitHardState>();
}

void PlayerControl::LoadLevelPower() {
  BaseCharacter::LoadLevelPower();
  const GameData& profile = *GameData::I();
  // Worked out from the maximum that the base has just loaded, so it can't go before that call:
  // 1000 becomes 1500.
  if (profile.IsBoosterEnabled(BoosterType::HP)) SetMaxHP(RoundToInt(static_cast<float>(maxHP()) * kHpBoost));
  // This booster fills the gauge and leaves its maximum alone. It does so each time a level is
  // loaded.
  if (profile.IsBoosterEnabled(BoosterType::KI)) SetKI(maxKI());
}

void PlayerControl::ChangeAnimationController(std::string_view animatorController) {
  BaseCharacter::ChangeAnimationController(animatorController);
  LowerRig(kRigDepth);
}

void PlayerControl::OnGetHit(const HitData& hit, Vec2 position) {
  BaseCharacter::OnGetHit(hit, position);
  // The shared handling above is done in any case; the profile's setting silences only the
  // vibration.
  if (hit.hitDirection != HitDirection::None && GameData::I()->GetVibrationStatus()) {
    Device::Current().LightImpact();
  }
}

// Ends the battle in every mode, whereas NpcControl lets survival go on with a new enemy.
void PlayerControl::SettleKnockOut() {
  BattleManager::I()->BattleEnd(false);
  BattleMenu::I()->ActEndFight(false);
  Opponent()->OnWin();
}

}  // namespace zen
