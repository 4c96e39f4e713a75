/*
 * Implements the file operations with POSIX calls where bytes and flushing matter, and with
 * std::filesystem elsewhere. Reads and writes go through a short-lived OpenFile, which closes its
 * descriptor on every way out and turns a failed call into a std::system_error naming the action
 * and the path. Write and Rename flush to the disk before they return, while Append doesn't.
 */
#include "platform/device/PosixFileSystem.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <system_error>

#include <fmt/core.h>

namespace zen {
namespace {

class OpenFile {
 public:
  // Uses mPath to open the file, so mPath must stay declared before mDescriptor. If this throws,
  // the destructor doesn't run and no invalid descriptor is closed.
  OpenFile(std::filesystem::path path, int flags)
      : mPath(std::move(path)), mDescriptor(open(mPath.c_str(), flags | O_CLOEXEC, 0644)) {
    if (mDescriptor < 0) Fail("open");
  }
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  ~OpenFile() { close(mDescriptor); }

  std::string ReadAll() const {
    std::string bytes;
    std::array<char, 16384> block{};
    // A count of 0 is the end of the file. An interrupted call gives -1 with EINTR, passes both
    // tests and is simply repeated.
    while (const ssize_t count = read(mDescriptor, block.data(), block.size())) {
      if (count < 0 && errno != EINTR) Fail("read");
      if (count > 0) bytes.append(block.data(), static_cast<std::size_t>(count));
    }
    return bytes;
  }

  void WriteAll(std::string_view bytes) const {
    // One call may take only part: if 4 of 10 bytes are written, the next round offers the other
    // 6.
    while (!bytes.empty()) {
      const ssize_t count = write(mDescriptor, bytes.data(), bytes.size());
      if (count < 0 && errno != EINTR) Fail("write");
      if (count > 0) bytes.remove_prefix(static_cast<std::size_t>(count));
    }
  }

  void Flush() const {
    // EINVAL: this kind of file has nothing to flush.
    if (fsync(mDescriptor) != 0 && errno != EINVAL) Fail("flush");
  }

 private:
  [[noreturn]] void Fail(std::string_view action) const {
    // Saved first, since building the message could change errno.
    const int code = errno;
    throw std::system_error(code, std::generic_category(),
                            fmt::format("can't {} {}", action, mPath.string()));
  }

  std::filesystem::path mPath;
  int mDescriptor;
};

}  // namespace

bool PosixFileSystem::Exists(const Path& file) { return std::filesystem::exists(file); }

// A missing file has size 0 and is no error.
std::uintmax_t PosixFileSystem::Size(const Path& file) {
  return Exists(file) ? std::filesystem::file_size(file) : 0;
}

std::string PosixFileSystem::Read(const Path& file) { return OpenFile(file, O_RDONLY).ReadAll(); }

void PosixFileSystem::Write(const Path& file, std::string_view bytes) {
  const OpenFile output(file, O_WRONLY | O_CREAT | O_TRUNC);
  output.WriteAll(bytes);
  output.Flush();
}

void PosixFileSystem::Append(const Path& file, std::string_view bytes) {
  OpenFile(file, O_WRONLY | O_CREAT | O_APPEND).WriteAll(bytes);
}

// An existing target is replaced. The path is made absolute because a bare file name has an empty
// parent, which couldn't be opened.
void PosixFileSystem::Rename(const Path& from, const Path& to) {
  std::filesystem::rename(from, to);
  // The new name only survives a power cut once its folder is on the disk too.
  OpenFile(std::filesystem::absolute(to).parent_path(), O_RDONLY | O_DIRECTORY).Flush();
}

// Removing a file that isn't there is no error.
void PosixFileSystem::Remove(const Path& file) { std::filesystem::remove(file); }

void PosixFileSystem::MakeFolder(const Path& folder) { std::filesystem::create_directories(folder); }

std::vector<FileSystem::Path> PosixFileSystem::List(const Path& folder) {
  // Takes regular files of this folder only, not of those below it. They are sorted because the
  // iterator promises no order.
  std::vector<Path> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.is_regular_file()) files.push_back(entry.path());
  }
  std::ranges::sort(files);
  return files;
}

}  // namespace zen
