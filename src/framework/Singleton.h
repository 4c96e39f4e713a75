#pragma once

#include "engine/scene/World.h"
#include "framework/ui/BaseUIComp.h"

namespace zen::Quillon {

/// A plain object that is made on first use and lasts for the whole run.
template <class T>
class Singleton {
 public:
  static T* I() {
    static T singleton;
    return &singleton;
  }
};

/// A behaviour that is looked up in the loaded scenes, or else made on an object of its own.
template <class T, class Base = Behaviour>
class SingletonMono : public Base {
 public:
  static T* I() {
    if (!singleton) singleton = World::Current().Find<T>();
    if (!singleton) singleton = Object::Create("[@" + TypeName(typeid(T)) + "]")->template Add<T>();
    return singleton;
  }

  /// Unlike `I`, this never looks for one or makes one.
  static bool IsInstanceValid() { return singleton != nullptr; }

 private:
  static inline Ref<T> singleton;
};

/// The same for a part of the user interface.
template <class T>
using SingletonUI = SingletonMono<T, BaseUIComp>;

/// A behaviour that is placed in a scene by hand. The first one to wake is the instance.
template <class T>
class ManualSingletonMono : public Behaviour {
 public:
  /// Empty while there is none.
  static const Ref<T>& I() { return instance; }
  static bool IsInstanceValid() { return instance != nullptr; }

  void Awake() override {
    if (!instance) instance = static_cast<T*>(this);
  }
  void OnDestroy() override {
    if (instance == this) instance = nullptr;
  }

 private:
  static inline Ref<T> instance;
};

}  // namespace zen::Quillon

namespace zen {
using Quillon::ManualSingletonMono;
using Quillon::Singleton;
using Quillon::SingletonMono;
using Quillon::SingletonUI;
}  // namespace zen
