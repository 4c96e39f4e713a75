/*
 * Builds the states that every fighter shares and moves it between states: the old one is exited,
 * a queued one may replace the one asked for, and the opponent is told.
 */
#include "fight/fighter/BaseCharacter.h"
#include "fight/states/CharacterDeadState.h"
#include "fight/states/CharacterStanceStates.h"

namespace zen {

void BaseCharacter::MakeSharedStates() {
  deadState = AddState<CharacterDeadState>();
  winState = AddState<CharacterWinState>();
  jumpOutState = AddState<CharacterAssistJumpOutState>();
  jumpInState = AddState<CharacterAssistJumpInState>();
}

void BaseCharacter::ChangeState(BasicState* nextState) {
  if (mIsDead) return;
  currentState->ExitState();
  // A hit reaction leaves the queue as it is, for the changes after it.
  if (!nextState->IsHitReaction() && !mForceStates.empty()) {
    nextState = mForceStates.back();
    mForceStates.pop_back();
  }
  currentState = nextState;
  nextState->EnterState();
  if (BaseCharacter* const opponent = Opponent()) opponent->AlertAI(stateID());
}

void BaseCharacter::SwitchToMultipleState(std::span<BasicState* const> inputStates) {
  // Stored back to front for `pop_back`: A, B, C is kept as C, B, A, and A replaces the null state
  // requested below.
  mForceStates.assign(inputStates.rbegin(), inputStates.rend());
  ChangeState(nullState);
}

}  // namespace zen
