#pragma once

#include "framework/popups/ClosablePopup.h"

namespace zen {

class Button;

/// A developer's picker of the opponent, the arena and a second player. No screen opens it, and no fight asks
/// for its choices. Each button steps to its next choice.
class CheatNPCPopup final : public ClosablePopup {
 public:
  // Positions in the tables; -1 leaves the choice to chance.
  static inline int OpponentIndex = -1;
  static inline int ArenaIndex = -1;
  static inline bool SecondPlayer = false;

  void Describe(Fields& fields) override;
  void Awake() override;
  void Init(const InitParams& /*params*/) override { Refresh(); }

 private:
  void Refresh() const;

  Ref<Button> OpponentButton;
  Ref<Button> ArenaButton;
  Ref<Button> SecondPlayerButton;
};

}  // namespace zen
