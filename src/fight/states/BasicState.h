#pragma once

namespace zen {

struct ReloadStateParam;

/// Some states share an id: teleporting reads as dashing, and being dead or the winner as no state.
enum class StateID {
  NullStateID,
  IdleStateID,
  MoveStateID,
  BlockStateID,
  ChargeEnergyStateID,
  DashStateID,
  AtkComboStateID,
  SuperSkillStateID,
  NormalSkillStateID,
  CounterStateID,
  UltimateSkillStateID,
  HitNormalStateID,
  HitHardStateID,
  AssitJumpInID,
  AssitJumpOutID,
  StunStateID,
};

/// One thing that a fighter can be doing. Each frame the current state steps, and then whichever state is
/// current after that checks whether to move on.
class BasicState {
 public:
  BasicState(const BasicState&) = delete;
  BasicState& operator=(const BasicState&) = delete;
  virtual ~BasicState() = default;

  StateID ID() const { return _stateID; }
  bool IsHitReaction() const { return ID() == StateID::HitNormalStateID || ID() == StateID::HitHardStateID; }

  /// Takes the state's tuning from the fighter's definition.
  virtual void LoadData() {}
  virtual void CheckNextState() {}
  /// A message to the running state; it may be null.
  virtual void ReloadState(const ReloadStateParam* /*reloadData*/) {}
  /// The step of one frame.
  virtual void ExcuseState() {}
  virtual void EnterState() {}
  virtual void ExitState() {}
  virtual bool CanEnterState() const { return true; }

 protected:
  explicit BasicState(StateID id) : _stateID(id) {}

 private:
  StateID _stateID;
};

/// Holds a fighter until something else changes its state.
class NullState final : public BasicState {
 public:
  NullState() : BasicState(StateID::NullStateID) {}
};

}  // namespace zen
