#pragma once

// A save file is the JSON text {"_keys":[KEY,...],"_values":[RECORD,...]}, in which each record is itself a
// JSON text, held as a string. Its bytes are XOR-ed with the device's identifier, repeated. In the data
// folder:
//
//   NAME              the latest save
//   _NAME             the backup: the save before the latest autosave
//   NAME.tmp          a save being written
//   NAME.damaged-N    a file that could not be loaded as it stood, kept for the player

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zen::Quillon {

/// Each component's key with its record, in the order of the file.
using LoadGameDictionary = std::vector<std::pair<std::string, std::string>>;

/// One save file and its backup. No operation throws, and none loses what was stored.
class SaveFile {
 public:
  explicit SaveFile(std::string name) : mName(std::move(name)) {}

  /// The record of each key, or the empty text. The backup stands in for a file that is missing or
  /// unreadable, and for a single record that is.
  std::vector<std::string> Load(const std::vector<std::string>& keys);
  /// Keeps the loaded file, as it was, under a new name.
  void KeepCopy();
  /// Whenever this is interrupted, either the old save or the new one can be loaded.
  bool Save(const LoadGameDictionary& records, bool hasBackup);

  /// The plain bytes of the file, or else of the backup.
  std::optional<std::string> ReadBytes() const;
  bool WriteBytes(std::string bytes, bool hasBackup);
  bool Delete();

  /// Its own inverse.
  static void Scramble(std::string& bytes);

 private:
  using Path = std::filesystem::path;

  struct Contents {
    std::optional<std::string> bytes;  // none if the file is missing or unreadable
    LoadGameDictionary records;
  };

  Path File() const;
  Path Backup() const;
  Contents ReadOrSetAside(const Path& file);
  void TryRescue();
  void Rescue();

  std::string mName;
  /// The loaded file's bytes, until a copy of them is asked for.
  std::optional<std::string> mLoaded;
  // Still to be put out of harm's way; no save is written before that has worked.
  std::optional<std::string> mToCopy;
  std::vector<Path> mToSetAside;
};

}  // namespace zen::Quillon
