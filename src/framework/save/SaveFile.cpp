/*
 * Reads and writes one scrambled save file, with a backup to fall back on and a place for damaged
 * files. Load picks the file, then checks it record by record against the expected keys. Damage
 * found on the way is queued in mToCopy or mToSetAside, and Rescue works the queues off.
 * WriteBytes runs Rescue first and gives up if it fails, so a damaged file isn't overwritten
 * before it has been kept.
 */
#include "framework/save/SaveFile.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Fields.h"
#include "engine/device/FileSystem.h"
#include "framework/Utility.h"

namespace zen::Quillon {
namespace {

std::string Scrambled(std::string bytes) {
  SaveFile::Scramble(bytes);
  return bytes;
}

// Key and record share an index in two parallel lists, which is why Decode rejects lists of
// different lengths.
std::string Encode(const LoadGameDictionary& records) {
  std::vector<std::string> keys;
  std::vector<std::string> values;
  for (const auto& [key, value] : records) {
    keys.push_back(key);
    values.push_back(value);
  }
  Data file;
  file.Set("_keys", WriteValue(keys));
  file.Set("_values", WriteValue(values));
  return file.ToJson();
}

LoadGameDictionary Decode(const std::string& text) {
  std::string error;
  const std::optional<Data> file = Data::ParseJson(text, "its text", error);
  if (!file) throw std::runtime_error(error);
  const Data* const keys = file->Find("_keys");
  const Data* const values = file->Find("_values");
  if (!keys || !values || !keys->IsList() || !values->IsList() ||
      keys->items.size() != values->items.size()) {
    throw std::runtime_error("it doesn't hold as many keys as values");
  }
  LoadGameDictionary records;
  for (std::size_t i = 0; i < keys->items.size(); ++i) {
    const Data& value = values->items[i];
    // A record stored as nested JSON rather than as a string is turned back into text, so callers
    // see one form.
    records.emplace_back(keys->items[i].text, value.kind == Data::Kind::Text ? value.text : value.ToJson());
  }
  return records;
}

const std::string* FindRecord(const LoadGameDictionary& records, const std::string& key) {
  const auto record = std::ranges::find(records, key, &LoadGameDictionary::value_type::first);
  return record == records.end() ? nullptr : &record->second;
}

bool IsJsonObject(const std::string& text) {
  std::string ignored;
  const std::optional<Data> data = Data::ParseJson(text, {}, ignored);
  return data && data->IsMap();
}

/// The first name of the form FILE.damaged-N that is free, or that holds these very bytes already.
std::filesystem::path KeepingPlace(const std::filesystem::path& file, const std::string* bytes = nullptr) {
  FileSystem& files = FileSystem::Current();
  for (int number = 1;; ++number) {
    std::filesystem::path place = fmt::format("{}.damaged-{}", file.string(), number);
    if (!files.Exists(place)) return place;
    try {
      // Reusing a copy with the same bytes keeps repeated loads of one damaged file from piling up
      // copies.
      if (bytes && files.Read(place) == *bytes) return place;
    } catch (const std::system_error&) {
      continue;  // it was set aside for being unreadable
    }
  }
}

}  // namespace

std::vector<std::string> SaveFile::Load(const std::vector<std::string>& keys) {
  Contents latest = ReadOrSetAside(File());
  // False means that the backup itself is about to serve as the source, so there is nothing
  // further to take single records from.
  const bool hasSpare = latest.bytes.has_value();
  if (!hasSpare) latest = ReadOrSetAside(Backup());
  mLoaded = std::move(latest.bytes);
  const LoadGameDictionary& records = latest.records;

  // A key that nobody knows is from another version, or is a known one with a letter damaged.
  const bool hasStrayKey = std::ranges::any_of(
      records, [&](const auto& record) { return std::ranges::count(keys, record.first) == 0; });
  if (hasStrayKey) KeepCopy();

  std::optional<LoadGameDictionary> spare;
  std::vector<std::string> texts;
  for (const std::string& key : keys) {
    const std::string* text = FindRecord(records, key);
    // An empty record is valid and means that nothing is stored. A missing one counts as lost only
    // beside a stray key, which may be its damaged name: with "scorf" in the file and "score"
    // absent, "score" is looked up in the backup.
    const bool isLost = text ? !text->empty() && !IsJsonObject(*text) : hasStrayKey;
    if (isLost) KeepCopy();
    if (isLost && hasSpare) {
      // The backup is read at most once, for the first lost record. If it has no usable record
      // either, the damaged text is handed on as it is.
      if (!spare) spare = ReadOrSetAside(Backup()).records;
      if (const std::string* older = FindRecord(*spare, key); older && IsJsonObject(*older)) {
        Log::Error("The saved record {} is damaged, so it is taken from the backup", key);
        text = older;
      }
    }
    texts.push_back(text ? *text : "");
  }
  return texts;
}

void SaveFile::KeepCopy() {
  if (!mLoaded) return;
  // Taking the bytes out makes further calls for the same load do nothing, so many damaged records
  // lead to one copy.
  mToCopy = std::exchange(mLoaded, std::nullopt);
  TryRescue();
}

bool SaveFile::Save(const LoadGameDictionary& records, bool hasBackup) {
  return WriteBytes(Encode(records), hasBackup);
}

std::optional<std::string> SaveFile::ReadBytes() const {
  std::optional<std::string> bytes;
  Log::Guard("Reading the save", [&] {
    FileSystem& files = FileSystem::Current();
    // The backup is chosen only when the file is missing; a file that exists but fails to read
    // gives no bytes.
    const Path file = files.Exists(File()) ? File() : Backup();
    if (files.Exists(file)) bytes = Scrambled(files.Read(file));
  });
  return bytes;
}

bool SaveFile::WriteBytes(std::string bytes, bool hasBackup) {
  return Log::Guard("Saving the game", [&] {
    Rescue();
    FileSystem& files = FileSystem::Current();
    const Path temporary = File().concat(".tmp");
    // Written in full under another name first, so an interruption here leaves the latest save
    // untouched.
    files.Write(temporary, Scrambled(std::move(bytes)));
    // Between the two renames there is no latest save, and a load falls back on the backup.
    if (hasBackup && files.Exists(File())) files.Rename(File(), Backup());
    files.Rename(temporary, File());
  });
}

bool SaveFile::Delete() {
  return Log::Guard("Deleting the save", [this] {
    // Both have to go, since a backup left alone would be loaded in place of the missing file.
    FileSystem::Current().Remove(File());
    FileSystem::Current().Remove(Backup());
  });
}

// XORs each byte with the identifier, repeated: with one of 4 characters, byte 5 meets character
// 1. An empty one is refused first, as the remainder by zero is undefined.
void SaveFile::Scramble(std::string& bytes) {
  const std::string& key = Utility::GetUDID();
  if (key.empty()) throw std::logic_error("the device has no identifier");
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(bytes[i] ^ key[i % key.size()]);
}

SaveFile::Path SaveFile::File() const { return Utility::GetSavePath() + mName; }

SaveFile::Path SaveFile::Backup() const { return Utility::GetSavePath() + "_" + mName; }

SaveFile::Contents SaveFile::ReadOrSetAside(const Path& file) {
  try {
    if (!FileSystem::Current().Exists(file)) return {};
    const std::string bytes = FileSystem::Current().Read(file);
    LoadGameDictionary records = Decode(Scrambled(bytes));
    // These bytes are still scrambled, exactly as on the disk, so that a kept copy matches the
    // file.
    return {bytes, std::move(records)};
  } catch (const std::exception& failure) {
    Log::Error("The save file {} can't be loaded: {}", file.string(), failure.what());
    mToSetAside.push_back(file);
    TryRescue();
    return {};
  }
}

// For loading, which goes on even if the rescue fails; what is still queued is tried again by the
// next rescue.
void SaveFile::TryRescue() {
  Log::Guard("Keeping the damaged save", [this] { Rescue(); });
}

void SaveFile::Rescue() {
  FileSystem& files = FileSystem::Current();
  if (mToCopy) {
    const Path place = KeepingPlace(File(), &*mToCopy);
    files.Replace(place, *mToCopy);
    Log::Warning("The save as it was loaded is kept as {}", place.string());
    mToCopy.reset();
  }
  // An entry leaves the queue only after its rename has worked or its file turned out to be gone,
  // so a failure keeps it for the next try.
  for (; !mToSetAside.empty(); mToSetAside.pop_back()) {
    const Path& file = mToSetAside.back();
    if (!files.Exists(file)) continue;
    const Path place = KeepingPlace(file);
    // Moving the file away also protects the backup, because the next save then finds no latest
    // file to rename over it.
    files.Rename(file, place);
    Log::Warning("The unreadable save is kept as {}", place.string());
  }
}

}  // namespace zen::Quillon
