#pragma once

#include <functional>

#include "framework/Action.h"
#include "framework/Singleton.h"

namespace zen::Quillon {

/// Carries work from other threads to the main one, which runs it once a frame, first in first out. The
/// queue is reached statically, because only the main thread may look the instance up.
class MainThreadDispatcher final : public SingletonMono<MainThreadDispatcher> {
 public:
  static void Enqueue(Action action);
  /// Takes what makes the routine, since routines can only be made on the main thread.
  static void EnqueueRoutine(std::function<Routine()> makeRoutine);
  static Routine ActionWrapper(Action action);

  void Update() override;
  void OnDestroy() override;
};

}  // namespace zen::Quillon

namespace zen {
using Quillon::MainThreadDispatcher;
}
