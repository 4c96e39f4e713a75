#pragma once

#include "data/GlobalInfo.h"
#include "fight/BattleManager.h"
#include "fight/fighter/BaseCharacter.h"
#include "support/ProfileTest.h"

namespace zen {

/// The real game in a fight, on a profile that is past the tutorials and the first-match handicap. For
/// another profile, call `BootVeteran` first.
class FightTest : public ProfileTest {
 protected:
  static constexpr float kFrame = 1.F / GlobalInfo::MaxFPS_AP;
  static constexpr float kStanding = BaseCharacter::kStandingHeight;

  /// Returns when the fighters can act. In TRAINING the opponent stands still and nobody is knocked out.
  /// May be called again for another fight.
  void StartFight(const std::string& mode = "TRAINING", int player = 1, int opponent = 16) {
    if (!ConfigDataManager::IsInstanceValid()) BootVeteran();
    Play(fmt::format("fight {} {} {}", mode, player, opponent));
  }

  static BattleManager& Battle() { return *BattleManager::I(); }
  static BaseCharacter& Player() { return *Battle().PlayerInfo.CurrentCharacter(); }
  static BaseCharacter& Npc() { return *Battle().NPCInfo.CurrentCharacter(); }

  /// Stands the fighters that far apart in the middle of the arena, the player on the left.
  void PlaceApart(float distance) {
    Player().SetPosition({-distance / 2, kStanding});
    Npc().SetPosition({distance / 2, kStanding});
    Frames();
  }
  /// Keeps the opponent from acting, until a hit or the next ready sequence wakes it.
  static void FreezeNpc() { Npc().ChangeState(Npc().nullState); }

  void Frames(int count = 1) {
    for (int i = 0; i < count; ++i) Game().Frame();
  }
  void Seconds(double seconds) { Game().Wait(seconds); }
  /// False if it still doesn't hold after that long.
  bool Eventually(const std::function<bool()>& condition, double seconds = 10) {
    return Game().RunUntil(condition, seconds);
  }
};

}  // namespace zen
