#pragma once

#include "framework/Action.h"

/// What the player has won, but is given only once a wheel has stopped or a question is answered. Closing the
/// game before that must not lose it.
namespace zen::OwedRewards {

/// `Id{}` stands for no debt.
enum class Id {};

/// `pay` is run if the game quits before the debt is forgotten.
[[nodiscard]] Id Add(Action pay);
/// For a debt that is now paid in the usual way, or waived.
void Forget(Id debt);
/// Oldest first.
void PayAll();

}  // namespace zen::OwedRewards
