#pragma once

#include <exception>
#include <functional>
#include <string_view>
#include <utility>

#include <fmt/core.h>

/// The log goes to standard error and to one listener. Any thread may write to it.
namespace zen::Log {

/// Debug lines go to the listener (the log file) only, so that they stay off every run's terminal.
enum class Level { Debug, Info, Warning, Error };
using Listener = std::function<void(Level, std::string_view line)>;

void Write(Level level, std::string_view message);
/// Replaces the listener and returns the previous one. A listener must not log.
Listener SetListener(Listener listener);
int ErrorCount();

template <class... Args>
void Debug(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Debug, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Runs someone else's code so that its failure is logged and goes no further. False if it failed.
template <class Action>
bool Guard(std::string_view what, Action&& action) {
  try {
    std::forward<Action>(action)();
    return true;
  } catch (const std::exception& failure) {
    Error("{} failed: {}", what, failure.what());
    return false;
  }
}

}  // namespace zen::Log
