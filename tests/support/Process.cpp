/*
 * Runs code or shell commands in other processes and brings back how they ended, by exit status or
 * through files in a temporary folder.
 */
#include "support/Process.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/Log.h"

#include "platform/device/DeviceServices.h"

namespace zen {
namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& file) {
  std::ostringstream text;
  text << std::ifstream(file, std::ios::binary).rdbuf();
  return text.str();
}

}  // namespace

TemporaryFolder::TemporaryFolder() : mPath(MakeTemporaryFolder()) {}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  // The overload with an error code keeps a failed removal from throwing out of the destructor.
  fs::remove_all(mPath, ignored);
}

bool RunInChildProcess(const std::function<void()>& part) {
  // Text still buffered at the fork would be copied into the child and printed twice.
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child == 0) {
    const bool passed = Log::Guard("The child process", part) && !testing::Test::HasFailure();
    std::fflush(nullptr);
    // Ends the child without running the exit handlers and static destructors it copied from the
    // parent.
    _exit(passed ? EXIT_SUCCESS : EXIT_FAILURE);
  }
  int status = -1;
  // A failed fork gives -1 and skips the wait; a child killed by a signal has a nonzero status, so
  // it also counts as failed.
  return child > 0 && waitpid(child, &status, 0) == child && status == 0;
}

ProgramResult RunProgram(const std::string& command, const std::string& input) {
  const TemporaryFolder folder;
  std::ofstream(folder.Path() / "input") << input;
  // The parentheses make the redirections cover a whole compound command.
  const std::string line =
      fmt::format("cd '{}' && PATH='{}':$PATH && ({}) <input >output 2>log", folder.Path().string(),
                  fs::read_symlink("/proc/self/exe").parent_path().string(), command);
  const int status = std::system(line.c_str());
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadAll(folder.Path() / "output"),
          ReadAll(folder.Path() / "log")};
}

}  // namespace zen
