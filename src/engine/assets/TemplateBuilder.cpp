#include "engine/assets/TemplateBuilder.h"

#include <cctype>
#include <unordered_map>

#include "engine/assets/Assets.h"
#include "engine/assets/TemplateSource.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Needs.h"
#include "engine/scene/References.h"

namespace zen {
namespace {

/// The lower-case keys of an object.
struct ObjectSettings {
  std::string name;
  std::string tag;
  Layer layer;
  bool active = true;
  Vec2 at{};
  float angle = 0;
  Vec2 scale{1, 1};
  Vec2 size{};
  std::optional<Vec2> pivot;
  std::optional<Vec2> anchor;
  std::optional<Rect> anchors;
  Data margin;

  void Describe(Fields& fields) {
    // Far beyond any screen or arena: an object out there could never be seen or pressed.
    constexpr Within kPlace{-100000, 100000};
    constexpr Within kScale{-1000, 1000};
    constexpr Within kPoint{-100, 100};
    fields("name", name)("tag", tag)("layer", layer)("active", active)("at", at, kPlace)("angle", angle);
    fields("scale", scale, kScale)("size", size, kPlace)("pivot", pivot, kPoint)("anchor", anchor, kPoint);
    fields("anchors", anchors, kPoint)("margin", margin, kPlace);
  }

  void ApplyTo(Object& object, Reader& reader) const {
    object.name = name;
    object.tag = tag;
    object.layer = layer;
    object.SetActive(active);
    object.SetLocalAngle(angle);
    object.SetScale(scale);
    const Vec2 point = anchor.value_or(Vec2(0.5F));
    object.SetPivot(pivot.value_or(point));
    object.SetAnchors(anchors.value_or(margin.IsNull() ? Rect{point, point} : Rect{{0, 0}, {1, 1}}));
    object.SetOffsets(ReadMargin(reader));
    object.SetSizeDelta(object.SizeDelta() + size);
    object.SetAnchoredPosition(object.AnchoredPosition() + at);
  }

  Rect ReadMargin(Reader& reader) const {
    Rect sides;
    if (margin.IsList()) ReadValue(sides, margin, reader);
    if (margin.IsScalar()) {
      ReadValue(sides.min, margin, reader);
      sides.max = sides.min;
    }
    return {sides.min, -sides.max};
  }
};

class Builder {
 public:
  Builder(Object& root, Reader& reader, bool wholeChildren)
      : mRoot(root), mReader(reader), mWholeChildren(wholeChildren) {}

  void Build(Object& object, const Data& source) {
    mObjects.push_back(&object);
    if (!source.IsMap()) return Blame(object, [&] { mReader.Report(source, "expected an object"); });
    if (const Data* const problems = source.Find(kLeftOutKey))
      return LeaveOutUnread(object, source, *problems);
    if (const Data* const base = source.Find(kHollowKey)) {
      mLeftOut.hollow.emplace(&object, base->text);
      mLeftOut.unknownContents = true;
    }
    Data settings = Data::Of(Data::Kind::Map);
    Blame(object, [&] {
      for (const Data& member : source.items) {
        if (std::isupper(static_cast<unsigned char>(member.key[0])) || TypeRegistry::Find(member.key)) {
          AddBehaviour(object, member);
        } else if (member.key == kMadeFromKey) {
          mLeftOut.madeFrom.emplace(&object, member.text);
          mWrittenIn.emplace(&object, source.file ? *source.file + ':' : "");
        } else if (member.key != "children" && member.key != kHollowKey) {
          settings.items.push_back(member);
        }
      }
      ApplySettings(object, settings);
    });
    // Nothing can refer to it that is not reported already.
    if (&object != &mRoot && mProblems.contains(&object)) mLeftOut.objects.insert(&object);
    if (const Data* children = source.Find("children")) BuildChildren(object, *children);
  }

  /// Comes last, when everything that a field may refer to exists.
  void ReadFields() {
    const LeftOutObjects* const outer = ConsultLeftOut(&mLeftOut);
    for (const auto& [behaviour, source] : mPending) {
      Blame(behaviour->Self(), [&] {
        bool enabled = true;
        mReader.scope = &behaviour->Self();
        Fields fields = Fields::Of(*behaviour);
        fields("enabled", enabled).Read(*source, mReader);
        behaviour->SetEnabled(enabled);
      });
    }
    ConsultLeftOut(outer);
    for (const auto& [behaviour, source] : mPending) {
      Blame(behaviour->Self(), [&] { Check(*behaviour, *source); });
    }
    LeaveOutWhatFails();
  }

  /// Takes the left-out children out of the tree; the top object's problems go back to the reader.
  std::vector<LeftOutChild> Finish() {
    std::vector<LeftOutChild> leftOut;
    for (Object* object : mObjects) {
      if (object == &mRoot || !mLeftOut.objects.contains(object) || mLeftOut.Contains(*object->Parent()))
        continue;
      LeftOutChild& child = leftOut.emplace_back(LeftOutChild{object->Path(), {}});
      std::vector<Object*> inside;
      std::ranges::copy_if(mObjects, std::back_inserter(inside), [&](const Object* below) {
        return mLeftOut.Contains(*below) && IsWithin(*below, *object);
      });
      // What an object misses is mostly what was left out below it, so the deepest problems come first.
      std::ranges::stable_sort(inside, std::greater{}, &Depth);
      for (Object* below : inside) std::ranges::move(mProblems[below], std::back_inserter(child.problems));
      object->MoveToScene(mRoot.GetScene());
      Destroy(object);
    }
    std::ranges::move(mProblems[&mRoot], std::back_inserter(mReader.problems));
    // A check that finds parts by name saw them before they were left out; what it then misses fails the
    // template.
    if (!leftOut.empty()) {
      for (const auto& [behaviour, source] : mPending) {
        if (!mLeftOut.Contains(behaviour->Self())) Check(*behaviour, *source);
      }
    }
    return leftOut;
  }

 private:
  /// Gives the problems that `step` reports to `object`.
  template <class Step>
  void Blame(Object& object, const Step& step) {
    std::vector<std::string>& problems = mReader.problems;
    const std::size_t before = problems.size();
    step();
    if (problems.size() == before) return;
    const auto first = problems.begin() + static_cast<std::ptrdiff_t>(before);
    std::vector<std::string>& own = mProblems[&object];
    own.insert(own.end(), std::make_move_iterator(first), std::make_move_iterator(problems.end()));
    problems.erase(first, problems.end());
  }

  static int Depth(const Object* object) {
    int depth = 0;
    for (const Object* above = object->Parent(); above; above = above->Parent()) ++depth;
    return depth;
  }

  static bool IsWithin(const Object& inside, const Object& object) {
    for (const Object* above = &inside; above; above = above->Parent()) {
      if (above == &object) return true;
    }
    return false;
  }

  void LeaveOutUnread(Object& object, const Data& source, const Data& problems) {
    if (const Data* const name = source.Find("name")) object.name = name->text;
    std::vector<std::string>& own = mProblems[&object];
    for (const Data& problem : problems.items) own.push_back(problem.text);
    mLeftOut.objects.insert(&object);
    mLeftOut.unknownContents = true;
  }

  /// Whatever has a problem is left out, which unsets what refers to it, until a required field that is then
  /// unset fails nothing new, or fails the top object.
  void LeaveOutWhatFails() {
    for (;;) {
      for (const auto& [behaviour, source] : mPending) {
        if (!mLeftOut.Contains(behaviour->Self()))
          Blame(behaviour->Self(), [&] { CheckRequired(*behaviour, *source); });
      }
      for (Object* object : mObjects) {
        if (mWholeChildren && object->Parent() == &mRoot && mProblems.contains(object))
          std::ranges::copy(mProblems[object], std::back_inserter(mProblems[&mRoot]));
      }
      // A top object that fails is often failed by what lacks a part of its own, which then comes first.
      const bool failed = mProblems.contains(&mRoot);
      bool more = false;
      for (Object* object : mObjects) {
        if (object == &mRoot || !mProblems.contains(object) || mLeftOut.Contains(*object)) continue;
        mLeftOut.objects.insert(object);
        more = true;
      }
      if (failed || !more) return;
      CloneMap unset;
      for (Object* object : mObjects) {
        if (!mLeftOut.Contains(*object)) continue;
        unset.emplace(object, nullptr);
        for (const auto& behaviour : object->Behaviours()) unset.emplace(behaviour.get(), nullptr);
      }
      for (const auto& [behaviour, source] : mPending) {
        if (!mLeftOut.Contains(behaviour->Self())) Fields::Of(*behaviour).Repoint(unset);
      }
    }
  }

  /// What the behaviour finds for itself, and what doesn't fit together.
  void Check(Behaviour& behaviour, const Data& source) {
    // Where the file that its object is made from lacks a part, for a behaviour that its user wrote.
    const auto made = mLeftOut.madeFrom.find(&behaviour.Self());
    const bool user =
        made != mLeftOut.madeFrom.end() && source.Where().starts_with(mWrittenIn[&behaviour.Self()]);
    Needs needs(behaviour.Self(), source, mReader,
                made != mLeftOut.madeFrom.end() ? std::string_view(made->second) : std::string_view(), user);
    behaviour.Need(needs);
    behaviour.Validate(source, mReader);
  }

  void CheckRequired(Behaviour& behaviour, const Data& source) {
    const Fields fields = Fields::Of(behaviour);
    for (const Fields::Field& field : fields.All()) {
      if (field.named && !source.Find(field.name))
        mReader.Fail(source, "{} is required, but not set", field.name);
      if (!field.IsMissing()) continue;
      const Data* const written = source.Find(field.name);
      if (written && WasReported(behaviour.Self(), *written)) continue;
      // What it names was left out, or couldn't be read, which was reported where it happened. A file that
      // couldn't be read is named, since that is what to mend.
      if (written && !written->IsNull()) {
        const std::string_view named = written->text;
        const std::string cause =
            written->IsScalar() ? Assets::ProblemOf(named.substr(named.starts_with('/'))) : "";
        if (cause.empty()) {
          Assets::ReportNamed(mReader, source, fmt::format("{} is required, but not set", field.name));
        } else {
          Assets::ReportNamed(mReader, *written, cause);
        }
      } else {
        mReader.Fail(source, "{} is required, but not set", field.name);
      }
    }
  }

  /// What was written there has had its own problem, such as a file that can't be read or a list where a
  /// name was expected, which says more than that the field is unset.
  bool WasReported(const Object& object, const Data& written) const {
    const auto own = mProblems.find(const_cast<Object*>(&object));
    if (own == mProblems.end()) return false;
    const std::string at = fmt::format("{}: {}: ", written.Where(), written.key);
    return std::ranges::any_of(own->second,
                               [&at](const std::string& problem) { return problem.starts_with(at); });
  }

  void ApplySettings(Object& object, const Data& source) {
    ObjectSettings settings;
    settings.name = object.name;
    if (object.Parent()) settings.layer = object.Parent()->layer;
    ReadValue(settings, source, mReader);
    settings.ApplyTo(object, mReader);
  }

  void BuildChildren(Object& parent, const Data& children) {
    if (!children.IsList()) return Blame(parent, [&] { mReader.Report(children, "expected a list"); });
    for (const Data& child : children.items) Build(*Object::Create("Object", &parent), child);
  }

  void AddBehaviour(Object& object, const Data& source) {
    const TypeRegistry::Entry* const type = TypeRegistry::Find(source.key.substr(0, source.key.find('#')));
    if (!type) return mReader.Report(source, "unknown behaviour");
    mPending.emplace_back(object.Add(type->create()), &source);
  }

  Object& mRoot;
  Reader& mReader;
  bool mWholeChildren;
  std::vector<std::pair<Behaviour*, const Data*>> mPending;
  /// In the order in which they were built, the top object first.
  std::vector<Object*> mObjects;
  std::unordered_map<Object*, std::vector<std::string>> mProblems;
  /// The file in which an object made from another is written, as "UI/MainMenu.yaml:".
  std::unordered_map<const Object*, std::string> mWrittenIn;
  LeftOutObjects mLeftOut;
};

}  // namespace

std::vector<LeftOutChild> BuildTemplate(Object& root, const Data& source, Reader& reader,
                                        bool wholeChildren) {
  Builder builder(root, reader, wholeChildren);
  builder.Build(root, source);
  builder.ReadFields();
  return builder.Finish();
}

}  // namespace zen
