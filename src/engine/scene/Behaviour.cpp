#include "engine/scene/Behaviour.h"

#include <typeindex>
#include <unordered_map>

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
  return Tasks().Start(*this, Scheduler::Kind::DelayedCall, CallLater(delay, std::move(call)));
}

TaskId Behaviour::InvokeRepeating(float delay, float interval, std::function<void()> call) {
  return Tasks().Start(*this, Scheduler::Kind::DelayedCall, CallRepeatedly(delay, interval, std::move(call)));
}

void Behaviour::CancelInvokes() { Tasks().StopAll(*this, Scheduler::Kind::DelayedCall); }

void Behaviour::StopTask(TaskId id) { Tasks().Stop(id); }

bool Behaviour::IsTaskRunning(TaskId id) { return Tasks().IsRunning(id); }

void Behaviour::Sync() {
  const auto active = [this] { return mObject->IsActiveInHierarchy() && !mRetired; };
  if (active() && !mAwake && !HasRequiredParts()) mRetired = true;  // it never runs
  if (active() && !std::exchange(mAwake, true)) mFailedToWake = !Guard("Awake", [this] { Awake(); });
  if (mAwake && !active()) StopAllRoutines();

  const bool running = mEnabled && active();
  if (running == std::exchange(mRunning, running)) return;
  World::Current().SetRunning(*this, running);
  if (running) {
    Guard("OnEnable", [this] { OnEnable(); });
  } else {
    Guard("OnDisable", [this] { OnDisable(); });
  }
}

void Behaviour::Retire() {
  if (std::exchange(mRetired, true)) return;
  Sync();
  if (mAwake) Guard("OnDestroy", [this] { OnDestroy(); });
}

bool Behaviour::HasRequiredParts() {
  // Most types require nothing, and are spared listing their fields each time one of them wakes.
  static std::unordered_map<std::type_index, bool> requiresParts;
  const auto [known, isNew] = requiresParts.try_emplace(typeid(*this));
  if (!isNew && !known->second) return true;
  const Fields fields = Fields::Of(*this);
  if (isNew) known->second = std::ranges::any_of(fields.All(), &Fields::Field::isSet);
  const Fields::Field* const unset = fields.FirstUnset();
  if (unset)
    Log::Error("{} on '{}' has no {}, so it doesn't run", TypeName(typeid(*this)), mObject->Path(),
               unset->name);
  return !unset;
}

void Behaviour::LogFailure(const char* hook, const std::exception& failure) const {
  Log::Error("{} on '{}' failed in {}: {}", TypeName(typeid(*this)), mObject->Path(), hook, failure.what());
}

void Destroy(Behaviour* behaviour) {
  if (behaviour) World::Current().DestroyLater(*behaviour);
}

}  // namespace zen
