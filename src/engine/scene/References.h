#pragma once

// A `Ref` field names an object; a `Ref` to a behaviour takes the first one of its type on that object.
//
//   Title               the nearest object of that name: below this one, else below its parent, and so on up
//   Footer/Title        the nearest Title below the nearest Footer
//   .   ..              this object, its parent
//   .:DashingControl#2  the behaviour written under that key, where several would fit
//   /Effects/Spark      another template, to be instantiated
//   Star*               for a list: all the nearest objects whose names begin like that, in order

#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/Ref.h"

namespace zen {

/// While a template is built, what is left out of it so far. A reference to one of those objects, or to a
/// name that can't be found while some object's contents are unknown, is left unset with no problem of its
/// own: what left them out was reported.
struct LeftOutObjects {
  std::unordered_set<const Object*> objects;
  /// Some object is left out before its children were known.
  bool unknownContents = false;
  /// Where the file that an object is made from begins, for a reference that finds it without its part.
  std::unordered_map<const Object*, std::string> madeFrom;
  /// Objects built without their base, which couldn't be read, and its problem. A reference that wants a
  /// part from one of them is left unset, and its owner has that problem.
  std::unordered_map<const Object*, std::string> hollow;

  /// That object or one above it.
  bool Contains(const Object& object) const;
};

/// References consult `leftOut` (which may be null) until it is replaced; returns the one it replaces.
const LeftOutObjects* ConsultLeftOut(const LeftOutObjects* leftOut);

namespace detail {

struct ReferenceType {
  const std::type_info& info;
  bool (*accepts)(const Tracked&);
};

Tracked* ResolveReference(const Data& data, Reader& reader, const ReferenceType& type);
std::vector<Tracked*> ResolvePattern(const Data& data, Reader& reader, const ReferenceType& type);

}  // namespace detail

template <class T>
struct Codec<Ref<T>> {
  static void Read(Ref<T>& ref, const Data& data, Reader& reader) {
    ref = static_cast<T*>(detail::ResolveReference(data, reader, kType));
  }
  static void ReadPattern(std::vector<Ref<T>>& refs, const Data& data, Reader& reader) {
    refs.clear();
    for (Tracked* target : detail::ResolvePattern(data, reader, kType))
      refs.emplace_back(static_cast<T*>(target));
  }
  static void Repoint(Ref<T>& ref, const CloneMap& clones) {
    if (const auto clone = clones.find(ref.Get()); clone != clones.end())
      ref = static_cast<T*>(clone->second);
  }

 private:
  static constexpr detail::ReferenceType kType{
      typeid(T), [](const Tracked& target) { return dynamic_cast<const T*>(&target) != nullptr; }};
};

}  // namespace zen
