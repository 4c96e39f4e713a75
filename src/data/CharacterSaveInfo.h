/*
 * Stores a fighter's id, level and pieces as one row of the saved profile. Describe names the
 * saved fields, and Repair brings a loaded level back into range.
 */
#pragma once

#include <algorithm>

#include "data/CharacterUpgradeInfo.h"
#include "engine/core/Fields.h"
#include "framework/Utility.h"
#include "framework/save/SaveRepairs.h"

namespace zen {

/// What the profile holds about one fighter.
class CharacterSaveInfo {
 public:
  CharacterSaveInfo() = default;
  CharacterSaveInfo(int id, int level, int piece) : _Id(id), _CurrentLevel(level), _CurrentPiece(piece) {}

  void Describe(Fields& fields) {
    fields("_Id", _Id)("_CurrentLevel", _CurrentLevel)("_CurrentPiece", _CurrentPiece);
  }
  // A level of 45 becomes 30, and -2 becomes 0, which is a locked fighter.
  void Repair(SaveRepairs& repairs) {
    repairs.Clamp("_CurrentLevel", _CurrentLevel, 0, CharacterUpgradeInfo::MaxLevel);
  }

  int Id() const { return _Id; }
  /// 0 while the fighter is locked.
  int CurrentLevel() const { return _CurrentLevel; }
  int CurrentPiece() const { return _CurrentPiece; }

  // Also the way to unlock: the first call takes 0 to 1. At MaxLevel it changes nothing.
  void LevelUp() { _CurrentLevel = std::min(_CurrentLevel + 1, CharacterUpgradeInfo::MaxLevel); }
  void AddPiece(int amount) { Utility::AddSaturating(_CurrentPiece, amount); }
  void UsePiece(int amount) { AddPiece(-amount); }

 private:
  int _Id = -1;
  int _CurrentLevel = 0;
  int _CurrentPiece = 0;
};

}  // namespace zen
