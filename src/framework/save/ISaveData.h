#pragma once

#include <string>

#include "engine/core/Data.h"

namespace zen::Quillon {

/// A part of the game that keeps a record in the save file. `SavedComponent` implements the usual case.
class ISaveData {
 public:
  virtual ~ISaveData() = default;

  virtual Data GetData() const = 0;
  /// Replaces the state from stored JSON. The empty text means that nothing is stored.
  virtual void SetData(const std::string& json) = 0;
  /// Every component has had its `SetData`.
  virtual void OnAllDataLoaded() {}
  virtual void RegisterSaveData() = 0;

  /// Set on every change; cleared once the change is safely on the disk.
  bool DataChanged = false;
};

}  // namespace zen::Quillon

namespace zen {
using Quillon::ISaveData;
}
