#pragma once

#include <string>
#include <utility>

#include "engine/core/Fields.h"
#include "framework/save/ISaveData.h"
#include "framework/save/SaveGameManager.h"
#include "framework/save/SaveRepairs.h"

namespace zen::Quillon {

/// Keeps one record in the mandatory save file. A damaged value costs only itself: it is logged and
/// repaired, and a copy of the file is kept.
template <class Saved>
class SavedComponent : public ISaveData {
 public:
  explicit SavedComponent(std::string key) : mKey(std::move(key)) {}

  void RegisterSaveData() final { SaveGameManager::I()->RegisterMandatoryData(mKey, *this); }
  Data GetData() const final { return WriteValue(mData); }

  void SetData(const std::string& json) final {
    SaveRepairs repairs(mKey);
    mData = Saved{};
    if (!json.empty()) repairs.Read(json, Fields::Of(mData));
    OnLoaded(repairs);
    if (repairs.Report()) DataChanged = true;
  }

 protected:
  /// `mData` has just been read. Its values have the right types, but may be out of range.
  virtual void OnLoaded(SaveRepairs& /*repairs*/) {}

  /// The record, for changing it.
  Saved& Edit() {
    DataChanged = true;
    return mData;
  }

  Saved mData;

 private:
  std::string mKey;
};

}  // namespace zen::Quillon

namespace zen {
using Quillon::SavedComponent;
}
