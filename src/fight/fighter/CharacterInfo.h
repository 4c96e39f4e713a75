#pragma once

#include <array>
#include <string>
#include <vector>

#include "data/GameConfig.h"
#include "engine/core/Color.h"
#include "fight/fighter/HitData.h"
#include "fight/fighter/StateData.h"

namespace zen {

enum class combo { combo1, combo2, combo3, combo4, combo5 };
enum class chargeColor { yellow, green, pink, blue, orange, purple, red };
enum class blackScreenFxType { tilt, vertical, focus, horizontal };

/// A fighter at one power level, read from assets/CharacterInfo/ and shared by all who are built from it.
struct CharacterInfo {
  static constexpr int kComboSteps = GameConfig::MAX_ATK_COMBO;
  template <class T>
  using PerComboStep = std::array<T, kComboSteps>;

  void Describe(Fields& fields);

  int Index = 0;
  std::string characterName;
  std::string fighterName;
  bool isFemale = false;
  bool hasShortWeapon = false;
  bool hasPoleArmWeapon = false;
  /// The least reach of each step; the first also serves every other melee attack.
  PerComboStep<float> hitRange{};
  /// The resource path of the rig.
  std::string animatorController;
  std::string skinConfigs;
  std::string normalSkillAnim;
  int maxHP = 0;
  int def = 0;
  float maxKI = 0;
  combo mCombo = combo::combo1;
  Vec2 moveSpd{};
  Color kiColor;
  Color kiColor2;
  Color ghostColor;
  chargeColor colorOfCharge = chargeColor::yellow;
  blackScreenFxType ultFxType = blackScreenFxType::tilt;
  NormalMoveData normalMoveData;
  UltimateMoveData ultimateMoveData;
  SuperMoveData superMoveData;
  ChargeEnergyData chargeEnergyData;
  PerComboStep<AtkStateData> atkData;
  CounterStateData counterStateData;
  TeleportStateData teleportStateData;
  DashStateData dashStateData;
  std::vector<HitData> hitDataList;
  std::vector<SoundData> soundData;
  /// Only shown in the menus.
  int TotalDamage = 0;
  PerComboStep<std::string> ComboAtkAnim;
};

}  // namespace zen
