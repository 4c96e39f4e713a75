#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Service.h"

namespace zen {

/// The player's files. Every failure throws `std::system_error`, naming the file. Any thread may call.
class FileSystem {
 public:
  using Path = std::filesystem::path;

  static FileSystem& Current() { return Service<FileSystem>::Get(); }
  virtual ~FileSystem() = default;

  virtual bool Exists(const Path& file) = 0;
  /// 0 if there is no such file.
  virtual std::uintmax_t Size(const Path& file) = 0;
  virtual std::string Read(const Path& file) = 0;
  /// Replaces the contents and flushes them to the disk. A crash may leave half a file: see `Replace`.
  virtual void Write(const Path& file, std::string_view bytes) = 0;
  /// Makes the file if need be, and doesn't wait for the disk.
  virtual void Append(const Path& file, std::string_view bytes) = 0;
  /// In one step, replacing `to` if it exists.
  virtual void Rename(const Path& from, const Path& to) = 0;
  /// A missing file is no failure.
  virtual void Remove(const Path& file) = 0;
  virtual void MakeFolder(const Path& folder) = 0;
  /// The files in a folder, sorted.
  virtual std::vector<Path> List(const Path& folder) = 0;

  /// Whatever happens, the file has either all of its old contents or all of the new.
  void Replace(const Path& file, std::string_view bytes) {
    const Path temporary = Path(file).concat(".tmp");
    Write(temporary, bytes);
    Rename(temporary, file);
  }
};

}  // namespace zen
