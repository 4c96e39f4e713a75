/*
 * Sets up what the game needs from the machine: files, log, identifier, network, video, sound and
 * device. The constructor works in a fixed order, as each step leans on earlier ones: the file
 * system makes the data folder, which then holds the log and the identifier. On a first launch the
 * file system is exchanged for one that stores the identifier ahead of any Write. The destructor
 * withdraws the services and puts the former log listener back.
 */
#include "platform/device/DeviceServices.h"

#include <malloc.h>

#include <cstdlib>
#include <fstream>
#include <mutex>
#include <random>

#include "platform/audio/OpenAlDevice.h"
#include "platform/device/DesktopDevice.h"
#include "platform/device/HeadlessDevice.h"
#include "platform/device/PosixFileSystem.h"
#include "platform/net/CurlHttpClient.h"
#include "platform/video/ModuleVideoDecoder.h"

namespace zen {
namespace {

namespace fs = std::filesystem;

constexpr std::streamoff kMaxLogBytes = 1 << 20;

/// Left to itself, the allocator learns to keep large blocks, and the heap never recovers from a screen's art
/// or from synthesising a theme.
void ReturnLargeBlocksToTheSystem() {
  // Blocks of 262144 bytes or more get a mapping of their own, which goes back to the system when
  // freed. Setting the threshold also stops glibc from adjusting it.
  constexpr int kLargeBlock = 256 * 1024;
  mallopt(M_MMAP_THRESHOLD, kLargeBlock);
  mallopt(M_ARENA_MAX, 1);  // or each worker thread would keep a heap of its own
}

fs::path UserFolder() {
  // An empty variable counts as unset. Without HOME as well, the folder is made below the working
  // directory.
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return fs::path(data) / "zentrova";
  const char* const home = std::getenv("HOME");
  return fs::path(home ? home : ".") / ".local/share/zentrova";
}

std::string RandomIdentifier() {
  // Four 32-bit numbers, each padded to 8 digits, make 32 hex digits: 31 is written as 0000001f.
  std::random_device random;
  return fmt::format("{:08x}{:08x}{:08x}{:08x}", random(), random(), random(), random());
}

/// The save file can't be read without the identifier, so an unreadable one is never written over.
std::string KeptIdentifier(const fs::path& file, bool& unsaved) {
  FileSystem& files = FileSystem::Current();
  std::string identifier;
  const bool read = Log::Guard("Reading the device identifier", [&] {
    if (files.Exists(file)) identifier = files.Read(file);
  });
  // Drops the line end that KeepIdentifier adds. For a blank text the search gives npos, and npos
  // + 1 is 0, so all of it goes.
  identifier.erase(identifier.find_last_not_of(" \r\n") + 1);
  // A missing or blank file asks for the new identifier to be stored. After a failed read the
  // random one serves this run only.
  unsaved = read && identifier.empty();
  return identifier.empty() ? RandomIdentifier() : identifier;
}

/// Holds back every write until the new identifier is on the disk. Otherwise a disk that is full at the first
/// launch and has room later would get a save file that no later launch can read.
class FirstLaunchFileSystem final : public PosixFileSystem {
 public:
  FirstLaunchFileSystem(Path file, std::string identifier)
      : mFile(std::move(file)), mIdentifier(std::move(identifier)) {}

  void KeepIdentifier() {
    // Write may be called from several threads, but the identifier must be stored once. An empty
    // mIdentifier means that is done; it is cleared last, so if a step throws, the next Write
    // tries again.
    const std::scoped_lock lock(mMutex);
    if (mIdentifier.empty()) return;
    MakeFolder(mFile.parent_path());
    // A separate plain file system does this, so that nothing it writes comes back through the
    // override below and waits for the mutex held here.
    PosixFileSystem().Replace(mFile, mIdentifier + '\n');
    mIdentifier.clear();
  }

  void Write(const Path& file, std::string_view bytes) override {
    // If this throws, the caller's file hasn't been touched.
    KeepIdentifier();
    PosixFileSystem::Write(file, bytes);
  }

 private:
  std::mutex mMutex;
  Path mFile;
  std::string mIdentifier;
};

std::string DeviceIdentifier(const fs::path& file) {
  bool unsaved = false;
  std::string identifier = KeptIdentifier(file, unsaved);
  if (unsaved) {
    auto files = std::make_unique<FirstLaunchFileSystem>(file, identifier);
    // A failure here doesn't end the launch: the new file system is installed either way and tries
    // again at the next Write.
    Log::Guard("Keeping the device identifier", [&files] { files->KeepIdentifier(); });
    Service<FileSystem>::Provide(std::move(files));
  }
  return identifier;
}

}  // namespace

fs::path MakeTemporaryFolder() {
  // mkdtemp replaces the X's in place, so afterwards the pattern is the real path.
  std::string pattern = fs::temp_directory_path() / "zentrova-XXXXXX";
  if (!mkdtemp(pattern.data()))
    throw std::system_error(errno, std::generic_category(), "can't make " + pattern);
  return pattern;
}

const char* AppVersion() { return ZENTROVA_VERSION; }

DeviceServices::DeviceServices(DeviceOptions options) {
  ReturnLargeBlocksToTheSystem();
  DeviceInfo info{.appName = "Zentrova", .appIdentifier = "com.quillon.zentrova", .appVersion = AppVersion()};
  info.dataFolder = std::move(options.dataFolder);
  // A folder given in the options comes first, then a temporary one when headless, then the
  // user's. Only the temporary one is remembered, so the destructor never deletes a folder it was
  // given.
  if (info.dataFolder.empty() && options.headless) info.dataFolder = mTemporaryFolder = MakeTemporaryFolder();
  if (info.dataFolder.empty()) info.dataFolder = UserFolder();

  Service<VideoDecoder>::Provide(std::make_unique<ModuleVideoDecoder>());
  Service<HttpClient>::Provide(std::make_unique<CurlHttpClient>());
  // Must be in place before FileSystem::Current() is used, just below and in DeviceIdentifier.
  Service<FileSystem>::Provide(std::make_unique<PosixFileSystem>());
  Log::Guard("Making the data folder", [&info] { FileSystem::Current().MakeFolder(info.dataFolder); });
  StartLogFile(info.dataFolder / "zentrova.log");
  // An identifier from the options is used as it is, and the file is neither read nor written.
  info.uniqueIdentifier =
      options.deviceId.empty() ? DeviceIdentifier(info.dataFolder / "device-id") : options.deviceId;

  if (options.headless) {
    info.model = info.operatingSystem = "headless";
    info.language = "en";
    if (options.mixSound) Service<AudioDevice>::Provide(OpenAlDevice::OpenLoopback());
    Service<Device>::Provide(std::make_unique<HeadlessDevice>(std::move(info)));
  } else {
    Service<AudioDevice>::Provide(OpenAlDevice::Open());
    Service<Device>::Provide(std::make_unique<DesktopDevice>(std::move(info)));
  }
}

DeviceServices::~DeviceServices() {
  Service<AudioDevice>::Provide(nullptr);
  Service<Device>::Provide(nullptr);
  Service<HttpClient>::Provide(nullptr);
  Service<VideoDecoder>::Provide(nullptr);
  Service<FileSystem>::Provide(nullptr);
  // The listener captures this object, so it must be replaced before the object is gone. It goes
  // after the services, so what they log while closing is still recorded.
  Log::SetListener(std::move(mPreviousListener));
  std::error_code ignored;
  if (!mTemporaryFolder.empty()) fs::remove_all(mTemporaryFolder, ignored);
}

void DeviceServices::StartLogFile(const fs::path& file) {
  // Opening the stream empties the log of the previous run. Each line is flushed, so a crash
  // doesn't lose it. The size is checked before a line, so the one that crosses 1048576 bytes is
  // still written whole; later ones go only to the former listener.
  mPreviousListener = Log::SetListener(
      [this, stream = std::make_shared<std::ofstream>(file)](Log::Level level, std::string_view line) {
        if (stream->tellp() < kMaxLogBytes) *stream << line << std::flush;
        if (mPreviousListener) mPreviousListener(level, line);
      });
}

}  // namespace zen
