#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <utility>

#include "engine/core/Event.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/scene/Needs.h"
#include "engine/scene/Object.h"
#include "engine/scene/References.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/TypeRegistry.h"

namespace zen {

class Collider;

/// What an object does. A subclass overrides the hooks it needs, lists its template fields in
/// `Describe`, and is made known to templates by `ZEN_REGISTER` in its source file.
class Behaviour : public Tracked {
 public:
  /// An override lists its base's fields too, by calling the base first.
  virtual void Describe(Fields& /*fields*/) {}
  /// Declares what it finds for itself: the behaviours beside it, the children it looks up, how many
  /// entries of a list it indexes. See Needs.h. An override declares its base's too.
  virtual void Need(Needs& /*needs*/) {}
  /// Called on a template once all of it is loaded, after `Need`, to report fields that don't fit together.
  virtual void Validate(const Data& /*source*/, Reader& /*reader*/) {}

  /// Once, when the object first becomes active, even if this behaviour is disabled.
  virtual void Awake() {}
  virtual void OnEnable() {}
  /// Once, before the first `Update`.
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  /// Only if `Awake` has run.
  virtual void OnDestroy() {}

  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerStay(Collider& /*other*/) {}
  /// What this object draws has left every camera's view.
  virtual void OnBecameInvisible() {}

  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationFocus(bool /*focused*/) {}
  virtual void OnApplicationQuit() {}

  /// The object that carries this behaviour. Not yet known in a constructor.
  Object& Self() const { return *mObject; }
  Vec2 Position() const { return mObject->Position(); }
  void SetPosition(Vec2 position) const { mObject->SetPosition(position); }
  /// Shows or hides the whole object.
  void SetActive(bool active) const { mObject->SetActive(active); }

  bool IsEnabled() const { return mEnabled; }
  void SetEnabled(bool enabled);
  /// Enabled, on an object that is active in the hierarchy.
  bool IsRunning() const { return mRunning; }
  /// Its `Awake`, `OnEnable` or `Start` failed, so it may be half made: it was switched off, and stays so.
  bool Failed() const { return mFailed; }
  std::uint64_t CreationOrder() const { return mCreationOrder; }

  /// Runs the first step at once. The routine stops when the object is deactivated or destroyed, and
  /// doesn't start on an inactive one.
  TaskId StartRoutine(Routine routine);
  void StopAllRoutines();
  /// Calls later, in scaled time, also if the object is inactive by then.
  TaskId Invoke(float delay, std::function<void()> call);
  TaskId InvokeRepeating(float delay, float interval, std::function<void()> call);
  void CancelInvokes();
  /// Stops one routine or delayed call, if it is still running.
  static void StopTask(TaskId id);
  static bool IsTaskRunning(TaskId id);

  /// Runs a hook of this behaviour; a failure is logged with the behaviour's name and goes no further.
  /// False after a failure.
  template <class Action>
  bool Guard(const char* hook, Action&& action) const {
    try {
      action();
      return true;
    } catch (const std::exception& failure) {
      LogFailure(hook, failure);
      return false;
    }
  }
  /// The same for a hook that comes round every frame, as its failure would: after one, the behaviour is
  /// switched off, so that it is logged once.
  template <class Action>
  void GuardEachFrame(const char* hook, Action&& action) {
    if (!Guard(hook, std::forward<Action>(action))) SetEnabled(false);
  }
  /// The same for drawing, which must not change the game: what fails to draw is logged once, and not drawn
  /// again.
  template <class Action>
  void GuardDrawing(Action&& action) const {
    if (!mDrawingFailed) mDrawingFailed = !Guard("Draw", std::forward<Action>(action));
  }

 private:
  friend class Object;
  friend class World;

  /// Runs whichever hooks bring this behaviour in line with its object's activity.
  void Sync();
  void Retire();
  /// After a failed `Awake`, `OnEnable` or `Start`: off for good, without the hooks that would follow, so
  /// that the failure is its one error.
  void SwitchOff();
  /// Logs the first required field that is unset.
  bool HasRequiredParts();
  void LogFailure(const char* hook, const std::exception& failure) const;

  Object* mObject = nullptr;
  std::uint64_t mCreationOrder = 0;
  bool mEnabled = true;
  bool mRunning = false;
  bool mAwake = false;
  bool mStarted = false;
  bool mRetired = false;
  bool mFailed = false;
  mutable bool mDrawingFailed = false;
};

/// Removes the behaviour from its object at the end of the frame.
void Destroy(Behaviour* behaviour);

/// Copies the behaviour's whole object and returns the copy's counterpart.
template <std::derived_from<Behaviour> T>
T* Instantiate(const T& original, Object* parent = nullptr) {
  return Instantiate(original.Self(), parent)->template Get<T>().Get();
}

}  // namespace zen
