#pragma once

#include <any>
#include <concepts>
#include <initializer_list>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

#include "framework/Action.h"

namespace zen::Quillon::UI {

/// What a screen is opened with, by position: `CanvasManager::Push(id, {"Title", 3, [] { ... }})`.
class InitParams {
 public:
  /// Any text is held as a `std::string`, and a callable without arguments or `nullptr` as an `Action`.
  class Value {
   public:
    template <class T>
    requires(!std::same_as<T, Value> && !std::same_as<T, InitParams>) Value(T value) {
      if constexpr (std::convertible_to<T, Action>) {
        mValue = Action(std::move(value));
      } else if constexpr (std::convertible_to<T, std::string_view>) {
        mValue = std::string(value);
      } else {
        mValue = std::move(value);
      }
    }

   private:
    friend class InitParams;

    std::any mValue;
  };

  InitParams() = default;
  InitParams(std::initializer_list<Value> values) : mValues(values) {}

  void Add(Value value) { mValues.push_back(std::move(value)); }

  std::size_t Size() const { return mValues.size(); }
  bool Empty() const { return mValues.empty(); }

  /// For an optional parameter: null if it is absent or of another type.
  template <class T>
  const T* Find(std::size_t index) const {
    return index < Size() ? std::any_cast<T>(&mValues[index].mValue) : nullptr;
  }

  /// For a required parameter: its absence or a wrong type is logged, and gives `fallback`.
  template <class T>
  T Get(std::size_t index, T fallback = {}) const {
    if (const T* value = Find<T>(index)) return *value;
    LogMismatch(index, typeid(T));
    return fallback;
  }

  /// Empty unless that parameter is an action.
  Action Callback(std::size_t index) const {
    const Action* const action = Find<Action>(index);
    return action ? *action : nullptr;
  }

 private:
  void LogMismatch(std::size_t index, const std::type_info& expected) const;

  std::vector<Value> mValues;
};

}  // namespace zen::Quillon::UI

namespace zen {
using Quillon::UI::InitParams;
}
