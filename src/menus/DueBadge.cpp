/*
 * Polls the game data to show or hide a badge. Enabling starts a routine that asks the subclass's
 * `IsDue` at once and then every two seconds, so the badge can lag by about that long.
 */
#include "menus/DueBadge.h"

#include "data/GameData.h"
#include "engine/ui/Image.h"

namespace zen {
namespace {

constexpr float kPollSeconds = 2;

bool HasCome(DateTime time) { return time <= Utility::GetCurrentTime(); }

}  // namespace

ZEN_REGISTER(CasinoNotification, FreeMoneyNotification);

void DueBadge::Need(Needs& needs) { needs.Component<Image>(); }

void DueBadge::Awake() { mIcon = Self().Get<Image>(); }

Routine DueBadge::CRWatch() {
  for (;;) {
    // Only the image is switched, so the object that runs this routine stays active.
    mIcon->SetEnabled(IsDue());
    co_await Wait(kPollSeconds);
  }
}

bool CasinoNotification::IsDue() const { return HasCome(GameData::I()->NextCasinoTime()); }

bool FreeMoneyNotification::IsDue() const {
  return HasCome(GameData::I()->NextFreeZenieTime()) || HasCome(GameData::I()->NextFreeDiamondTime());
}

}  // namespace zen
