#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/Singleton.h"
#include "framework/save/ISaveData.h"
#include "framework/save/SaveFile.h"

namespace zen::Quillon {

/// Knows the saved components, and writes and loads their files. SaveFile.h explains the format.
class SaveGameManager final : public Singleton<SaveGameManager> {
 public:
  static constexpr const char* MANDATORY_SAVE_NAME = "xtrldcznnwizcdkextccvgykmuf";
  static constexpr const char* OPTIONAL_SAVE_NAME = "wybyuvmotyaqnhpgidwbvcyfq";

  /// The component has to last as long as saves are made. A second one of that name replaces the first.
  void RegisterMandatoryData(std::string name, ISaveData& data) {
    mMandatory.Register(std::move(name), data);
  }
  void RegisterOptionalData(std::string name, ISaveData& data) { mOptional.Register(std::move(name), data); }

  /// Writes each chosen file in which something has changed. After a failure, the next save tries again.
  void Save(bool mandatory, bool optional, bool hasBackup);
  /// With `notification`, every component then hears that all data is loaded.
  void Load(bool mandatory, bool optional, bool notification);
  /// For a component that has found damage in its record.
  void KeepCopyOfFileWith(std::string_view name);

  bool SaveToFile(const std::string& fileName, std::string data, bool hasBackup);
  /// Falls back on the backup. Leaves `data` alone if there is neither.
  bool LoadFromFile(const std::string& fileName, std::string& data);
  /// Deletes the backup too.
  bool DeleteSave(const std::string& fileName);
  /// Deletes both saves and forgets all components.
  void DeleteAll();

  static void SimpleEncrypt(std::string& data) { SaveFile::Scramble(data); }
  static std::string StringToEncryptBase64(std::string data);
  /// Logs a failure and gives the empty text.
  static std::string EncryptBase64ToString(std::string_view data);

 private:
  /// The components of one file, in the order in which they registered.
  class SaveGameDictionary {
   public:
    explicit SaveGameDictionary(std::string fileName) : mFile(std::move(fileName)) {}

    void Register(std::string name, ISaveData& data);
    void Save(bool hasBackup);
    void Load();
    void NotifyLoaded() const;
    void KeepCopyIfItHas(std::string_view name);

   private:
    SaveFile mFile;
    std::vector<std::string> mKeys;
    std::vector<ISaveData*> mComponents;
  };

  SaveGameDictionary mMandatory{MANDATORY_SAVE_NAME};
  SaveGameDictionary mOptional{OPTIONAL_SAVE_NAME};
};

}  // namespace zen::Quillon

namespace zen {
using Quillon::SaveGameManager;
}
