/*
 * Chooses the computer's moves from one ConfigAI record and random rolls. InitData must run first,
 * since the thinking methods read the record and the fighter that it sets. In idle, a task is
 * picked, a delay runs down, and ActOnTask turns the task into a state change; the move state then
 * closes the distance, and the attack states ask here how to go on. currentTask carries the plan
 * from state to state, and isChangingState holds back new thoughts while a delayed change waits.
 */
#include "fight/ai/AIControl.h"

#include "boot/GameManager.h"
#include "data/config/ConfigAI.h"
#include "data/config/ConfigDataManager.h"
#include "engine/core/Random.h"
#include "fight/MapInfo.h"
#include "fight/ai/NpcStates.h"
#include "fight/fighter/NpcControl.h"

namespace zen {
namespace {

using enum TaskIndex;

/// The shortest think delay, as a fraction of the longest.
constexpr float kQuickestThought = 0.3F;
constexpr float kStrongRangeMargin = 3;
constexpr float kBlockUltimateSeconds = 3.5F;
constexpr float kBlockCounterSeconds = 2;
constexpr float kDelayAfterBlock = 0.05F;
constexpr float kDelayAfterMiss = 0.1F;
constexpr int kFireAgainPercent = 60;
constexpr int kUltimateAfterStrongInTen = 7;

// Gives 0 to 99, so a rate of 0 never passes RollUnder and a rate of 100 always does.
int DrawPercent() { return Random::Range(0, 10000) % 100; }
bool RollUnder(int percent) { return DrawPercent() < percent; }

}  // namespace

ZEN_REGISTER(AIControl);

void AIControl::Need(Needs& needs) { needs.Component<NpcControl>(); }

void AIControl::InitData() {
  _parent = Self().GetInParent<NpcControl>();
  _currentMap = MapInfo::Find();
  currentTask = None;
  mDelayThink = -1;
  const int id = GameManager::I()->RandomAILevel();
  aiParam = ConfigDataManager::configAI->GetRecord(id);
  // The versus page has checked the level; whatever else goes missing is fought with the first temperament.
  if (aiParam) return;
  Log::Error("DataTable/ConfigAI.yaml has no record {}", id);
  const auto& records = ConfigDataManager::configAI->records;
  if (!records.empty()) aiParam = &records.front();
}

// Flags are only ever raised here, so alerts add up. The one for ultimates is set apart, by
// AlertUltimateMove.
void AIControl::Alert(StateID playerState) {
  alertAtkCombo |= playerState == StateID::AtkComboStateID;
  alertAtkStrong |= playerState == StateID::SuperSkillStateID;
  alertNormalMove |= playerState == StateID::NormalSkillStateID;
  alertCounter |= playerState == StateID::CounterStateID;
}

float AIControl::GetOpDistance() const { return Distance(Position(), _parent->Opponent()->Position()); }

bool AIControl::IsInMeleeRange() const { return GetOpDistance() < aiParam->melee_range; }

bool AIControl::MayThink() const { return !BaseCharacter::InTutorial() && !isChangingState; }

void AIControl::IdleStateThinking() {
  if (!MayThink() || _parent->isTraining()) return;
  if (_parent->Opponent()->isDead()) return ForceExecuteState(_parent->winState);

  if (currentTask == None) {
    // With a think_delay of 2, this draws 0.6 to 2 seconds. The delay is kept while GetNewTask
    // gives None, and what is left of an interrupted one serves the next task.
    if (mDelayThink <= 0)
      mDelayThink = Random::Range(kQuickestThought * aiParam->think_delay, aiParam->think_delay);
    currentTask = GetNewTask();
    return;
  }
  mDelayThink -= Time::Delta();
  if (mDelayThink <= 0) ActOnTask();
}

// Each test is a fresh roll. With rates of 50 for melee, 40 for the blast and 30 for the ultimate,
// a distant fighter picks them in 50, 20 and 9 percent of cases, and None in 21. Within melee
// range the second test passes without a roll, so no ultimate is chosen there.
TaskIndex AIControl::GetNewTask() const {
  if (RollUnder(aiParam->melee_rate)) return ChooseMeleeTask();
  if (GetOpDistance() <= aiParam->melee_range || RollUnder(aiParam->normal_skill_rate))
    return WantToNormalMove;
  return RollUnder(aiParam->super_skill_rate) ? WantToUltimateMove : None;
}

TaskIndex AIControl::ChooseMeleeTask() const {
  // One draw serves both rates. With a combo rate of 50 and a strong rate of 30, draws of 50 to 79
  // give the strong attack, and those below and above give the combo.
  const int pastCombo = DrawPercent() - aiParam->atk_combo_rate;
  return pastCombo >= 0 && pastCombo < aiParam->atk_strong_rate ? WantToStrongAtk : WantToAtk;
}

void AIControl::ActOnTask() {
  switch (currentTask) {
    case WantToAtk: return IsInMeleeRange() ? OpenCombo() : ForceExecuteState(_parent->moveState);
    // The move state plays this out as a feint; begun within melee range, the task is dropped
    // there instead.
    case WantToStrongAtk: return ForceExecuteState(_parent->moveState);
    case WantToUltimateMove: return CastOrAttack(_parent->ultimateSkillState);
    case WantToNormalMove: return CastOrAttack(_parent->normalSkillState);
    case WantToCounter:
    case WantToTransform:
    case WantToChargeEnergy: return ForceChangeTask(WantToAtk);
    case None:
    case WantToTeleportAttack: return;
  }
}

void AIControl::OpenCombo() {
  BasicState* const firstStep = _parent->atkComboState.front();
  if (aiParam->action_delay > 0) {
    pendingChange = StartRoutine(ExecuteState(firstStep, aiParam->action_delay));
  } else {
    ForceExecuteState(firstStep);
  }
}

void AIControl::CastOrAttack(BasicState* skill) {
  if (skill->CanEnterState()) {
    ForceExecuteState(skill);
  } else {
    // The think delay has already run out and is redrawn only for None, so the attack follows at
    // the next idle thought.
    ForceChangeTask(WantToAtk);
  }
}

void AIControl::MoveStateThinking() {
  if (!MayThink() || (alertUltimateMove && ReactToUltimate())) return;

  // NPCMoveState flies along this vector, so zero makes it stop.
  Vec2& direction = _parent->MoveState().moveDirection;
  if (IsInMeleeRange()) {
    direction = {};
    ActInMeleeRange();
  } else if (currentTask == WantToStrongAtk &&
             GetOpDistance() < aiParam->strong_atk_range - kStrongRangeMargin) {
    // A feint: stops short for a frame, then comes on.
    direction = {};
    ForceChangeTask(WantToAtk);
  } else {
    direction = _parent->GetOpDirection();
  }
}

// True means that the state has changed and the caller must stop. With a defend_rate of 60, a
// super_skill_rate of 50 and an ultimate ready, each call blocks in 60 percent of cases, casts in
// 20 and moves on in 20.
bool AIControl::ReactToUltimate() {
  if (!RollUnder(aiParam->defend_rate)) return RollUltimate();
  BlockFor(kBlockUltimateSeconds);
  return true;
}

bool AIControl::RollUltimate() {
  if (!_parent->ultimateSkillState->CanEnterState() || !RollUnder(aiParam->super_skill_rate)) return false;
  ForceChangeTask(WantToUltimateMove);
  return true;
}

void AIControl::ActInMeleeRange() {
  switch (currentTask) {
    case WantToAtk: return ForceExecuteState(_parent->atkComboState.front());
    case WantToCounter: return BlockFor(kBlockCounterSeconds);
    default: return EndCurrentTask();
  }
}

void AIControl::BlockFor(float seconds) {
  // Set before the state is entered. A longer time left from an earlier block wins: with 3 seconds
  // left, asking for 2 keeps 3.
  _parent->BlockState().SetBlockTime(seconds);
  ForceExecuteState(_parent->blockState);
}

bool AIControl::AtkComboThinking(int comboIndex, bool isHitOP, bool isHitBlock) {
  // False also covers the tutorial and a planned change still waiting; NPCAtkComboState goes idle
  // on it.
  if (!MayThink()) return false;
  if (comboIndex + 1 >= CharacterInfo::kComboSteps) {
    CompleteTask();
    return false;
  }
  BasicState* const nextStep = _parent->atkComboState[comboIndex + 1];
  if (isHitOP) {
    ForceExecuteState(nextStep);
  } else if (RollUnder(isHitBlock ? aiParam->counter_block_rate : aiParam->stop_atk_rate)) {
    // Stopping after a blocked hit keeps the wish to attack; after a miss, idle picks afresh.
    ForceChangeTask(isHitBlock ? WantToAtk : None);
  } else {
    pendingChange = StartRoutine(ExecuteState(nextStep, isHitBlock ? kDelayAfterBlock : kDelayAfterMiss));
  }
  return true;
}

void AIControl::BlockStateThinking() {
  if (BaseCharacter::InTutorial()) return;
  if (IsInMeleeRange() && RollUnder(aiParam->block_counter_rate)) ForceChangeTask(ChooseMeleeTask());
}

void AIControl::NormalMoveThinging() {
  NPCNormalSkillState& blast = _parent->NormalSkillState();
  if (blast.CanEnterState() && RollUnder(kFireAgainPercent) && !BaseCharacter::InTutorial()) {
    blast.ResetSkill();
  } else {
    EndCurrentTask();
  }
}

void AIControl::ChargeEnergyStateThinking(bool /*isMaxKi*/) { ForceChangeTask(WantToAtk); }

void AIControl::StrongAtkThinging() {
  if (BaseCharacter::InTutorial()) return;
  const bool casts =
      _parent->ultimateSkillState->CanEnterState() && Random::Range(0, 10) < kUltimateAfterStrongInTen;
  ForceChangeTask(casts ? WantToUltimateMove : WantToAtk);
}

void AIControl::CounterThinging() {
  if (!BaseCharacter::InTutorial()) ForceChangeTask(IsInMeleeRange() ? WantToAtk : None);
}

bool AIControl::DashAtkThinging() {
  if (!MayThink()) return false;
  // Cleared before the roll, because a successful RollUltimate sets a task of its own that must
  // survive.
  CompleteTask();
  return RollUltimate();
}

void AIControl::ForceExecuteState(BasicState* state) { _parent->ChangeState(state); }

void AIControl::ForceChangeTask(TaskIndex task) {
  // Set before idle is entered, so that idle finds this task instead of drawing another.
  currentTask = task;
  ForceExecuteState(_parent->idleState);
}

Routine AIControl::ExecuteState(BasicState* nextState, float delay) {
  isChangingState = true;
  co_await Wait(delay);
  // Released before the check below, so that a plan that is dropped doesn't leave the AI unable to
  // think.
  isChangingState = false;
  // A plan made earlier doesn't free a fighter that has been hit or stunned since, or has won.
  if (!_parent->IsReeling() && _parent->stateID() != StateID::NullStateID) ForceExecuteState(nextState);
}

}  // namespace zen
