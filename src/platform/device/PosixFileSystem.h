/*
 * Reads, writes and arranges files on the local disk, reporting failures as exceptions; it is open
 * to subclasses that add steps of their own, as the first-launch one does.
 */
#pragma once

#include "engine/device/FileSystem.h"

namespace zen {

class PosixFileSystem : public FileSystem {
 public:
  bool Exists(const Path& file) override;
  std::uintmax_t Size(const Path& file) override;
  std::string Read(const Path& file) override;
  void Write(const Path& file, std::string_view bytes) override;
  void Append(const Path& file, std::string_view bytes) override;
  void Rename(const Path& from, const Path& to) override;
  void Remove(const Path& file) override;
  void MakeFolder(const Path& folder) override;
  std::vector<Path> List(const Path& folder) override;
};

}  // namespace zen
