#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

namespace zen {

/// Behaviours in creation order. They may join and leave while the list is being walked.
template <class T>
class BehaviourList {
 public:
  void Add(T& behaviour) { mItems.insert(From(behaviour.CreationOrder()), &behaviour); }

  void Remove(const T& behaviour) {
    const auto item = From(behaviour.CreationOrder());
    if (item != mItems.end() && *item == &behaviour) mItems.erase(item);
  }

  template <class Visit>
  void ForEach(Visit&& visit) const {
    for (std::size_t i = 0; i < mItems.size();) {
      T* const item = mItems[i];
      visit(*item);
      const bool stayed = i < mItems.size() && mItems[i] == item;
      i = stayed ? i + 1 : static_cast<std::size_t>(From(item->CreationOrder() + 1) - mItems.begin());
    }
  }

  /// For walks that call no hooks.
  const std::vector<T*>& Items() const { return mItems; }

 private:
  auto From(std::uint64_t order) const {
    return std::ranges::lower_bound(mItems, order, {}, &T::CreationOrder);
  }

  std::vector<T*> mItems;
};

}  // namespace zen
