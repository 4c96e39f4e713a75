#include "framework/MainThreadDispatcher.h"

#include <deque>
#include <mutex>
#include <variant>

namespace zen::Quillon {
namespace {

/// An action only becomes a routine on the main thread, which owns the memory that routines live in.
using Work = std::variant<Action, Routine>;

std::recursive_mutex sLock;  // recursive, so that queued work may queue more
std::deque<Work> sExecutionQueue;

void Add(Work work) {
  const std::scoped_lock lock(sLock);
  sExecutionQueue.push_back(std::move(work));
}

}  // namespace

ZEN_REGISTER(MainThreadDispatcher);

void MainThreadDispatcher::Enqueue(Routine routine) { Add(std::move(routine)); }

void MainThreadDispatcher::Enqueue(Action action) { Add(std::move(action)); }

Routine MainThreadDispatcher::ActionWrapper(Action action) {
  RunIfSet(std::move(action));
  co_await NextFrame();
}

void MainThreadDispatcher::Update() {
  const std::scoped_lock lock(sLock);
  while (!sExecutionQueue.empty()) {
    Work work = std::move(sExecutionQueue.front());
    sExecutionQueue.pop_front();
    Action* const action = std::get_if<Action>(&work);
    StartRoutine(action ? ActionWrapper(std::move(*action)) : std::get<Routine>(std::move(work)));
  }
}

void MainThreadDispatcher::OnDestroy() {
  const std::scoped_lock lock(sLock);
  sExecutionQueue.clear();
}

}  // namespace zen::Quillon
