#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "engine/render/Rasteriser.h"

namespace zen {

/// One sprite to be rasterised at one size. It refers to nothing, so it can go to another thread.
struct RasterJob {
  std::uint64_t key = 0;
  float scale = 0;
  bool grey = false;
  std::string document;
  Bitmap bitmap;

  void Run(const Rasteriser& rasteriser);
};

/// Runs jobs in the background, so that large art never holds up a frame.
class RasterQueue {
 public:
  explicit RasterQueue(const Rasteriser& rasteriser);

  void Add(RasterJob job);
  std::optional<RasterJob> TakeFinished();

 private:
  void Work(const std::stop_token& stop);

  const Rasteriser& mRasteriser;
  std::mutex mMutex;
  std::condition_variable_any mChanged;
  std::deque<RasterJob> mWaiting;
  std::deque<RasterJob> mFinished;
  std::jthread mWorker;  // last, so that it ends before the rest goes
};

}  // namespace zen
