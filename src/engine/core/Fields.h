#pragma once

// A behaviour or a record lists its fields once:
//
//   void Describe(Fields& fields) { fields("speed", speed)("target", target); }
//
// That list reads assets and saved JSON, writes JSON, clones objects and answers type queries. A field's
// type needs a `Codec`; Codecs.h has the common ones and says how each is written.
//
// A reference field (a `Ref`, a shared asset's pointer, a `LazyTemplate`, or a list or map of them) is
// required: a template that leaves it unset is not built, and a behaviour made without it never runs. One
// that may be left unset is declared so, by its type for a single reference, or in the list for a list:
//
//   Maybe<Ref<Button>> closeButton;                 // reached only through a check; see Maybe.h
//   fields("closeButton", closeButton).Optional()("extras", extras);

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <ranges>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/core/Data.h"
#include "engine/core/Log.h"
#include "engine/core/Maybe.h"

namespace zen {

class Object;
class Tracked;
template <class>
class Ref;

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

namespace detail {
template <class T>
inline constexpr bool kIsRef = false;
template <class T>
inline constexpr bool kIsRef<Ref<T>> = true;
}  // namespace detail

/// A field that names something which code then follows.
template <class T>
concept Reference = std::is_pointer_v<T> || detail::kIsRef<T> || requires(const T& value) {
  value.IsNamed();
};

/// A list or map of references.
template <class T>
concept ReferenceList =
    !Reference<T> && ((requires { typename T::mapped_type; } && Reference<typename T::mapped_type>) ||
                      (std::ranges::range<T> && Reference<std::ranges::range_value_t<T>>));

/// Whether a reference, or each one of a list or map of them, points at something.
template <class T>
requires Reference<T> || ReferenceList<T>
bool IsSet(const T& value) {
  if constexpr (std::is_pointer_v<T>) {
    return value != nullptr;
  } else if constexpr (requires { value.IsNamed(); }) {
    return value.IsNamed();
  } else if constexpr (Reference<T>) {
    return value.Get() != nullptr;
  } else if constexpr (requires { typename T::mapped_type; }) {
    return !value.empty() &&
           std::ranges::all_of(value, [](const auto& entry) { return IsSet(entry.second); });
  } else {
    return !std::ranges::empty(value) &&
           std::ranges::all_of(value, [](const auto& item) { return IsSet(item); });
  }
}

namespace detail {
/// Appends what a reference, or each one of a list or map of them, points at now.
template <class T>
void AddTargets(const T& value, std::vector<const Tracked*>& targets) {
  if constexpr (kIsRef<T>) {
    using Target = std::remove_pointer_t<decltype(value.Get())>;
    if (Target* const target = value.Get()) {
      if constexpr (std::is_base_of_v<Tracked, Target>) {
        targets.push_back(target);
      } else if constexpr (std::is_polymorphic_v<Target>) {
        if (const auto* tracked = dynamic_cast<const Tracked*>(target)) targets.push_back(tracked);
      }
    }
  } else if constexpr (requires { value.Value(); }) {
    AddTargets(value.Value(), targets);
  } else if constexpr (requires { typename T::mapped_type; }) {
    for (const auto& entry : value) AddTargets(entry.second, targets);
  } else if constexpr (std::ranges::range<T>) {
    for (const auto& item : value) AddTargets(item, targets);
  }
}
}  // namespace detail

class Fields;

/// A record of fields inside another, whose own references are required as if they stood in the outer one.
template <class T>
concept Described = requires(T& record, Fields& fields) {
  record.Describe(fields);
};

template <class T>
inline constexpr bool kHoldsRecords = Described<T>;
template <class T>
inline constexpr bool kHoldsRecords<std::optional<T>> = kHoldsRecords<T>;
template <class T>
inline constexpr bool kHoldsRecords<std::vector<T>> = kHoldsRecords<T>;
template <class T, std::size_t N>
inline constexpr bool kHoldsRecords<std::array<T, N>> = kHoldsRecords<T>;
template <class K, class T, class L>
inline constexpr bool kHoldsRecords<std::map<K, T, L>> = kHoldsRecords<T>;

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
    /// Null unless the field is a required reference, or holds records that have some.
    bool (*isSet)(const void* value) = nullptr;
    /// The field holds records, which are complete when each of theirs is set.
    bool nested = false;
    /// Optional, but a template must name it: what it names may only be lost to damage, which is reported.
    bool named = false;
    /// Null unless the field holds references to tracked things, which it appends.
    void (*targets)(const void* value, std::vector<const Tracked*>& targets) = nullptr;

    /// Required, and unset.
    bool IsMissing() const { return isSet && !isSet(value); }
  };

  /// Adds fields as `Fields` does, for lists and maps of references that may be empty or hold gaps, and, with
  /// `Named()`, for a `Maybe` or a list that a template must name although what it names may be left out.
  class OptionalFields {
   public:
    template <class T>
    requires ReferenceList<T> ||(!Reference<T> && requires(const T& maybe) { maybe.Value(); }) OptionalFields&
    operator()(const char* name, T& value) {
      mFields.Add(name, &value, kTypeOf<T>);
      mFields.mFields.back().named = mNamed;
      mFields.mFields.back().targets = kTargetsOf<T>;
      return *this;
    }

   private:
    friend class Fields;
    OptionalFields(Fields& fields, bool named) : mFields(fields), mNamed(named) {}
    Fields& mFields;
    bool mNamed;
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
    if constexpr (Reference<T> || ReferenceList<T>) {
      Add(name, &value, kTypeOf<T>, bounds,
          [](const void* field) { return IsSet(*static_cast<const T*>(field)); });
      mFields.back().targets = kTargetsOf<T>;
    } else if constexpr (kHoldsRecords<T>) {
      Add(name, &value, kTypeOf<T>, bounds,
          [](const void* field) { return IsComplete(*static_cast<const T*>(field)); });
      mFields.back().nested = true;
    } else {
      Add(name, &value, kTypeOf<T>, bounds);
    }
    return *this;
  }

  OptionalFields Optional() { return OptionalFields(*this, false); }
  OptionalFields Named() { return OptionalFields(*this, true); }

  const std::vector<Field>& All() const { return mFields; }
  const Field* Find(std::string_view name) const;
  /// The first required field that is unset, or null.
  const Field* FirstUnset() const;
  /// What the reference fields point at now, in the order in which they were listed.
  std::vector<const Tracked*> Targets() const;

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

  template <class T>
  static constexpr void (*kTargetsOf)(const void*, std::vector<const Tracked*>&) =
      [](const void* value, std::vector<const Tracked*>& targets) {
        detail::AddTargets(*static_cast<const T*>(value), targets);
      };

  void Add(const char* name, void* value, const Type& type, std::optional<Within> bounds = {},
           bool (*isSet)(const void*) = nullptr);

  template <class T>
  static bool IsComplete(const T& value) {
    if constexpr (Described<T>) {
      return !Fields::Of(const_cast<T&>(value)).FirstUnset();
    } else if constexpr (requires { typename T::mapped_type; }) {
      return std::ranges::all_of(value, [](const auto& entry) { return IsComplete(entry.second); });
    } else if constexpr (requires { value.has_value(); }) {
      return !value || IsComplete(*value);
    } else {
      return std::ranges::all_of(value, [](const auto& item) { return IsComplete(item); });
    }
  }

  std::vector<Field> mFields;
};

}  // namespace zen

#include "engine/core/Codecs.h"
