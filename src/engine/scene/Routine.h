#pragma once

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>

namespace zen {

/// A pause in a routine. However short, it lasts until a later frame.
class Pause {
 public:
  Pause() = default;
  Pause(double seconds, bool unscaled);

  bool Over() const;

 private:
  std::int64_t mFrame = -1;
  double mEnd = 0;
  bool mUnscaled = false;
};

inline Pause NextFrame() { return {0, true}; }
inline Pause Wait(float seconds) { return {seconds, false}; }
inline Pause WaitUnscaled(float seconds) { return {seconds, true}; }

/// A function that waits across frames, run by `Behaviour::StartRoutine`. It may `co_await` a `Pause` or
/// another routine. Take parameters by value, and never make one from a capturing lambda: both would be
/// gone after the first pause.
class [[nodiscard]] Routine {
 public:
  class promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle handle) : mHandle(handle) {}
  Routine(Routine&& other) noexcept : mHandle(std::exchange(other.mHandle, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    std::swap(mHandle, other.mHandle);
    return *this;
  }
  ~Routine() {
    if (mHandle) mHandle.destroy();
  }

  /// Runs up to the next pause, if the current one is over. True once the routine has ended.
  bool Advance();

 private:
  Handle mHandle;
};

class Routine::promise_type {
 public:
  /// Suspends the outer routine only if the inner one pauses.
  struct InnerAwaiter : std::suspend_always {
    bool ended = false;
    bool await_ready() const noexcept { return ended; }
  };

  Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
  std::suspend_always initial_suspend() noexcept { return {}; }
  std::suspend_always final_suspend() noexcept { return {}; }
  void return_void() {}
  [[noreturn]] void unhandled_exception() { throw; }

  std::suspend_always await_transform(Pause pause) {
    mPause = pause;
    return {};
  }
  InnerAwaiter await_transform(Routine inner);

  // Frames are recycled, so that starting a routine in a fight allocates nothing.
  static void* operator new(std::size_t size);
  static void operator delete(void* frame, std::size_t size);

 private:
  friend class Routine;

  Pause mPause;
  Routine mInner;
};

/// Asks once a frame, beginning with the next.
Routine WaitUntil(std::function<bool()> condition);

}  // namespace zen
