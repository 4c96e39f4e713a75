#pragma once

#include <cstddef>
#include <type_traits>
#include <utility>

namespace zen {

namespace detail {
template <class R>
struct Referent {
  using type = std::remove_pointer_t<decltype(std::declval<const R&>().Get())>;
};
template <class T>
struct Referent<T*> {
  using type = T;
};
}  // namespace detail

/// A reference field that a template may leave unset: a `Ref<T>`, a shared asset's `T*` or a `LazyTemplate`.
/// Every other reference field is required, so a behaviour is never built without it. This one has no `->`
/// and no conversion to `T*`, so the compiler lets code reach it only through a check:
///
///   if (Button* close = closeButton.Get()) close->interactable = true;
///   closeButton.IfSet([](Button& close) { close.SetActive(false); });
template <class R>
class Maybe {
 public:
  using Target = typename detail::Referent<R>::type;

  Maybe() = default;
  Maybe(std::nullptr_t) {}
  Maybe(R value) : mValue(std::move(value)) {}
  template <class U>
  requires std::is_convertible_v<U*, Target*> Maybe(U* target) : mValue(target) {}

  explicit operator bool() const { return Get() != nullptr; }
  /// Null while unset, or once its target is gone.
  Target* Get() const {
    if constexpr (std::is_pointer_v<R>) {
      return mValue;
    } else {
      return mValue.Get();
    }
  }
  /// Calls `action` with the target, if there is one. True if it did.
  template <class Action>
  bool IfSet(Action&& action) const {
    Target* const target = Get();
    if (target) std::forward<Action>(action)(*target);
    return target != nullptr;
  }

  friend bool operator==(const Maybe& maybe, const Target* target) { return maybe.Get() == target; }

  R& Value() { return mValue; }
  const R& Value() const { return mValue; }

 private:
  R mValue{};
};

}  // namespace zen
