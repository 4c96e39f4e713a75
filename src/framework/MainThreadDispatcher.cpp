/*
 * Queues functions that make routines behind one lock, and Update starts them in the order they
 * came. Plain actions take the same path, wrapped by ActionWrapper in a routine that runs them and
 * then waits a frame. Work queued by work that is being started joins the same pass, as the loop
 * runs until the queue is empty.
 */
#include "framework/MainThreadDispatcher.h"

#include <deque>
#include <mutex>

namespace zen::Quillon {
namespace {

std::recursive_mutex sLock;  // recursive, so that queued work may queue more
std::deque<std::function<Routine()>> _executionQueue;

}  // namespace

ZEN_REGISTER(MainThreadDispatcher);

void MainThreadDispatcher::Enqueue(Action action) {
  EnqueueRoutine([action = std::move(action)]() mutable { return ActionWrapper(std::move(action)); });
}

void MainThreadDispatcher::EnqueueRoutine(std::function<Routine()> makeRoutine) {
  const std::scoped_lock lock(sLock);
  _executionQueue.push_back(std::move(makeRoutine));
}

Routine MainThreadDispatcher::ActionWrapper(Action action) {
  RunIfSet(std::move(action));
  co_await NextFrame();
}

void MainThreadDispatcher::Update() {
  const std::scoped_lock lock(sLock);
  while (!_executionQueue.empty()) {
    // Moved out and popped before it runs, since the work may push onto the deque meanwhile.
    const std::function<Routine()> makeRoutine = std::move(_executionQueue.front());
    _executionQueue.pop_front();
    Guard("Enqueue", [&] { StartRoutine(makeRoutine()); });
  }
}

void MainThreadDispatcher::OnDestroy() {
  const std::scoped_lock lock(sLock);
  _executionQueue.clear();
}

}  // namespace zen::Quillon
