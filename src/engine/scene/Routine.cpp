/*
 * Runs coroutines that pause across frames. Advance works from the innermost routine outwards,
 * resuming an outer one only once the routine it awaits has ended. Their frames normally come from
 * an unsynchronized pool, so only one thread at a time may create or destroy them.
 */
#include "engine/scene/Routine.h"

#include <memory_resource>

#include "engine/core/Time.h"

namespace zen {
namespace {

// Thirty frames of 1/30 s must make a second, whichever way they round.
constexpr double kTolerance = 1e-6;

std::pmr::memory_resource& Frames() {
#ifdef __SANITIZE_ADDRESS__
  return *std::pmr::new_delete_resource();
#else
  static std::pmr::unsynchronized_pool_resource pool;
  return pool;
#endif
}

double Now(bool unscaled) { return unscaled ? Time::UnscaledNow() : Time::Now(); }

}  // namespace

Pause::Pause(double seconds, bool unscaled)
    : mFrame(Time::Frame()), mEnd(Now(unscaled) + seconds - kTolerance), mUnscaled(unscaled) {}

bool Pause::Over() const { return Time::Frame() > mFrame && Now(mUnscaled) >= mEnd; }

bool Routine::Advance() {
  promise_type& promise = mHandle.promise();
  if (!(promise.mInner.mHandle ? promise.mInner.Advance() : promise.mPause.Over())) return false;
  promise.mInner = Routine();
  mHandle.resume();
  return mHandle.done();
}

Routine::promise_type::InnerAwaiter Routine::promise_type::await_transform(Routine inner) {
  InnerAwaiter awaiter;
  // A new routine's default pause is already over, so it runs here up to its first pause. One that
  // ends without pausing lets the outer routine go straight on.
  awaiter.ended = inner.Advance();
  if (!awaiter.ended) mInner = std::move(inner);
  return awaiter;
}

void* Routine::promise_type::operator new(std::size_t size) { return Frames().allocate(size); }

void Routine::promise_type::operator delete(void* frame, std::size_t size) {
  Frames().deallocate(frame, size);
}

Routine WaitUntil(std::function<bool()> condition) {
  do {
    co_await NextFrame();
  } while (!condition());
}

}  // namespace zen
