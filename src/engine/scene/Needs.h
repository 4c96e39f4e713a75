#pragma once

// What a behaviour finds for itself, rather than being given in a field, is declared beside its fields:
//
//   void Need(Needs& needs) override {
//     needs.Component<Image>().Child<Label>("Title").Entries("stagePositions", stagePositions, kStages);
//   }
//
// The template builder asks for it once the fields are read, and again once damaged children are left out,
// so a template that doesn't hold what its code will look up isn't built, with one error naming the file,
// the line and the first thing missing. Code may then follow the lookup without a check of its own.

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/core/Fields.h"
#include "engine/core/Names.h"
#include "engine/scene/Object.h"

namespace zen {

class Behaviour;

class Needs {
 public:
  /// `source` is what the template wrote for the behaviour; `madeFrom`, where the files that its object is
  /// made from begin, if it is made from one; `writtenByUser`, whether the behaviour is written in the file
  /// that uses them rather than in one of them.
  Needs(Object& self, const Data& source, Reader& reader, std::string_view madeFrom = {},
        bool writtenByUser = false)
      : mSelf(self), mSource(source), mReader(reader), mMadeFrom(madeFrom), mWrittenByUser(writtenByUser) {}

  /// A behaviour of that type beside this one.
  template <class T>
  Needs& Component() {
    if (mFailed || mSelf.Get<T>()) return *this;
    // That file most likely lost it.
    if (mWrittenByUser && !mMadeFrom.empty())
      return Fail("it needs {} beside it, and its object is made from {}", Named<T>(), mMadeFrom);
    return Fail("it needs {} beside it", Named<T>());
  }
  /// One on this object or below it.
  template <class T>
  Needs& InChildren() {
    if (!mFailed && !mSelf.GetInChildren<T>(Search::All))
      Fail("it needs {} on its object or below it", Named<T>());
    return *this;
  }
  /// An object at that path below this one, such as "Panel/Title".
  Needs& Child(std::string_view path) {
    if (!mFailed && !mSelf.FindChild(path)) Fail("it needs a child '{}'", path);
    return *this;
  }
  /// The same, carrying a behaviour of that type.
  template <class T>
  Needs& Child(std::string_view path) {
    if (mFailed) return *this;
    const Ref<Object> child = mSelf.FindChild(path);
    if (!child) {
      Fail("it needs a child '{}'", path);
    } else if (!child->Get<T>()) {
      Fail("its child '{}' needs {}", path, Named<T>());
    }
    return *this;
  }
  /// At least that many children, which code takes by their place.
  Needs& Children(int count) {
    if (!mFailed && mSelf.ChildCount() < count)
      Fail("it needs {} {}, and has {}", count, count == 1 ? "child" : "children", mSelf.ChildCount());
    return *this;
  }
  /// A template that it instantiates, which must carry a behaviour of that type on its top object.
  template <class T>
  Needs& Carries(std::string_view field, const Object* made) {
    if (!mFailed && made && !made->Get<T>()) FailAt(field, "what it names needs {}", Named<T>());
    return *this;
  }
  /// The object that holds `placed`, unless that is this one, carries a T: a row of buttons its layout,
  /// without which they would lie one over another. Says "the {kind} 'Name' needs a Layout to place {what}".
  template <class T>
  Needs& HolderCarries(std::string_view field, const Object* placed, std::string_view kind,
                       std::string_view what) {
    const Object* const holder = placed ? placed->Parent() : nullptr;
    if (!mFailed && holder && holder != &mSelf && !holder->Get<T>())
      FailAt(field, "the {} '{}' needs {} to place {}", kind, holder->name, Named<T>(), what);
    return *this;
  }
  /// At least `needed` entries in the list or map that the field holds, because code indexes that far.
  template <class List>
  Needs& Entries(std::string_view field, const List& list, std::size_t needed) {
    if (!mFailed && list.size() < needed)
      FailAt(field, "has {} {}, and {} are needed", list.size(), list.size() == 1 ? "entry" : "entries",
             needed);
    return *this;
  }

  /// An entry for each of `keys` in the map that the field holds, because code looks them up.
  template <class Map>
  Needs& Keys(std::string_view field, const Map& map, std::initializer_list<typename Map::key_type> keys) {
    for (const auto& key : keys) {
      if (mFailed) break;
      if (!map.contains(key)) FailAt(field, "has no entry for {}", EnumName(key));
    }
    return *this;
  }
  /// The same, for every member of the enum that keys it.
  template <class Map>
  Needs& EveryKey(std::string_view field, const Map& map) {
    using Key = typename Map::key_type;
    for (std::size_t i = 0; i < kEnumNames<Key>.size() && !mFailed; ++i) {
      if (!kEnumNames<Key>[i].empty() && !map.contains(static_cast<Key>(i)))
        FailAt(field, "has no entry for {}", kEnumNames<Key>[i]);
    }
    return *this;
  }

  /// A problem of its own, reported where the behaviour is written.
  template <class... Args>
  Needs& Fail(fmt::format_string<Args...> format, Args&&... args) {
    mFailed = true;
    mReader.Fail(mSource, format, std::forward<Args>(args)...);
    return *this;
  }
  /// The same, reported where the field is written, or where the behaviour is if the field isn't.
  template <class... Args>
  Needs& FailAt(std::string_view field, fmt::format_string<Args...> format, Args&&... args) {
    const Data* const written = mSource.Find(field);
    mFailed = true;
    mReader.Fail(written ? *written : mSource, format, std::forward<Args>(args)...);
    return *this;
  }

  Object& Self() const { return mSelf; }
  const Data& Source() const { return mSource; }
  Reader& GetReader() const { return mReader; }
  /// Where the files that the object is made from begin, such as "UI/Main/Tile.yaml:2, which is made from
  /// UI/Common/Pressable.yaml:1"; empty if it is written whole where it stands.
  std::string_view MadeFrom() const { return mMadeFrom; }
  /// Only the first problem is reported: one error for one behaviour.
  bool Failed() const { return mFailed; }

 private:
  /// "a Button", "an Image".
  template <class T>
  static std::string Named() {
    const std::string name = TypeName(typeid(T));
    return (std::string_view("AEIOU").find(name.front()) == std::string_view::npos ? "a " : "an ") + name;
  }

  Object& mSelf;
  const Data& mSource;
  Reader& mReader;
  std::string_view mMadeFrom;
  bool mWrittenByUser;
  bool mFailed = false;
};

}  // namespace zen
