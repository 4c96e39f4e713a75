#pragma once

#include <functional>
#include <list>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Ref.h"

namespace zen {

/// Calls its handlers in the order in which they subscribed. A subscription ends with its owner. While
/// the event is being raised, a handler that leaves is no longer called and one that joins waits its turn
/// until the next time. A handler that fails is logged once and switched off, as it would fail again.
template <class... Args>
class Event {
 public:
  /// With a null owner the subscription lasts as long as the event.
  void Subscribe(const Tracked* owner, std::function<void(Args...)> handler) {
    mSubscriptions.push_back({owner, owner != nullptr, std::move(handler)});
  }
  template <std::derived_from<Tracked> Owner, class Base>
  void Subscribe(Owner* owner, void (Base::*method)(Args...)) {
    Subscribe(owner, [owner, method](Args... args) { (owner->*method)(args...); });
  }

  /// Ends every subscription of that owner.
  void Unsubscribe(const Tracked* owner) {
    for (Subscription& subscription : mSubscriptions) {
      if (subscription.owner == owner) subscription.End();
    }
    Sweep();
  }

  void Clear() {
    for (Subscription& subscription : mSubscriptions) subscription.End();
    Sweep();
  }

  void Raise(Args... args) {
    ++mRaising;
    auto next = mSubscriptions.begin();
    for (auto left = mSubscriptions.size(); left > 0; --left, ++next) {
      if (!next->Ended() && !Log::Guard("An event handler", [&] { next->handler(args...); })) next->End();
    }
    --mRaising;
    Sweep();
  }

 private:
  struct Subscription {
    Ref<const Tracked> owner;
    bool owned;
    std::function<void(Args...)> handler;

    bool Ended() const { return owned && !owner; }
    void End() {
      owner = nullptr;
      owned = true;
    }
  };

  void Sweep() {
    if (mRaising == 0) mSubscriptions.remove_if([](const Subscription& s) { return s.Ended(); });
  }

  std::list<Subscription> mSubscriptions;  // a list, because a running handler must not move
  int mRaising = 0;
};

}  // namespace zen
