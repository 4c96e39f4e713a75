/*
 * Saves and loads two small wallets through the shared SaveGameManager and compares the files on
 * disk with those of a separate codec. A file system that gives out after a set number of changes,
 * and a child process killed while saving, stand in for crashes. Launch imitates a restart: it
 * resets the manager, registers the wallets anew and loads what the disk holds. The tests go
 * through the main file, the backup and the damaged copies put aside, and ask which coins survive.
 */
#include "framework/save/SaveGameManager.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "framework/save/SavedComponent.h"
#include "platform/device/DeviceServices.h"
#include "platform/device/PosixFileSystem.h"
#include "support/Process.h"
#include "support/SaveCodec.h"
#include "support/WorldTest.h"

namespace zen {
namespace {

namespace fs = std::filesystem;
using SaveCodec::Encode;
using SaveCodec::ReadFile;
using SaveCodec::WriteFile;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::UnorderedElementsAre;

struct Purse {
  int coins = 0;
  std::string note;

  void Describe(Fields& fields) { fields("coins", coins)("note", note); }
};

// The using lines make Edit and mData public here, so that tests can change and read the data
// directly.
struct Wallet : SavedComponent<Purse> {
  using SavedComponent::Edit;
  using SavedComponent::mData;
  using SavedComponent::SavedComponent;

  // Runs on loaded data, so a negative count from a file is raised to 0 and reported.
  void OnLoaded(SaveRepairs& repairs) override { repairs.ClampCount("coins", mData.coins); }
};

/// Carries out only so many changes. The one that it stops at, if a write, is left half done.
struct DyingDisk : PosixFileSystem {
  // With no changes left, half of the bytes reach the file before Spend throws, as in a write cut
  // short. Rename and Remove spend first, so they happen whole or not at all.
  void Write(const Path& file, std::string_view bytes) override {
    if (changesLeft == 0) PosixFileSystem::Write(file, bytes.substr(0, bytes.size() / 2));
    Spend();
    PosixFileSystem::Write(file, bytes);
  }
  void Rename(const Path& from, const Path& to) override {
    Spend();
    PosixFileSystem::Rename(from, to);
  }
  void Remove(const Path& file) override {
    Spend();
    PosixFileSystem::Remove(file);
  }
  // Counts on below zero, so a negative value afterwards tells that at least one change was
  // refused. With 1 left, the first change passes and the second throws.
  void Spend() {
    if (changesLeft-- <= 0) throw std::system_error(std::make_error_code(std::errc::no_space_on_device));
  }

  static constexpr int kHealthy = 1'000'000;
  int changesLeft = kHealthy;
};

class SaveGameManagerTest : public testing::Test {
 protected:
  SaveGameManagerTest() {
    // The service takes ownership of the disk, and the raw pointer stays just to set its limit.
    // This must come before Launch, which already reads files.
    Service<FileSystem>::Provide(std::unique_ptr<FileSystem>(disk));
    Launch();
  }
  // The manager is shared and outlives the fixture, but the registered wallets don't, so it is
  // reset before they go.
  ~SaveGameManagerTest() override { saves = {}; }

  /// Forgets all that isn't on the disk, and loads that.
  void Launch() {
    saves = {};
    // The order of registration is the order of records in the file: "b" before "a", as FileWith
    // writes them.
    for (Wallet* wallet : {&first, &second}) {
      wallet->DataChanged = false;
      wallet->RegisterSaveData();
    }
    saves.Load(true, true, true);
  }
  void SaveCoins(int coins, bool hasBackup = true) {
    // The change goes through Edit, as a save without one writes nothing.
    first.Edit().coins = coins;
    saves.Save(true, true, hasBackup);
  }
  static std::string FileWith(int firstCoins, int secondCoins = 0) {
    const auto record = [](int coins) { return fmt::format(R"({{"coins":{},"note":""}})", coins); };
    return Encode({{"b", record(firstCoins)}, {"a", record(secondCoins)}});
  }
  void ClearFolder() const {
    fs::remove_all(folder.Path());
    fs::create_directories(folder.Path());
  }
  std::vector<std::string> Kept() const { return SaveCodec::KeptFiles(folder.Path()); }

  TemporaryFolder folder;
  const fs::path file = folder.Path() / SaveCodec::kFileName;
  const fs::path backup = folder.Path() / ("_" + SaveCodec::kFileName);
  DeviceServices device{{.dataFolder = folder.Path(), .deviceId = SaveCodec::kDeviceId}};
  ErrorTrap errors;
  DyingDisk* disk = new DyingDisk;
  SaveGameManager& saves = *SaveGameManager::I();
  Wallet first{"b"};
  Wallet second{"a"};
};

TEST_F(SaveGameManagerTest, AgreesWithAnIndependentCodecBothWays) {
  const std::string record = R"({"coins":7,"note":"\"é\"\n"})";
  WriteFile(file, Encode({{"a", record}}));
  Launch();
  EXPECT_EQ(second.mData.note, "\"é\"\n");

  SaveCoins(3);
  // Record "a" must come back byte for byte, with its escapes and its unescaped é, though this
  // save changed just "b".
  EXPECT_EQ(ReadFile(file), Encode({{"b", R"({"coins":3,"note":""})"}, {"a", record}}));
  EXPECT_FALSE(fs::exists(folder.Path() / SaveGameManager::OPTIONAL_SAVE_NAME));
  EXPECT_THAT(Kept(), ElementsAre());
}

TEST_F(SaveGameManagerTest, OnlyAChangeIsWrittenAndOnlyASaveWithBackupMovesTheOldFile) {
  saves.Save(true, true, true);
  EXPECT_FALSE(fs::exists(file));
  SaveCoins(1);
  SaveCoins(2);
  // Nothing has changed, so nothing may move. The file holds 2 and the backup 1 here, and another
  // write would have pushed 2 into the backup. The save without backup then replaces 2 by 3 and
  // leaves the 1.
  saves.Save(true, true, true);
  SaveCoins(3, /*hasBackup=*/false);
  EXPECT_EQ(ReadFile(file), FileWith(3));
  EXPECT_EQ(ReadFile(backup), FileWith(1));

  fs::remove(file);
  Launch();
  EXPECT_EQ(first.mData.coins, 1);
}

TEST_F(SaveGameManagerTest, ACrashAtAnyFileOperationLeavesTheOldProfileOrTheNew) {
  struct Start {
    std::string file;
    std::string backup;
  };
  const std::string old = FileWith(1);
  // The valid profile with 1 coin is in the main file, or in the backup when that file is absent
  // or garbage. The 9 is an older backup that must never win over it.
  for (const Start& start :
       {Start{old, FileWith(9)}, Start{old, ""}, Start{"", old}, Start{"garbage", old}}) {
    for (const bool hasBackup : {true, false}) {
      int changes = 0;
      // Repeats the same start with one more change allowed each time, so the crash moves through
      // each file operation in turn until a run gets through whole.
      for (bool crashed = true; crashed; ++changes) {
        ClearFolder();
        if (!start.file.empty()) WriteFile(file, start.file);
        if (!start.backup.empty()) WriteFile(backup, start.backup);
        disk->changesLeft = changes;
        Launch();
        SaveCoins(2, hasBackup);
        // Reads whether the disk refused anything and heals it in one step, so that the next
        // Launch works like a restart after the crash.
        crashed = std::exchange(disk->changesLeft, DyingDisk::kHealthy) < 0;
        Launch();
        // After a crash either 1 or 2 is fine, but a run that got through must have saved 2.
        EXPECT_THAT(first.mData.coins, testing::AnyOf(crashed ? 1 : 2, 2))
            << "after " << changes << " changes";
      }
      // The count ends one above the operations used, so 3 means that at least two went through
      // this disk.
      EXPECT_GE(changes, 3) << "the save went round the test's disk";
    }
  }
  errors.Take();
}

TEST_F(SaveGameManagerTest, AProcessKilledWhileSavingLosesAtMostItsLastChange) {
  for (int round = 0; round < 200 && !HasFailure(); ++round) {
    std::array<int, 2> channel{};
    ASSERT_EQ(pipe(channel.data()), 0);
    const pid_t saver = fork();
    ASSERT_GE(saver, 0);
    if (saver == 0) {
      close(channel[0]);
      do {
        // The count goes into the pipe only after Save has returned, so what the parent hears is
        // already saved. Each third count or so is saved without a backup, to cover both ways.
        SaveCoins(first.mData.coins + 1, /*hasBackup=*/first.mData.coins % 3 != 0);
      } while (write(channel[1], &first.mData.coins, sizeof(int)) > 0);
      // Leaves without running destructors or the rest of the tests in the child, which shares the
      // folder with its parent.
      _exit(1);
    }
    // While the parent holds a writing end, its reads would never meet the end of the pipe, and
    // the loop after the kill would hang.
    close(channel[1]);
    int confirmed = 0;
    const auto hear = [&] { return read(channel[0], &confirmed, sizeof confirmed) > 0; };
    // Waits for one finished save, so there is a profile to lose. The sleep then grows by 7
    // microseconds a round and moves the kill to different points of the later saves.
    hear();
    usleep(round * 7);
    kill(saver, SIGKILL);
    waitpid(saver, nullptr, 0);
    while (hear()) continue;
    close(channel[0]);

    Launch();
    // The child may have finished one more save and died before reporting it.
    EXPECT_THAT(first.mData.coins, testing::AnyOf(confirmed, confirmed + 1));
  }
}

TEST_F(SaveGameManagerTest, AFailedWriteIsLoggedAndTriedAgain) {
  disk->changesLeft = 0;
  SaveCoins(5);
  EXPECT_THAT(errors.Take(), HasSubstr("No space left"));
  disk->changesLeft = DyingDisk::kHealthy;
  // No new edit is made: the failed save must have left the change pending, or this call would
  // write nothing.
  saves.Save(true, true, true);
  EXPECT_EQ(ReadFile(file), FileWith(5));
}

TEST_F(SaveGameManagerTest, AnUnreadableFileGivesWayToTheBackupAndIsKept) {
  const std::string whole = FileWith(8);
  // In turn: an empty file, one cut short, one encoded for a different device, a key without its
  // value, and a list in place of an object.
  for (const std::string& damaged :
       {std::string(), whole.substr(0, 30), Encode({{"b", "{}"}}, "another device"),
        SaveCodec::Xor(R"({"_keys":["b"],"_values":[]})"), SaveCodec::Xor("[]")}) {
    ClearFolder();
    WriteFile(file, damaged);
    WriteFile(backup, FileWith(4));
    Launch();
    EXPECT_EQ(first.mData.coins, 4);
    EXPECT_THAT(errors.Take(), HasSubstr(file.string()));
    // The second save moves the first one's file into the backup's place, so two are needed to
    // show that the damaged copy outlasts both.
    SaveCoins(5);
    SaveCoins(6);
    EXPECT_THAT(Kept(), ElementsAre(damaged));
  }
}

TEST_F(SaveGameManagerTest, NothingIsOverwrittenUntilTheDamagedFilesCouldBePutAside) {
  WriteFile(file, "one");
  WriteFile(backup, "two");
  // The first name for a damaged copy is already taken, so the new copies must find others and
  // leave this one alone.
  WriteFile(fs::path(file).concat(".damaged-1"), "from last week");
  // The disk refuses even the putting aside, so both damaged files stay in place after loading.
  // The later save must move them away before it writes its own.
  disk->changesLeft = 0;
  Launch();
  EXPECT_NE(errors.Take(), "");
  disk->changesLeft = DyingDisk::kHealthy;
  SaveCoins(1);
  EXPECT_THAT(Kept(), UnorderedElementsAre("one", "two", "from last week"));
  EXPECT_EQ(ReadFile(file), FileWith(1));
}

TEST_F(SaveGameManagerTest, DamageInOneRecordCostsNoMoreThanItself) {
  struct Case {
    std::string key;
    std::string record;
    int coins;
    std::string note;
    bool logged;
  };
  // A bad or negative count costs just that field, and the note "hi" stays. An unknown key leaves
  // the default 0 without a log, though the file is still kept. A broken or absent record "b"
  // comes whole from the backup with 4 coins, while "a" keeps the file's 70 over the backup's 60.
  for (const Case& test : {Case{"b", R"({"coins":"many","note":"hi"})", 0, "hi", true},
                           Case{"b", R"({"coins":-5,"note":"hi"})", 0, "hi", true},
                           Case{"b", R"({"coinz":5,"note":"hi"})", 0, "hi", false},
                           Case{"b", R"({"coins":5,"no)", 4, "", true},  // these two from the backup
                           Case{"B", R"({"coins":5})", 4, "", true}}) {
    SCOPED_TRACE(test.record);
    ClearFolder();
    const std::string damaged = Encode({{test.key, test.record}, {"a", R"({"coins":70})"}});
    WriteFile(file, damaged);
    WriteFile(backup, FileWith(4, 60));
    Launch();
    Launch();  // makes no second copy
    EXPECT_EQ(first.mData.coins, test.coins);
    EXPECT_EQ(first.mData.note, test.note);
    EXPECT_EQ(second.mData.coins, 70);
    EXPECT_EQ(!errors.Take().empty(), test.logged);
    EXPECT_THAT(Kept(), ElementsAre(damaged));
  }
}

TEST_F(SaveGameManagerTest, EncryptsTextsAsBase64) {
  for (const auto& [bytes, base64] :
       SaveCodec::Records{{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"\xFF\xFE\xFDz", "//79eg=="}}) {
    // The input has been through Xor once and the method's own pass undoes it, so the Base64 is
    // that of the plain bytes: "f" gives "Zg==". Lengths 1, 2 and 4 cover both kinds of padding.
    EXPECT_EQ(SaveGameManager::StringToEncryptBase64(SaveCodec::Xor(bytes)), base64);
    EXPECT_EQ(SaveGameManager::EncryptBase64ToString(base64), SaveCodec::Xor(bytes));
  }
  // Padding in the middle isn't valid Base64, so the whole text is refused with a log and an empty
  // result.
  EXPECT_EQ(SaveGameManager::EncryptBase64ToString("Z=g="), "");
  EXPECT_THAT(errors.Take(), HasSubstr("Base64"));
}

}  // namespace
}  // namespace zen
