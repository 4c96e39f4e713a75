#include "engine/assets/TemplateSource.h"

#include <algorithm>
#include <array>

#include "engine/assets/Assets.h"

namespace zen {
namespace {

constexpr int kMaxNesting = 16;
/// The siblings that one `repeat` makes, and the objects that all of a file's repeats make together.
constexpr Within kRepeats{0, 1000};
constexpr std::size_t kMostCopies = 10000;

/// Replaces the parameters that `values` has, and leaves the others for an inner or outer scope.
void Substitute(Data& data, const Data& values) {
  for (Data& item : data.items) {
    const Data* const key = item.key.starts_with('$') ? values.Find(item.key.substr(1)) : nullptr;
    if (key) item.key = key->text;
    Substitute(item, values);
  }
  if (data.text.find('$') == std::string::npos) return;
  if (const Data* whole = data.text.starts_with('$') ? values.Find(data.text.substr(1)) : nullptr) {
    std::string key = std::move(data.key);
    data = *whole;
    data.key = std::move(key);
    return;
  }
  for (const Data& value : values.items) {
    const std::string mark = "${" + value.key + '}';
    for (auto at = data.text.find(mark); at != std::string::npos; at = data.text.find(mark, at)) {
      data.text.replace(at, mark.size(), value.text);
      at += value.text.size();
    }
  }
}

void Merge(Data& base, Data over);

void MergeChildren(Data& base, Data over) {
  const auto inherited = std::ssize(base.items);
  for (Data& child : over.items) {
    const Data* const name = child.Find("name");
    const auto end = base.items.begin() + inherited;
    const auto same = std::find_if(base.items.begin(), end, [name](const Data& other) {
      return name && other.Find("name") && other.Find("name")->text == name->text;
    });
    if (same == end) {
      base.items.push_back(std::move(child));
    } else {
      Merge(*same, std::move(child));
    }
  }
}

void Merge(Data& base, Data over) {
  base.kind = Data::Kind::Map;
  if (over.Find("margin")) base.Take("size");  // it would be added to the area that the margin leaves
  for (Data& member : over.items) {
    Data* const old = base.Find(member.key);
    if (old && old->IsList() && member.key == "children") {
      MergeChildren(*old, std::move(member));
    } else if (old && old->IsMap() && member.IsMap()) {
      Merge(*old, std::move(member));
    } else {
      std::string key = member.key;
      base.Set(std::move(key), std::move(member));
    }
  }
}

/// The keys that place an object, as against the arguments of its base and the behaviours that it changes.
bool IsPlacing(std::string_view key) {
  static constexpr std::array kKeys{"name",  "tag",  "layer", "active", "at",      "angle",
                                    "scale", "size", "pivot", "anchor", "anchors", "margin"};
  return std::ranges::find(kKeys, key) != kKeys.end();
}

class Expander {
 public:
  Expander(Reader& reader, bool objects) : mReader(reader), mObjects(objects) {}

  /// `user` is the object that uses this file; the arguments are taken out of it.
  Data ExpandFile(Data file, Data& user) {
    if (std::optional<Data> params = file.Take("params")) {
      for (Data& param : params->items) {
        if (std::optional<Data> argument = user.Take(param.key)) param = std::move(*argument);
      }
      Substitute(file, *params);
    }
    ReportUnknownParameters(file);
    return ExpandObject(std::move(file), &user);
  }

 private:
  /// A parameter that only the base's base declares can still be passed by the file's `user`.
  Data ExpandObject(Data object, Data* user = nullptr) {
    std::optional<Data> basePath = object.Take("extends");
    if (!basePath) basePath = object.Take("use");
    // The top object is what is asked for, and is nothing without its base.
    const bool top = user && mNesting == 0;
    if (basePath && mObjects && !top && IsUnreadable(basePath->text))
      return Hollow(std::move(object), *basePath);
    const Data* const baseFile = basePath ? FindBase(*basePath) : nullptr;
    if (basePath && !baseFile) return object;  // what it would have been is unknown, so it reads no further
    if (!baseFile) return ExpandChildren(std::move(object));

    if (user) ForwardArguments(*baseFile, *user, object);
    ++mNesting;
    Data base = ExpandFile(*baseFile, object);
    --mNesting;
    // Built without a base further down: what is left of this object's own part was for that base too.
    if (const Data* const hollow = base.Find(kHollowKey)) {
      if (top) {
        Assets::ReportNamed(mReader, *basePath, hollow->text);
        return object;
      }
      object = Placing(std::move(object));
    }
    base.file = object.file;
    base.line = object.line;
    base.Set(std::string(kMadeFromKey), Data::Of(Data::Kind::Text, baseFile->Where()));
    Merge(base, ExpandChildren(std::move(object)));
    return base;
  }

  /// What the file's parameters left is a counter of `repeat`, or a parameter that the file doesn't declare,
  /// which would otherwise be passed on and show only where the value arrives.
  void ReportUnknownParameters(const Data& data) {
    // As `Substitute` reads them: a whole key or value, or "${name}" inside a text.
    std::vector<std::string_view> names;
    for (const std::string_view whole : {std::string_view(data.key), std::string_view(data.text)}) {
      if (whole.starts_with('$') && !whole.starts_with("${")) names.push_back(whole.substr(1));
    }
    const std::string_view text = data.text;
    for (auto at = text.find("${"); at != std::string_view::npos; at = text.find("${", at + 2)) {
      names.push_back(text.substr(at + 2, text.find('}', at) - at - 2));
    }
    for (const std::string_view name : names) {
      if (name != "i" && name != "n") return mReader.Fail(data, "there is no parameter '{}'", name);
    }
    for (const Data& item : data.items) ReportUnknownParameters(item);
  }

  static void ForwardArguments(const Data& baseFile, Data& from, Data& to) {
    const Data* const params = baseFile.Find("params");
    if (!params) return;
    for (const Data& param : params->items) {
      if (std::optional<Data> argument = from.Take(param.key)) to.Set(param.key, std::move(*argument));
    }
  }

  /// There, but it can't be read, which was logged as it was read.
  bool IsUnreadable(const std::string& path) const {
    return mNesting <= kMaxNesting && Assets::Exists(path) && !Assets::Read(path);
  }

  /// A base that can't be read is most often a backing or a decoration: the object is built without it, in
  /// its own place and with its own children, so that what stands on it stays. Its behaviours are left out
  /// too, since they may only change what the base gave (a plate's slant without the plate would be a white
  /// box), and whatever wanted a part of it reports the base's problem.
  Data Hollow(Data object, const Data& basePath) {
    Data kept = Placing(std::move(object));
    kept.Set(std::string(kHollowKey), WriteValue(Assets::ProblemOf(basePath.text)));
    return ExpandChildren(std::move(kept));
  }

  /// Its place and its children.
  static Data Placing(Data object) {
    Data kept = Data::Of(Data::Kind::Map);
    kept.file = object.file;
    kept.line = object.line;
    for (Data& member : object.items) {
      if (IsPlacing(member.key) || member.key == "children") kept.items.push_back(std::move(member));
    }
    return kept;
  }

  const Data* FindBase(const Data& path) {
    if (mNesting > kMaxNesting) {
      mReader.Fail(path, "'{}' contains itself", path.text);
    } else if (!path.IsScalar() || path.text.empty()) {
      mReader.Fail(path, "expected the name of a template");
    } else if (!Assets::Exists(path.text)) {
      // Named as the file it would be, which is what to mend; each user says so once, in its own line.
      mReader.Fail(path, "{}.yaml: no such asset", path.text);
    } else if (const Data* const base = Assets::Read(path.text)) {
      return base;
    } else {
      Assets::ReportNamed(mReader, path, Assets::ProblemOf(path.text));
    }
    return nullptr;
  }

  Data ExpandChildren(Data object) {
    Data* const children = object.Find("children");
    if (!children || !children->IsList()) return object;
    for (Data& child : std::exchange(children->items, {})) {
      for (Data& copy : Repeat(std::move(child))) {
        const std::size_t before = mReader.problems.size();
        Data expanded = ExpandObject(std::move(copy));
        if (mReader.problems.size() > before) LeaveOut(expanded, before);
        children->items.push_back(std::move(expanded));
      }
    }
    return object;
  }

  /// Takes the problems from `from` on out of the reader and into the child, which keeps only its name.
  void LeaveOut(Data& child, std::size_t from) {
    Data problems = Data::Of(Data::Kind::List);
    for (auto problem = mReader.problems.begin() + static_cast<std::ptrdiff_t>(from);
         problem != mReader.problems.end(); ++problem)
      problems.items.push_back(WriteValue(*problem));
    mReader.problems.resize(from);
    Data kept = Data::Of(Data::Kind::Map);
    kept.file = child.file;
    kept.line = child.line;
    if (std::optional<Data> name = child.Take("name")) kept.Set("name", std::move(*name));
    kept.Set(std::string(kLeftOutKey), std::move(problems));
    child = std::move(kept);
  }

  std::vector<Data> Repeat(Data object) {
    if (!object.Find("repeat") && !object.Find("each")) return {std::move(object)};
    const auto entries = Take<std::vector<Data>>(object, "each");
    const auto count = std::max<std::size_t>(Take<std::uint16_t>(object, "repeat", kRepeats), entries.size());
    const auto step = Take<std::optional<Vec2>>(object, "step");
    if ((mCopies += count) > kMostCopies) {
      mReader.Fail(object, "repeats make more than {} objects", kMostCopies);
      return {};
    }

    std::vector<Data> copies(count, object);
    for (std::size_t i = 0; i < count; ++i) {
      Data& copy = copies[i];
      if (i < entries.size()) Merge(copy, entries[i]);
      if (step) copy.Set("at", WriteValue(Take<Vec2>(copy, "at") + *step * static_cast<float>(i)));
      Data counters;
      counters.Set("i", WriteValue(i));
      counters.Set("n", WriteValue(i + 1));
      Substitute(copy, counters);
    }
    return copies;
  }

  template <class T>
  T Take(Data& object, std::string_view key, std::optional<Within> bounds = {}) {
    T value{};
    const std::optional<Data> data = object.Take(key);
    if (data && (!bounds || bounds->Check(*data, mReader))) ReadValue(value, *data, mReader);
    return value;
  }

  Reader& mReader;
  /// Objects, rather than a record.
  bool mObjects;
  int mNesting = 0;
  std::size_t mCopies = 0;
};

}  // namespace

Data ExpandTemplate(Data source, Reader& reader, bool objects) {
  Data noArguments;
  return Expander(reader, objects).ExpandFile(std::move(source), noArguments);
}

}  // namespace zen
