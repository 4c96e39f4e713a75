/*
 * Keeps started tasks in one list and advances the live ones by a step per Run. Start also takes a
 * task's first step at once. Stopping only clears the owner, and Run erases such entries after its
 * loop, so indices hold while a step starts or stops other tasks.
 */
#include "engine/scene/Scheduler.h"

#include <algorithm>

#include "engine/scene/Behaviour.h"

namespace zen {

TaskId Scheduler::Start(Behaviour& owner, Kind kind, Routine routine) {
  const TaskId id{++mLastId};
  mTasks.push_back({id, &owner, kind, std::move(routine)});
  Step(mTasks.size() - 1);
  return id;
}

void Scheduler::Stop(TaskId id) {
  const auto task = std::ranges::find(mTasks, id, &Task::id);
  if (task != mTasks.end()) task->owner = nullptr;
}

void Scheduler::StopAll(const Behaviour& owner, Kind kind) {
  for (Task& task : mTasks) {
    if (task.kind == kind && task.owner == &owner) task.owner = nullptr;
  }
}

bool Scheduler::IsRunning(TaskId id) const {
  const auto task = std::ranges::find(mTasks, id, &Task::id);
  return task != mTasks.end() && task->owner;
}

void Scheduler::Run() {
  for (std::size_t i = 0; i < mTasks.size(); ++i) Step(i);
  std::erase_if(mTasks, [](const Task& task) { return !task.owner; });
}

void Scheduler::Step(std::size_t index) {
  Behaviour* const owner = mTasks[index].owner;
  if (!owner) return;
  // Held here during the step, which may start other tasks and so move this one.
  Routine routine = std::move(mTasks[index].routine);
  // Stays true if an exception cuts the step short, so that task isn't resumed again.
  bool ended = true;
  owner->Guard("routine", [&] { ended = routine.Advance(); });
  mTasks[index].routine = std::move(routine);
  if (ended) mTasks[index].owner = nullptr;
}

}  // namespace zen
