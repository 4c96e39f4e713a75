/*
 * Jobs gather in two lists on the main thread and leave for worker threads at the end of a frame.
 * Posted jobs go through one queue that a single drainer empties in order, while a spawned job
 * gets its own thread. A count of running threads, kept under the mutex, lets lockstep and the
 * destructor wait for idleness.
 */
#include "engine/device/Background.h"

namespace zen {
namespace {

constexpr std::chrono::milliseconds kQuitGrace{500};
constexpr std::chrono::minutes kLockstepLimit{2};

}  // namespace

Background::~Background() {
  Release();
  WaitUntilIdle(kQuitGrace);
  for (Thread& running : mThreads) running.thread.request_stop();
  // Clearing the list joins the threads, so a job that ignores its token holds up the destructor
  // here.
  mThreads.clear();
}

void Background::Post(Job job) { World::Get<Background>().mPosted.push_back(std::move(job)); }

void Background::Spawn(Job job) { World::Get<Background>().mSpawned.push_back(std::move(job)); }

void Background::SetLockstep(bool lockstep) { World::Get<Background>().mLockstep = lockstep; }

void Background::Run(Phase phase) {
  if (phase != Phase::EndOfFrame) return;
  mThreads.remove_if([](const Thread& running) { return running.done.load(); });
  if (mPosted.empty() && mSpawned.empty()) return;
  Release();
  if (mLockstep) WaitUntilIdle(kLockstepLimit);
}

void Background::Release() {
  if (!mPosted.empty()) {
    std::unique_lock lock(mMutex);
    std::ranges::move(std::exchange(mPosted, {}), std::back_inserter(mQueue));
    const bool draining = std::exchange(mDraining, true);
    lock.unlock();
    // A drainer still at work takes the new jobs itself, since it clears the flag only under the
    // lock and with the queue empty.
    if (!draining) Start([this](const std::stop_token& stop) { DrainQueue(stop); });
  }
  for (Job& job : std::exchange(mSpawned, {})) Start(std::move(job));
}

void Background::Start(Job job) {
  {
    // Counted before the thread exists, so that a wait begun right after can't see zero too early.
    const std::scoped_lock lock(mMutex);
    ++mRunning;
  }
  // A list never moves its elements, so the thread can keep this reference while others come and
  // go.
  Thread& started = mThreads.emplace_back();
  started.thread = std::jthread([this, &started, job = std::move(job)](const std::stop_token& stop) {
    Log::Guard("A background job", [&] { job(stop); });
    const std::scoped_lock lock(mMutex);
    --mRunning;
    mIdle.notify_all();
    started.done = true;
  });
}

void Background::DrainQueue(const std::stop_token& stop) {
  std::unique_lock lock(mMutex);
  while (!mQueue.empty()) {
    const Job job = std::move(mQueue.front());
    mQueue.pop_front();
    lock.unlock();
    Log::Guard("A background job", [&] { job(stop); });
    lock.lock();
  }
  mDraining = false;
}

void Background::WaitUntilIdle(std::chrono::milliseconds limit) {
  std::unique_lock lock(mMutex);
  mIdle.wait_for(lock, limit, [this] { return mRunning == 0; });
}

}  // namespace zen
