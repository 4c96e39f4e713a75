#pragma once

#include "data/GameEnums.h"
#include "engine/core/Fields.h"

namespace zen {

struct RewardData {
  RewardType _Type = RewardType::ZENIE;
  /// The fighter's id, or half of what a currency reward pays.
  int _Amount = 0;

  /// Stands for a reward that was left out, as one that can't be given is: it pays and shows nothing.
  static constexpr RewardData Nothing() { return {RewardType::CUSTOM, 0}; }

  void Describe(Fields& fields) { fields("_Type", _Type)("_Amount", _Amount); }

  bool IsCurrency() const { return _Type == RewardType::ZENIE || _Type == RewardType::DIAMOND; }
  bool IsFighter() const { return _Type == RewardType::CHARACTER; }
  bool IsNothing() const { return *this == Nothing(); }

  /// What the player gets.
  int CurrentAmount() const { return IsCurrency() ? 2 * _Amount : _Amount; }
  int OriginAmount() const { return _Amount; }
  /// Both of these set the stored amount.
  void SetCurrentAmount(int amount) { _Amount = amount; }
  void SetOriginAmount(int amount) { _Amount = amount; }

  RewardData DuplicateData() const { return *this; }
  bool operator==(const RewardData&) const = default;
};

}  // namespace zen
