/*
 * Passes each job from a waiting queue through one worker thread to a finished queue, both under
 * one mutex. The caller polls TakeFinished for results, which come in the order they were added.
 */
#include "engine/render/RasterQueue.h"

#include "engine/core/Log.h"

namespace zen {
namespace {

RasterJob TakeFirst(std::deque<RasterJob>& jobs) {
  RasterJob job = std::move(jobs.front());
  jobs.pop_front();
  return job;
}

}  // namespace

void RasterJob::Run(const Rasteriser& rasteriser) {
  Log::Guard("Rasterising", [&] { bitmap = rasteriser.RenderSvg(document); });
  if (grey) bitmap.MakeGrey();
}

RasterQueue::RasterQueue(const Rasteriser& rasteriser)
    : mRasteriser(rasteriser), mWorker([this](const std::stop_token& stop) { Work(stop); }) {}

void RasterQueue::Add(RasterJob job) {
  const std::scoped_lock lock(mMutex);
  mWaiting.push_back(std::move(job));
  mChanged.notify_one();
}

std::optional<RasterJob> RasterQueue::TakeFinished() {
  const std::scoped_lock lock(mMutex);
  if (mFinished.empty()) return std::nullopt;
  return TakeFirst(mFinished);
}

void RasterQueue::Work(const std::stop_token& stop) {
  std::unique_lock lock(mMutex);
  // With jobs still waiting, a stopped wait returns true, so the stop is tested too and the rest
  // stay undone.
  while (mChanged.wait(lock, stop, [this] { return !mWaiting.empty(); }) && !stop.stop_requested()) {
    RasterJob job = TakeFirst(mWaiting);
    // Unlocked while the job runs, so that Add and TakeFinished needn't wait for the rasteriser.
    lock.unlock();
    job.Run(mRasteriser);
    lock.lock();
    mFinished.push_back(std::move(job));
  }
}

}  // namespace zen
