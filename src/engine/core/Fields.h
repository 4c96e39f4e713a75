#pragma once

// A behaviour or a record lists its fields once:
//
//   void Describe(Fields& fields) { fields("speed", speed)("target", target); }
//
// That list reads assets and saved JSON, writes JSON, clones objects and answers type queries. A field's
// type needs a `Codec`; Codecs.h has the common ones and says how each is written.
//
// A reference that the code follows without a check is listed as required, and a template that leaves it
// unset is not built:
//
//   fields.Required()("closeButton", closeButton)("rows", rows);

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/core/Data.h"
#include "engine/core/Log.h"

namespace zen {

class Object;
class Tracked;

/// The state of one read. A value that can't be read is reported and keeps what it had.
struct Reader {
  /// An asset with an unknown key has a typing mistake; a save with one is from another version.
  bool rejectUnknownKeys = true;
  /// The object from which references are looked up.
  Object* scope = nullptr;
  std::vector<std::string> problems;

  template <class... Args>
  void Fail(const Data& at, fmt::format_string<Args...> format, Args&&... args) {
    Report(at, fmt::format(format, std::forward<Args>(args)...));
  }
  void Report(const Data& at, std::string_view problem);
  /// Logs each problem as an error. True if there were none.
  bool LogProblems() const;
};

/// The range of a number that sizes work: a count, a rate, a length of time. A field given one is reported,
/// and keeps its value, unless every number in what is read for it lies within.
struct Within {
  double min;
  double max;

  /// True if every number in `data` lies within; otherwise reports the first that doesn't.
  bool Check(const Data& data, Reader& reader) const;
};

/// Each original and its copy, so that references inside a clone stay inside it.
using CloneMap = std::unordered_map<const Tracked*, Tracked*>;

/// Specialisations have `static void Read(T&, const Data&, Reader&)`, and where it makes sense
/// `static Data Write(const T&)` and `static void Repoint(T&, const CloneMap&)`.
template <class T>
struct Codec;

template <class T>
void ReadValue(T& value, const Data& data, Reader& reader) {
  Codec<T>::Read(value, data, reader);
}

template <class T>
Data WriteValue(const T& value) {
  if constexpr (requires { Codec<T>::Write(value); }) return Codec<T>::Write(value);
  return {};
}

template <class T>
void RepointValue([[maybe_unused]] T& value, [[maybe_unused]] const CloneMap& clones) {
  if constexpr (requires { Codec<T>::Repoint(value, clones); }) Codec<T>::Repoint(value, clones);
}

/// Whether a reference, or each one of a list or map of them, points at something.
template <class T>
bool IsSet(const T& value) {
  if constexpr (std::is_pointer_v<T>) {
    return value != nullptr;
  } else if constexpr (requires { value.Get() == nullptr; }) {
    return value.Get() != nullptr;
  } else if constexpr (requires { typename T::mapped_type; }) {
    return !value.empty() &&
           std::ranges::all_of(value, [](const auto& entry) { return IsSet(entry.second); });
  } else {
    static_assert(std::ranges::range<T>, "only a reference, or a list or map of them, can be required");
    return !std::ranges::empty(value) &&
           std::ranges::all_of(value, [](const auto& item) { return IsSet(item); });
  }
}

/// The fields of one record, in the order in which it listed them.
class Fields {
 public:
  struct Type {
    const std::type_info& info;
    void (*read)(void* value, const Data&, Reader&);
    Data (*write)(const void* value);
    void (*copy)(void* value, const void* source);
    void (*repoint)(void* value, const CloneMap&);
  };
  struct Field {
    std::string_view name;
    void* value;
    const Type* type;
    std::optional<Within> bounds;
    /// Null unless the field is required.
    bool (*isSet)(const void* value) = nullptr;

    /// Required, and unset.
    bool IsMissing() const { return isSet && !isSet(value); }
  };

  /// Adds fields as `Fields` does, each of them required.
  class RequiredFields {
   public:
    template <class T>
    RequiredFields& operator()(const char* name, T& value) {
      mFields.Add(name, &value, kTypeOf<T>, {},
                  [](const void* field) { return IsSet(*static_cast<const T*>(field)); });
      return *this;
    }

   private:
    friend class Fields;
    explicit RequiredFields(Fields& fields) : mFields(fields) {}
    Fields& mFields;
  };

  template <class Record>
  static Fields Of(Record& record) {
    Fields fields;
    record.Describe(fields);
    return fields;
  }

  /// `name` is not copied: pass a literal.
  template <class T>
  Fields& operator()(const char* name, T& value, std::optional<Within> bounds = {}) {
    Add(name, &value, kTypeOf<T>, bounds);
    return *this;
  }

  RequiredFields Required() { return RequiredFields(*this); }

  const std::vector<Field>& All() const { return mFields; }
  const Field* Find(std::string_view name) const;
  /// The first required field that is unset, or null.
  const Field* FirstUnset() const;

  /// Fields that `data` doesn't mention keep their values.
  void Read(const Data& data, Reader& reader) const;
  Data Write() const;
  /// `source` must describe a record of the same type.
  void CopyFrom(const Fields& source) const;
  void Repoint(const CloneMap& clones) const;

 private:
  template <class T>
  static constexpr Type kTypeOf{
      typeid(T),
      [](void* value, const Data& data, Reader& reader) { ReadValue(*static_cast<T*>(value), data, reader); },
      [](const void* value) { return WriteValue(*static_cast<const T*>(value)); },
      [](void* value, const void* source) { *static_cast<T*>(value) = *static_cast<const T*>(source); },
      [](void* value, const CloneMap& clones) { RepointValue(*static_cast<T*>(value), clones); }};

  void Add(const char* name, void* value, const Type& type, std::optional<Within> bounds = {},
           bool (*isSet)(const void*) = nullptr);

  std::vector<Field> mFields;
};

}  // namespace zen

#include "engine/core/Codecs.h"
