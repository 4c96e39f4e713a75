#pragma once

#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "fight/BattleInformation.h"
#include "framework/Action.h"
#include "framework/Singleton.h"

namespace zen {

class MapInfo;

/// Builds a fight, opens it, times it and records its result. Each load of "Battle" brings a new one.
class BattleManager final : public ManualSingletonMono<BattleManager> {
 public:
  void Describe(Fields& fields) override;
  void Awake() override;
  void Update() override;
  void OnDisable() override;

  /// Shows the HUD, builds the arena and both sides, and runs the ready sequence. `onBroken` runs instead
  /// if the fight can't be built after all, or if any step fails before the fighters can act.
  void StartActionPhase(Action onBroken);
  void OnDoneTutorial();
  void OnPause();
  void OnResume();

  void BattleEnd(bool isWin);
  /// From `BattleEnd` until a revive. A knock-out in that time must change nothing.
  bool IsFightOver() const { return mFightOver; }
  bool CanReborn() const { return !IsReborned; }
  /// Brings the player's fighter back with half its health, once per fight.
  void Reborn();
  void Replay();

  bool CheckEndSurvivalMode() const;
  void ShowNewEnemy();
  int GetDefeatNumber() const { return defeatNumber; }
  int RemainFighter() const { return static_cast<int>(remainFighters.size()); }

  float FightTime() const { return mFightTime; }
  void SwitchChargeColor(BaseCharacter& person);

  static inline bool IsTutorialBattle = false;

  /// True from the beginning of the ready sequence on, also after a knock-out.
  bool FightStarted = false;
  BattleInformation PlayerInfo;
  BattleInformation NPCInfo;
  Ref<MapInfo> currentMap;
  float GlobalDamageModifier = 1;

  // What the end-of-play event reports.
  std::array<int, 5> Battle_Combo{};
  int Battle_Shot_skill = 0;
  int Battle_Ulti_skill = 0;
  int Battle_Defend = 0;
  int Battle_Enemy_combo = 0;
  int Battle_Enemy_shot_skill = 0;
  int Battle_Enemy_Ulti_skill = 0;
  int Battle_Enemy_Defend = 0;

 private:
  Routine CRStartActionPhase();
  /// Runs `onBroken`, once.
  void GiveUp();
  /// False if the content of the fight can't be built after all.
  bool InitBattle();
  bool CreateMap();
  bool CreatePlayer();
  bool CreateNPC();
  bool CreateSide(BattleInformation& side, BattleInformation& enemy, std::string_view templatePath,
                  std::span<const int> fighterIds, Vec2 spawnPoint);
  void Init2ndTime(bool reinit);
  bool IsMirrorMatch() const;
  Routine StartFight(bool reborn);
  void StartFightCallback();
  Routine CRShowNewEnemy();
  void PlaceNewEnemy();

  /// Until the fight first opens: what gives it up, and the step of its set-up that is under way, which
  /// only a failure ends without opening it.
  Action mOnBroken;
  TaskId mSetUp;
  Maybe<Ref<CharacterIndicator>> P1Indicator;
  Maybe<Ref<CharacterIndicator>> P2Indicator;
  /// The ids that have not been in this fight yet; SURVIVAL draws its opponents from them.
  std::vector<int> remainFighters;
  /// The fighters who have appeared so far, the player's included; one that couldn't be built never did.
  int mFightersSeen = 0;
  int defeatNumber = 0;
  /// Seconds until the damage grows; negative where it never does.
  float x2DamageTimeCount = -1;
  float mFightTime = 0;
  bool IsReborned = false;
  bool mFightOver = false;
  /// From the end of each ready sequence on: the fighters can act.
  bool mFightOpen = false;
};

}  // namespace zen
