#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <list>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/scene/World.h"

namespace zen {

/// Runs jobs off the main thread. They are handed in on the main thread and set off at the end of the frame.
/// A job must own all that it touches, since the scenes may be gone before it ends.
class Background final : public System {
 public:
  /// The token asks a slow job to give up, because the game is quitting.
  using Job = std::function<void(std::stop_token)>;

  Background() = default;
  /// Waits a moment for the jobs, then asks them to give up.
  ~Background() override;

  /// For short jobs, which run one after another in the order given.
  static void Post(Job job);
  /// For a job that may block; it gets a thread of its own.
  static void Spawn(Job job);
  /// In lockstep a frame waits for its jobs, which makes a run repeatable.
  static void SetLockstep(bool lockstep);

  void Run(Phase phase) override;

 private:
  struct Thread {
    std::atomic<bool> done = false;
    std::jthread thread;
  };

  void Release();
  void Start(Job job);
  void DrainQueue(const std::stop_token& stop);
  void WaitUntilIdle(std::chrono::milliseconds limit);

  std::vector<Job> mPosted;
  std::vector<Job> mSpawned;
  bool mLockstep = false;

  std::mutex mMutex;  // guards the next three
  std::deque<Job> mQueue;
  bool mDraining = false;
  int mRunning = 0;
  std::condition_variable mIdle;
  std::list<Thread> mThreads;
};

}  // namespace zen
