/*
 * Keeps unpaid rewards as callbacks under rising ids, so that walking the map pays the oldest
 * first.
 */
#include "data/OwedRewards.h"

#include <map>
#include <utility>

#include "engine/core/Log.h"

namespace zen::OwedRewards {
namespace {

std::map<Id, Action> sDebts;
int sLastId = 0;

}  // namespace

// Counting starts at 1, which keeps `Id{}` free to mean no debt.
Id Add(Action pay) { return sDebts.emplace(static_cast<Id>(++sLastId), std::move(pay)).first->first; }

void Forget(Id debt) { sDebts.erase(debt); }

void PayAll() {
  // The map is emptied before the first payment, so a callback may call Add or Forget without
  // disturbing the loop, and a second call pays nothing twice.
  for (const auto& [id, pay] : std::exchange(sDebts, {})) Log::Guard("Paying an owed reward", pay);
}

}  // namespace zen::OwedRewards
