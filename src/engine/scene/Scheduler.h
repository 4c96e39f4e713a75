#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Routine.h"

namespace zen {

class Behaviour;

/// Names a started routine or delayed call. The default names none.
enum class TaskId : std::uint64_t {};

/// Steps the routines and delayed calls of all behaviours, oldest first.
class Scheduler {
 public:
  enum class Kind { Routine, DelayedCall };

  TaskId Start(Behaviour& owner, Kind kind, Routine routine);
  void Stop(TaskId id);
  void StopAll(const Behaviour& owner, Kind kind);
  bool IsRunning(TaskId id) const;
  void Run();

 private:
  struct Task {
    TaskId id;
    Ref<Behaviour> owner;  // cleared to stop the task, whose own step may be under way
    Kind kind;
    Routine routine;
  };

  void Step(std::size_t index);

  std::vector<Task> mTasks;
  std::uint64_t mLastId = 0;
};

}  // namespace zen
