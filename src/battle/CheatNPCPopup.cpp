/*
 * Steps through the opponents and arenas and switches the second player, one press at a time. Each
 * button changes one static value and then rewrites all the captions through Refresh. Index -1
 * stands for Random and is part of the cycle.
 */
#include "battle/CheatNPCPopup.h"

#include "data/config/ConfigBattleMap.h"
#include "data/config/ConfigDataManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "menus/MenuActions.h"

namespace zen {
namespace {

// With 3 records the index goes -1, 0, 1, 2 and back to -1; with none it stays at -1.
void StepThrough(const auto& table, int& index) {
  index = index + 1 < std::ssize(table.records) ? index + 1 : -1;
}

std::string NameAt(const auto& table, int index) {
  return index < 0 ? "Random" : table.records.at(index).name;
}

/// A button without a caption is left as it is.
Ref<Label> LabelOf(const Button& button) { return button.Self().GetInChildren<Label>(); }

}  // namespace

ZEN_REGISTER(CheatNPCPopup);

void CheatNPCPopup::Describe(Fields& fields) {
  ClosablePopup::Describe(fields);
  fields("OpponentButton", OpponentButton)("ArenaButton", ArenaButton);
  fields("SecondPlayerButton", SecondPlayerButton);
}

void CheatNPCPopup::Awake() {
  // The base's own setup would be skipped without this call, as this method overrides it.
  ClosablePopup::Awake();
  // A plain function pointer takes only lambdas without captures, so what they change must be
  // static.
  const auto bind = [this](Button& button, void (*change)()) {
    BindButton(button, MenuSoundIndex::CHOOSE, [this, change] {
      change();
      Refresh();
    });
  };
  bind(*OpponentButton, [] { StepThrough(*ConfigDataManager::configFighter, OpponentIndex); });
  bind(*ArenaButton, [] { StepThrough(*ConfigDataManager::configBattleMap, ArenaIndex); });
  bind(*SecondPlayerButton, [] { SecondPlayer = !SecondPlayer; });
}

void CheatNPCPopup::Refresh() const {
  if (const Ref<Label> label = LabelOf(*OpponentButton))
    label->Format("Opponent: {}", NameAt(*ConfigDataManager::configFighter, OpponentIndex));
  if (const Ref<Label> label = LabelOf(*ArenaButton))
    label->Format("Arena: {}", NameAt(*ConfigDataManager::configBattleMap, ArenaIndex));
  if (const Ref<Label> label = LabelOf(*SecondPlayerButton))
    label->Format("Second player: {}", SecondPlayer ? "On" : "Off");
}

}  // namespace zen
