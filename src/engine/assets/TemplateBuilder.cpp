#include "engine/assets/TemplateBuilder.h"

#include <cctype>

#include "engine/scene/Behaviour.h"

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
  explicit Builder(Reader& reader) : mReader(reader) {}

  void Build(Object& object, const Data& source) {
    if (!source.IsMap()) return mReader.Report(source, "expected an object");
    Data settings = Data::Of(Data::Kind::Map);
    for (const Data& member : source.items) {
      if (std::isupper(static_cast<unsigned char>(member.key[0])) || TypeRegistry::Find(member.key)) {
        AddBehaviour(object, member);
      } else if (member.key != "children") {
        settings.items.push_back(member);
      }
    }
    ApplySettings(object, settings);
    if (const Data* children = source.Find("children")) BuildChildren(object, *children);
  }

  /// Comes last, when everything that a field may refer to exists.
  void ReadFields() {
    for (const auto& [behaviour, source] : mPending) {
      bool enabled = true;
      mReader.scope = &behaviour->Self();
      Fields fields = Fields::Of(*behaviour);
      fields("enabled", enabled).Read(*source, mReader);
      behaviour->SetEnabled(enabled);
      for (const Fields::Field& field : fields.All()) {
        if (field.IsMissing()) mReader.Fail(*source, "{} is required, but not set", field.name);
      }
    }
    for (const auto& [behaviour, source] : mPending) behaviour->Validate(*source, mReader);
  }

 private:
  void ApplySettings(Object& object, const Data& source) {
    ObjectSettings settings;
    settings.name = object.name;
    if (object.Parent()) settings.layer = object.Parent()->layer;
    ReadValue(settings, source, mReader);
    settings.ApplyTo(object, mReader);
  }

  void BuildChildren(Object& parent, const Data& children) {
    if (!children.IsList()) return mReader.Report(children, "expected a list");
    for (const Data& child : children.items) Build(*Object::Create("Object", &parent), child);
  }

  void AddBehaviour(Object& object, const Data& source) {
    const TypeRegistry::Entry* const type = TypeRegistry::Find(source.key.substr(0, source.key.find('#')));
    if (!type) return mReader.Report(source, "unknown behaviour");
    mPending.emplace_back(object.Add(type->create()), &source);
  }

  Reader& mReader;
  std::vector<std::pair<Behaviour*, const Data*>> mPending;
};

}  // namespace

void BuildTemplate(Object& root, const Data& source, Reader& reader) {
  Builder builder(reader);
  builder.Build(root, source);
  builder.ReadFields();
}

}  // namespace zen
