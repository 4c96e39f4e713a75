/*
 * Fits the shared fighter to the computer's use. Its states are built around an AIControl, and its
 * controller is the plain one that asks for nothing, so decisions come from the AI. Health and
 * damage are scaled after the base has loaded a power level. A knock-out either brings on the next
 * survival enemy or ends the battle in the player's favour.
 */
#include "fight/fighter/NpcControl.h"

#include "battle/hud/BattleMenu.h"
#include "data/GameData.h"
#include "data/config/ConfigStoryMode.h"
#include "engine/render/Renderer.h"
#include "fight/BattleManager.h"
#include "fight/ai/AIControl.h"
#include "fight/ai/NpcStates.h"
#include "menus/story/StoryModeMenuNew.h"

namespace zen {
namespace {

constexpr float kPowerBoost = 1.3F;
constexpr int kRigDepth = 100;
// Just above -50, minus the depth that PlayerControl lowers its rig by, so a raised rig is drawn
// over the player's.
constexpr int kFrontOrder = -49;

// A newcomer's first opponent goes easy.
constexpr int kLastEasedMatch = 1;
constexpr float kEasedDamage = 0.2F;
constexpr float kEasedHealth = 0.3F;

}  // namespace

ZEN_REGISTER(NpcControl);

void NpcControl::Need(Needs& needs) {
  BaseCharacter::Need(needs);
  // The base's needs are checked first, and a failure there is kept rather than replaced by this
  // one.
  if (!needs.Failed() && !Self().Get<AIControl>()) needs.Fail("the computer's fighter needs an AIControl");
}

void NpcControl::InitFighter(int id, BattleInformation& ourInfo, BattleInformation& enemyInfo,
                             std::vector<CharacterInfo*> _lvPowerInfo) {
  // The AI is fetched and given its data before the base sets the fighter up, because MakeFSM
  // passes aiControl to every state.
  aiControl = Self().Get<AIControl>();
  aiControl->InitData();
  BaseCharacter::InitFighter(id, ourInfo, enemyInfo, std::move(_lvPowerInfo));
  inputCtr = std::make_unique<Controller>();
}

void NpcControl::MakeFSM() {
  idleState = AddState<NPCIdleState>(aiControl);
  moveState = AddState<NPCMoveState>(aiControl);
  // The loop binds each slot by reference and numbers the steps from 0, so a slot's place is the
  // step its state plays.
  for (int step = 0; BasicState * &state : atkComboState)
    state = AddState<NPCAtkComboState>(aiControl, step++);
  teleportState = AddState<NPCTeleportState>(aiControl);
  dashState = AddState<NPCDashState>(aiControl);
  blockState = AddState<NPCBlockState>(aiControl);
  counterState = AddState<NPCCounterState>(aiControl);
  chargeEnergyState = AddState<NPCChargeEnergyState>(aiControl);
  normalSkillState = AddState<NPCNormalSkillState>(aiControl);
  ultimateSkillState = AddState<NPCUltimateSkillState>(aiControl);
  superSkillState = AddState<NPCSuperSkillState>(aiControl);
  hitNormalState = AddState<NPCHitNormalState>(aiControl);
  hitHardState = AddState<NPCHitHardState>(aiControl);
}

// The cast is unchecked. It holds because MakeFSM fills this slot with an NPCMoveState, so it may
// be used only after MakeFSM, and the two must change together. The same goes for the two
// accessors below.
NPCMoveState& NpcControl::MoveState() const { return static_cast<NPCMoveState&>(*moveState); }

NPCBlockState& NpcControl::BlockState() const { return static_cast<NPCBlockState&>(*blockState); }

NPCNormalSkillState& NpcControl::NormalSkillState() const {
  return static_cast<NPCNormalSkillState&>(*normalSkillState);
}

void NpcControl::LoadLevelPower() {
  // This comes first, since the scaling starts from the maxHP() that the level brings.
  BaseCharacter::LoadLevelPower();
  const auto scale = [this](float damage, float health) {
    SetDamageMultiplier(damage);
    SetMaxHP(RoundToInt(static_cast<float>(maxHP()) * health));
  };
  const GameData& profile = *GameData::I();
  if (profile.CurrentGameMode() == GameMode::STORY) {
    // Without a current mission the fighter keeps the strength of its definition.
    if (const auto* const stage = StoryModeMenuNew::CurrentMission) scale(stage->DamageScale, stage->HPScale);
  } else if (!isTraining() && profile.GetMatchCount() <= kLastEasedMatch) {
    // A maximum of 1000 becomes 300. Training and story fights never get this easing.
    scale(kEasedDamage, kEasedHealth);
  }
}

void NpcControl::ChangeAnimationController(std::string_view animatorController) {
  BaseCharacter::ChangeAnimationController(animatorController);
  // Done after every change of the controller, so that a new power level stays behind the player's
  // rig.
  LowerRig(kRigDepth);
}

void NpcControl::MoveToUpperLayer(bool upper) {
  // All renderers of the rig get one and the same order, which replaces any differences between
  // its parts.
  for (Renderer* renderer : AnimatorTransform().GetAllInChildren<Renderer>(Search::All)) {
    renderer->sortingOrder = upper ? kFrontOrder : -kRigDepth;
  }
}

void NpcControl::OnUpdate() {
  // The ultimate that took the last health may have ended before it could deal the knock-out.
  if (allowFinalUlti && !Opponent()->IsCastingUltimate()) OnDead();
}

void NpcControl::OnGetDame(int dame) {
  const bool boosted = GameData::I()->IsBoosterEnabled(BoosterType::POWER);
  // The booster belongs to the player's profile, so it raises what this fighter takes: 50 becomes
  // 65, and 33 becomes 43 after rounding.
  BaseCharacter::OnGetDame(boosted ? RoundToInt(static_cast<float>(dame) * kPowerBoost) : dame);
}

void NpcControl::SettleKnockOut() {
  BattleManager& battle = *BattleManager::I();
  if (GameData::I()->CurrentGameMode() == GameMode::SURVIVAL && !battle.CheckEndSurvivalMode()) {
    // While survival goes on, the battle isn't ended and the player's fighter doesn't go into its
    // win.
    return battle.ShowNewEnemy();
  }
  Opponent()->OnWin();
  // `true` stands for the player's victory, here and in the menu; PlayerControl passes `false` to
  // both.
  battle.BattleEnd(true);
  BattleMenu::I()->ActEndFight(true);
}

}  // namespace zen
