#pragma once

#include <concepts>
#include <memory>
#include <type_traits>
#include <typeinfo>

namespace zen {

/// Base of everything that a `Ref` can point at.
class Tracked {
 public:
  Tracked() = default;
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;
  virtual ~Tracked() = default;

 private:
  template <class>
  friend class Ref;

  std::shared_ptr<void> mLife = std::make_shared<char>();
};

namespace detail {
[[noreturn]] void ThrowEmptyRef(const std::type_info& pointer);
}

/// A weak handle: it tests false once its target is destroyed. Following an empty one throws, which the
/// engine logs, skipping the rest of that hook. `T` may be incomplete wherever the handle is only held.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : mTarget(target) {
    if (!target) return;
    // An interface that isn't tracked itself is found through what implements it.
    if constexpr (std::is_base_of_v<Tracked, T>) {
      mLife = static_cast<const Tracked*>(target)->mLife;
    } else if (const auto* tracked = dynamic_cast<const Tracked*>(target)) {
      mLife = tracked->mLife;
    }
  }
  template <class U>
  requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other) : Ref(other.Get()) {}

  T* Get() const { return mLife.expired() ? nullptr : mTarget; }
  operator T*() const { return Get(); }
  T& operator*() const { return *operator->(); }
  T* operator->() const {
    if (mLife.expired()) detail::ThrowEmptyRef(typeid(T*));
    return mTarget;
  }

 private:
  T* mTarget = nullptr;
  std::weak_ptr<void> mLife;
};

}  // namespace zen
