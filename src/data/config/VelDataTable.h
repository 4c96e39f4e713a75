#pragma once

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Fields.h"

namespace zen {

/// A shipped table. Its file gives the table's `type`, names the integer field that is its key, and lists
/// the `records`. Pointers to records last as long as the table.
template <class T>
class VelDataTable {
 public:
  std::string type;
  std::string primaryKeyName;
  std::vector<T> records;

  void Describe(Fields& fields) {
    fields("type", type)("primaryKeyName", primaryKeyName)("records", records);
  }

  int Count() const { return static_cast<int>(records.size()); }
  /// Whether `primaryKeyName` names a whole-number field of a record, which the searches below look at.
  bool HasKey() const {
    T probe{};
    const Fields fields = Fields::Of(probe);
    const Fields::Field* const key = fields.Find(primaryKeyName);
    return key && key->type->info == typeid(int);
  }

  /// The first record with that key, or null.
  T* GetRecord(int key) {
    const int index = GetRecordIndex(key);
    return index < 0 ? nullptr : &records[index];
  }
  /// Its position, or -1.
  int GetRecordIndex(int key) { return NormalSearch(0, Count(), key); }

  /// All records with that key, in a table that is sorted by it: first downwards from the one that the
  /// search hits, then that one and upwards.
  std::vector<T*> GetRecords(int key) {
    const int hit = BinarySearch(0, Count(), key);
    if (hit < 0) return {};
    std::vector<T*> found;
    for (int i = hit - 1; i >= 0 && KeyAt(i) == key; --i) found.push_back(&records[i]);
    for (int i = hit; i < Count() && KeyAt(i) == key; ++i) found.push_back(&records[i]);
    return found;
  }

  /// Looks at the positions from `index` up to `length`. -1 if the key isn't there.
  int NormalSearch(int index, int length, int key) {
    CheckRange(index, length);
    for (int i = index; i < length; ++i) {
      if (KeyAt(i) == key) return i;
    }
    return -1;
  }

  /// If the key isn't there, gives the complement of the position where it would be.
  int BinarySearch(int index, int length, int key) {
    CheckRange(index, length);
    int low = index;
    int high = index + length - 1;
    while (low <= high) {
      const int middle = low + (high - low) / 2;
      if (KeyAt(middle) == key) return middle;
      if (KeyAt(middle) > key) {
        high = middle - 1;
      } else {
        low = middle + 1;
      }
    }
    return ~low;
  }

 private:
  void CheckRange(int index, int length) const {
    if (index < 0) throw std::out_of_range("index is less than the lower bound of array.");
    if (length < 0) throw std::out_of_range("Value has to be >= 0.");
    if (Count() - length < index)
      throw std::out_of_range("index and length do not specify a valid range in array.");
  }

  int KeyAt(int index) {
    auto* const record = reinterpret_cast<std::byte*>(&records[index]);
    if (!primaryKeyInfo) {
      const Fields fields = Fields::Of(records[index]);
      const Fields::Field* const key = fields.Find(primaryKeyName);
      if (!key || key->type->info != typeid(int)) {
        throw std::logic_error(fmt::format("{} has no integer key '{}'", type, primaryKeyName));
      }
      primaryKeyInfo = static_cast<std::byte*>(key->value) - record;
    }
    return *reinterpret_cast<int*>(record + *primaryKeyInfo);
  }

  /// Where the key lies within a record; found by name on the first look-up.
  std::optional<std::ptrdiff_t> primaryKeyInfo;
};

}  // namespace zen
