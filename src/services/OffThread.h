#pragma once

#include "engine/device/Background.h"
#include "framework/MainThreadDispatcher.h"

namespace zen {

/// Does `work` on another thread and hands its result to `done` on the main one, unless `owner` is gone by
/// then. So the services' state is only ever touched by the main thread.
template <class Result>
void OffThread(const Tracked* owner, std::function<Result(std::stop_token)> work,
               std::function<void(Result)> done) {
  Background::Spawn(
      [owner = Ref(owner), work = std::move(work), done = std::move(done)](std::stop_token stop) {
        MainThreadDispatcher::Enqueue([owner, done, result = work(std::move(stop))] {
          if (owner) done(result);
        });
      });
}

}  // namespace zen
