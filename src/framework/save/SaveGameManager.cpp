/*
 * Routes saving and loading to two files, each with its own dictionary of registered components. A
 * dictionary keeps keys and components in parallel lists, so index i means the same record in both
 * and in the texts that SaveFile returns. Components have to register before Load, or their
 * records count as stray keys.
 */
#include "framework/save/SaveGameManager.h"

#include <algorithm>

#include "framework/util/Encoding.h"

namespace zen::Quillon {

void SaveGameManager::Save(bool mandatory, bool optional, bool hasBackup) {
  if (mandatory) mMandatory.Save(hasBackup);
  if (optional) mOptional.Save(hasBackup);
}

void SaveGameManager::Load(bool mandatory, bool optional, bool notification) {
  if (mandatory) mMandatory.Load();
  if (optional) mOptional.Load();
  if (!notification) return;
  // Both files are notified after all loading, so a component may use data from the other file.
  mMandatory.NotifyLoaded();
  mOptional.NotifyLoaded();
}

void SaveGameManager::KeepCopyOfFileWith(std::string_view name) {
  mMandatory.KeepCopyIfItHas(name);
  mOptional.KeepCopyIfItHas(name);
}

bool SaveGameManager::SaveToFile(const std::string& fileName, std::string data, bool hasBackup) {
  return SaveFile(fileName).WriteBytes(std::move(data), hasBackup);
}

bool SaveGameManager::LoadFromFile(const std::string& fileName, std::string& data) {
  const std::optional<std::string> bytes = SaveFile(fileName).ReadBytes();
  if (bytes) data = *bytes;
  return bytes.has_value();
}

bool SaveGameManager::DeleteSave(const std::string& fileName) { return SaveFile(fileName).Delete(); }

// The registrations go too, so components have to register again before anything more is saved or
// loaded.
void SaveGameManager::DeleteAll() {
  DeleteSave(MANDATORY_SAVE_NAME);
  DeleteSave(OPTIONAL_SAVE_NAME);
  *this = {};
}

std::string SaveGameManager::StringToEncryptBase64(std::string data) {
  SimpleEncrypt(data);
  return Encoding::ToBase64(data);
}

std::string SaveGameManager::EncryptBase64ToString(std::string_view data) {
  std::string text;
  const bool decoded = Log::Guard("Decrypting a text", [&] {
    text = Encoding::FromBase64(data);
    SimpleEncrypt(text);
  });
  // The text may be decoded but still scrambled when the second step fails, so it is dropped.
  return decoded ? text : "";
}

void SaveGameManager::SaveGameDictionary::Register(std::string name, ISaveData& data) {
  if (const auto known = std::ranges::find(mKeys, name); known != mKeys.end()) {
    // The new component takes over the old index, which keeps the lists parallel.
    mComponents[known - mKeys.begin()] = &data;
    return;
  }
  mKeys.push_back(std::move(name));
  mComponents.push_back(&data);
}

void SaveGameManager::SaveGameDictionary::Save(bool hasBackup) {
  // One change is enough to write every record, since the file is replaced as a whole.
  if (std::ranges::none_of(mComponents, &ISaveData::DataChanged)) return;
  LoadGameDictionary records;
  for (std::size_t i = 0; i < mKeys.size(); ++i)
    records.emplace_back(mKeys[i], mComponents[i]->GetData().ToJson());
  // After a failed write the flags stay set, so the next save tries again.
  if (!mFile.Save(records, hasBackup)) return;
  for (ISaveData* component : mComponents) component->DataChanged = false;
}

void SaveGameManager::SaveGameDictionary::Load() {
  const std::vector<std::string> texts = mFile.Load(mKeys);
  for (std::size_t i = 0; i < texts.size(); ++i) {
    const bool loaded =
        Log::Guard("Loading the saved record " + mKeys[i], [&] { mComponents[i]->SetData(texts[i]); });
    // One failing record doesn't stop the others, but the file is kept because the next save would
    // overwrite it.
    if (!loaded) mFile.KeepCopy();
  }
}

void SaveGameManager::SaveGameDictionary::NotifyLoaded() const {
  for (std::size_t i = 0; i < mKeys.size(); ++i) {
    Log::Guard("Starting from the saved record " + mKeys[i], [&] { mComponents[i]->OnAllDataLoaded(); });
  }
}

void SaveGameManager::SaveGameDictionary::KeepCopyIfItHas(std::string_view name) {
  if (std::ranges::find(mKeys, name) != mKeys.end()) mFile.KeepCopy();
}

}  // namespace zen::Quillon
