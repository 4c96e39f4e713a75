#pragma once

#include "framework/Action.h"
#include "framework/Singleton.h"

namespace zen::Quillon {

/// Carries work from other threads to the main one, which runs it once a frame, first in first out.
/// `Enqueue` is static because only the main thread may look the instance up.
class MainThreadDispatcher final : public SingletonMono<MainThreadDispatcher> {
 public:
  /// Starts the routine on the dispatcher's object.
  static void Enqueue(Routine routine);
  static void Enqueue(Action action);
  static Routine ActionWrapper(Action action);

  void Update() override;
  void OnDestroy() override;
};

}  // namespace zen::Quillon

namespace zen {
using Quillon::MainThreadDispatcher;
}
