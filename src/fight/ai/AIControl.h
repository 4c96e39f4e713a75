#pragma once

#include "engine/scene/Behaviour.h"
#include "fight/states/BasicState.h"

namespace zen {

class MapInfo;
class NpcControl;
struct ConfigAIRecord;

/// What the computer wants to do next.
enum class TaskIndex {
  None,
  WantToAtk,
  WantToStrongAtk,
  WantToCounter,
  WantToUltimateMove,
  WantToTransform,
  WantToChargeEnergy,
  WantToNormalMove,
  WantToTeleportAttack,
};

/// Decides for the computer's fighter. It has no loop of its own: the fighter's states ask it, and it
/// answers by changing the state, with the chances of one row of the AI table.
class AIControl final : public Behaviour {
 public:
  /// It steers the fighter beside it.
  void Need(Needs& needs) override;
  /// Draws the row for this fight.
  void InitData();

  void IdleStateThinking();
  void MoveStateThinking();
  /// False when the combo is over and the caller should go idle.
  bool AtkComboThinking(int comboIndex, bool isHitOP, bool isHitBlock);
  void BlockStateThinking();
  void NormalMoveThinging();
  void ChargeEnergyStateThinking(bool isMaxKi);
  void StrongAtkThinging();
  void CounterThinging();
  /// Whether it found something to follow up with.
  bool DashAtkThinging();

  /// Drops the task and goes idle.
  void EndCurrentTask() { ForceChangeTask(TaskIndex::None); }
  /// Drops the task only.
  void CompleteTask() { currentTask = TaskIndex::None; }
  /// Once it has seen an ultimate, the computer stays wary for the rest of the fight.
  void AlertUltimateMove() { alertUltimateMove = true; }
  void Alert(StateID playerState);
  float GetOpDistance() const;

  /// A row of the AI table, which outlives every fight.
  const ConfigAIRecord* aiParam = nullptr;
  TaskIndex currentTask = TaskIndex::None;
  bool alertNormalMove = false;
  bool alertUltimateMove = false;
  bool alertAtkCombo = false;
  bool alertAtkStrong = false;
  bool alertCounter = false;

 private:
  bool MayThink() const;
  bool IsInMeleeRange() const;
  TaskIndex GetNewTask() const;
  TaskIndex ChooseMeleeTask() const;
  void ActOnTask();
  void OpenCombo();
  void ActInMeleeRange();
  bool ReactToUltimate();
  bool RollUltimate();
  void CastOrAttack(BasicState* skill);
  void BlockFor(float seconds);

  void ForceExecuteState(BasicState* state);
  void ForceChangeTask(TaskIndex task);
  Routine ExecuteState(BasicState* nextState, float delay);

  Ref<NpcControl> _parent;
  Ref<MapInfo> _currentMap;
  bool isChangingState = false;
  TaskId pendingChange{};
  float mDelayThink = -1;
};

}  // namespace zen
