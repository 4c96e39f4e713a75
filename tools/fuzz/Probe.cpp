/*
 * Plays a script in a child process and gathers its end, its answers, its log and, if asked, the
 * assets opened meanwhile. Run prepares the files, the watch and the arguments, forks, and then
 * polls until the child ends or falls silent. Output goes to files in the scratch folder instead
 * of pipes, so the child can't block on a full pipe, and a change in the output's size serves as
 * the sign of life.
 */
#include "fuzz/Probe.h"

#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <csignal>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace zen {
namespace {

namespace fs = std::filesystem;

constexpr auto kPoll = std::chrono::milliseconds(20);

std::string ReadAll(const fs::path& file) {
  std::ostringstream text;
  text << std::ifstream(file, std::ios::binary).rdbuf();
  return std::move(text).str();
}

/// Opens of files under a folder, as the kernel reports them.
class ReadWatch {
 public:
  // inotify doesn't look into subfolders, so each folder gets a watch of its own, kept with the
  // prefix for its files: "" for the root, `UI/Common/` further down.
  explicit ReadWatch(const fs::path& root) : mFd(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
    if (mFd < 0) throw std::runtime_error("can't watch the assets being read");
    Watch(root, "");
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
      if (entry.is_directory()) Watch(entry.path(), fs::relative(entry.path(), root).string() + "/");
    }
  }
  ReadWatch(const ReadWatch&) = delete;
  ReadWatch& operator=(const ReadWatch&) = delete;
  ~ReadWatch() { close(mFd); }

  // The descriptor doesn't block, so read fails once the queue is empty and the loop ends. Opens
  // by any process are reported, not just the child's.
  void Drain(std::set<std::string>& opened) {
    alignas(inotify_event) std::array<char, 1 << 16> buffer{};
    for (ssize_t size; (size = read(mFd, buffer.data(), buffer.size())) > 0;) {
      for (ssize_t at = 0; at < size;) {
        const auto* event = reinterpret_cast<const inotify_event*>(buffer.data() + at);
        // An event for the watched folder itself carries no name.
        if (event->len > 0 && !(event->mask & IN_ISDIR)) opened.insert(mFolders[event->wd] + event->name);
        // Events vary in size: `len` counts the name after the struct, padding included.
        at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
      }
    }
  }

 private:
  void Watch(const fs::path& folder, std::string relative) {
    const int wd = inotify_add_watch(mFd, folder.c_str(), IN_OPEN);
    if (wd >= 0) mFolders[wd] = std::move(relative);
  }

  int mFd;
  std::map<int, std::string> mFolders;
};

// O_CLOEXEC keeps the descriptor out of programs that other threads start; the copies that dup2
// makes in the child don't have the flag.
int OpenFile(const fs::path& file, int flags) {
  const int fd = open(file.c_str(), flags | O_CLOEXEC, 0644);
  if (fd < 0) throw std::runtime_error("can't open " + file.string());
  return fd;
}

std::vector<std::string> LinesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}

}  // namespace

Outcome Probe::Run(const fs::path& assets, const fs::path& dataFolder, const std::string& deviceId,
                   const std::string& script, const fs::path& scratch, bool watchReads) const {
  fs::create_directories(scratch);
  std::ofstream(scratch / "script") << script;
  std::optional<ReadWatch> watch;
  // Set before the fork, or the child's first opens would be missed.
  if (watchReads) watch.emplace(assets);

  // Everything the child needs is made before it is forked, since other threads fork too.
  // With a mixing device, as on a player's machine, so that the sounds are read.
  const std::vector<std::string> words{mOptions.driver.string(), "--assets",    assets.string(), "--data-dir",
                                       dataFolder.string(),      "--device-id", deviceId,        "--sound"};
  std::vector<char*> argv;
  // These point into `words`, which must stay unchanged until execv.
  for (const std::string& word : words) argv.push_back(const_cast<char*>(word.c_str()));
  argv.push_back(nullptr);
  const int in = OpenFile(scratch / "script", O_RDONLY);
  const int out = OpenFile(scratch / "output", O_WRONLY | O_CREAT | O_TRUNC);
  const int err = OpenFile(scratch / "log", O_WRONLY | O_CREAT | O_TRUNC);

  const pid_t pid = fork();
  if (pid == 0) {
    dup2(in, STDIN_FILENO);
    dup2(out, STDOUT_FILENO);
    dup2(err, STDERR_FILENO);
    execv(argv[0], argv.data());
    // Reached only if execv fails. _exit leaves alone the exit handlers and stream buffers copied
    // from the parent.
    _exit(127);
  }
  // Closed before the check, so a failed fork leaks none of them.
  for (const int fd : {in, out, err}) close(fd);
  if (pid < 0) throw std::runtime_error("can't start " + words[0]);

  Outcome outcome;
  auto lastAnswer = std::chrono::steady_clock::now();
  std::uintmax_t answered = 0;
  int status = 0;
  while (waitpid(pid, &status, WNOHANG) == 0) {
    std::this_thread::sleep_for(kPoll);
    if (watch) watch->Drain(outcome.opened);
    std::error_code ignored;
    // Any change in size restarts the wait, so patience limits the silence between answers, not
    // the whole run.
    if (const std::uintmax_t size = fs::file_size(scratch / "output", ignored); size != answered) {
      answered = size;
      lastAnswer = std::chrono::steady_clock::now();
    }
    if (std::chrono::steady_clock::now() - lastAnswer > std::chrono::duration<double>(mOptions.patience)) {
      kill(pid, SIGKILL);
      // Blocks until the killed child is reaped, so it leaves no zombie and its output is final
      // when read below.
      waitpid(pid, &status, 0);
      outcome.end = Outcome::End::Silent;
      break;
    }
  }
  // Catches the opens since the loop's last pass.
  if (watch) watch->Drain(outcome.opened);
  if (outcome.end != Outcome::End::Silent) {
    outcome.end = WIFSIGNALED(status) ? Outcome::End::Signalled : Outcome::End::Exited;
    // A signal's number or an exit code, told apart by `end`.
    outcome.status = WIFSIGNALED(status) ? WTERMSIG(status) : WEXITSTATUS(status);
  }
  outcome.replies = LinesOf(ReadAll(scratch / "output"));
  outcome.log = ReadAll(scratch / "log");
  return outcome;
}

}  // namespace zen
