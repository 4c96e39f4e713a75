/*
 * Formats each message into one line, then passes it to standard error and the listener under one
 * lock, so that lines from different threads don't mix. The error count is atomic and needs no
 * lock.
 */
#include "engine/core/Log.h"

#include <atomic>
#include <cstdio>
#include <mutex>

namespace zen::Log {
namespace {

std::mutex sMutex;
Listener sListener;
std::atomic<int> sErrorCount;

std::string_view Prefix(Level level) {
  switch (level) {
    case Level::Warning: return "warning: ";
    case Level::Error: return "error: ";
    default: return "";
  }
}

}  // namespace

void Write(Level level, std::string_view message) {
  if (level == Level::Error) ++sErrorCount;
  const std::string line = fmt::format("{}{}\n", Prefix(level), message);
  const std::scoped_lock lock(sMutex);
  if (level != Level::Debug) std::fputs(line.c_str(), stderr);
  // Runs with `sMutex` held, so a listener that logs or calls `SetListener` would lock it twice.
  if (sListener) sListener(level, line);
}

Listener SetListener(Listener listener) {
  const std::scoped_lock lock(sMutex);
  return std::exchange(sListener, std::move(listener));
}

int ErrorCount() { return sErrorCount; }

}  // namespace zen::Log
