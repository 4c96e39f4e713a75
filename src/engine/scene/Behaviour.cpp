/*
 * Keeps a behaviour's hooks in step with its object's activity, and hands its routines and delayed
 * calls to the current world's scheduler. SetEnabled and Retire change a flag and then call Sync,
 * which compares the state that is due with `mAwake` and `mRunning` and runs hooks only on a
 * change. A failed `Awake` or `OnEnable` leads to SwitchOff, whose `mFailed` keeps Sync from ever
 * running it again.
 */
#include "engine/scene/Behaviour.h"

#include <cstddef>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/scene/World.h"

namespace zen {
namespace {

Scheduler& Tasks() { return World::Current().Tasks(); }

Routine CallLater(float delay, std::function<void()> call) {
  co_await Wait(delay);
  call();
}

Routine CallRepeatedly(float delay, float interval, std::function<void()> call) {
  // Counted from the start, so that frames which don't divide the interval cause no drift.
  for (double due = Time::Now() + delay;; due += interval) {
    // With a delay of 1 and an interval of 0.5, started at 10, calls are due at 11, 11.5 and 12;
    // one that comes at 11.02 is followed by a wait of 0.48.
    co_await Wait(static_cast<float>(due - Time::Now()));
    call();
  }
}

}  // namespace

void Behaviour::SetEnabled(bool enabled) {
  mEnabled = enabled;
  Sync();
}

TaskId Behaviour::StartRoutine(Routine routine) {
  if (!mObject->IsActiveInHierarchy()) return {};
  return Tasks().Start(*this, Scheduler::Kind::Routine, std::move(routine));
}

void Behaviour::StopAllRoutines() { Tasks().StopAll(*this, Scheduler::Kind::Routine); }

TaskId Behaviour::Invoke(float delay, std::function<void()> call) {
  // A kind of its own, so that Sync can stop the routines of an inactive object and leave its
  // delayed calls waiting.
  return Tasks().Start(*this, Scheduler::Kind::DelayedCall, CallLater(delay, std::move(call)));
}

TaskId Behaviour::InvokeRepeating(float delay, float interval, std::function<void()> call) {
  return Tasks().Start(*this, Scheduler::Kind::DelayedCall, CallRepeatedly(delay, interval, std::move(call)));
}

void Behaviour::CancelInvokes() { Tasks().StopAll(*this, Scheduler::Kind::DelayedCall); }

void Behaviour::StopTask(TaskId id) { Tasks().Stop(id); }

bool Behaviour::IsTaskRunning(TaskId id) { return Tasks().IsRunning(id); }

void Behaviour::Sync() {
  // Asked anew at each step, because `Awake` may itself deactivate the object or retire this
  // behaviour.
  const auto active = [this] { return mObject->IsActiveInHierarchy() && !mRetired; };
  if (active() && !mAwake && !HasRequiredParts()) mRetired = true;  // it never runs
  // `mAwake` is set before the hook runs, so a Sync called from inside `Awake` doesn't run it a
  // second time. `mRunning` below is set ahead of its hooks for the same reason.
  if (active() && !std::exchange(mAwake, true) && !Guard("Awake", [this] { Awake(); })) return SwitchOff();
  if (mAwake && !active()) StopAllRoutines();

  const bool running = mEnabled && !mFailed && active();
  if (running == std::exchange(mRunning, running)) return;
  World::Current().SetRunning(*this, running);
  if (running) {
    if (!Guard("OnEnable", [this] { OnEnable(); })) SwitchOff();
  } else {
    Guard("OnDisable", [this] { OnDisable(); });
  }
}

void Behaviour::SwitchOff() {
  mFailed = true;
  mEnabled = false;
  StopAllRoutines();
  CancelInvokes();
  if (std::exchange(mRunning, false)) World::Current().SetRunning(*this, false);
}

void Behaviour::Retire() {
  if (std::exchange(mRetired, true)) return;
  // With `mRetired` set the behaviour no longer counts as active, so this stops its routines and
  // runs `OnDisable` if it was running, ahead of `OnDestroy`.
  Sync();
  if (mAwake) Guard("OnDestroy", [this] { OnDestroy(); });
}

bool Behaviour::HasRequiredParts() {
  // Where each type keeps its required references, learnt from its first instance, so that a behaviour that
  // wakes in the middle of a fight lists no fields.
  struct Part {
    // Counted from the start of the behaviour, so that it holds for all instances of the same
    // type; a required field must therefore lie inside the behaviour itself.
    std::ptrdiff_t offset;
    bool (*isSet)(const void*);
    std::string_view name;
  };
  static std::unordered_map<std::type_index, std::vector<Part>> partsOf;
  const auto [known, isNew] = partsOf.try_emplace(typeid(*this));
  auto* const self = reinterpret_cast<const char*>(this);
  if (isNew) {
    const Fields fields = Fields::Of(*this);
    for (const Fields::Field& field : fields.All()) {
      // Records inside are checked where templates are read, so that waking lists no fields of theirs.
      if (field.isSet && !field.nested)
        known->second.push_back({static_cast<const char*>(field.value) - self, field.isSet, field.name});
    }
  }
  for (const Part& part : known->second) {
    if (part.isSet(self + part.offset)) continue;
    Log::Error("{} on '{}' has no {}, so it doesn't run", TypeName(typeid(*this)), mObject->Path(),
               part.name);
    return false;
  }
  return true;
}

void Behaviour::LogFailure(const char* hook, const std::exception& failure) const {
  Log::Error("{} on '{}' failed in {}: {}", TypeName(typeid(*this)), mObject->Path(), hook, failure.what());
}

void Destroy(Behaviour* behaviour) {
  if (behaviour) World::Current().DestroyLater(*behaviour);
}

}  // namespace zen
