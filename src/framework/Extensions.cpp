/*
 * Helpers for searching and changing object trees, fitting an image to its sprite, and checking or
 * projecting vectors. The name searches share two case-blind comparisons and walk the tree through
 * FindFirst or Visit. They return plain pointers to objects that stay owned by the tree, and null
 * or an empty list when nothing matches.
 */
#include "framework/Extensions.h"

#include <algorithm>
#include <cctype>

#include "engine/ui/Image.h"

namespace zen::Quillon::ExtensionMethods {
namespace {

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  // The characters are taken as unsigned because std::tolower is undefined for negative values
  // other than EOF, which a plain char outside ASCII can be.
  return std::ranges::equal(
      a, b, [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

bool StartsIgnoringCase(std::string_view text, std::string_view prefix) {
  // substr stops at the end of a shorter text, so "ab" against "abc" fails on length. An empty
  // prefix matches every name.
  return SameIgnoringCase(text.substr(0, prefix.size()), prefix);
}

}  // namespace

void SceneObjectExtensions::SetLayerRecursively(Object& object, Layer layer) {
  object.Visit([layer](Object& each) { each.layer = layer; });
}

Object* TranformExtensions::FindDeepChild(Object& parent, std::string_view name) {
  return parent.FindFirst([&](const Object& o) { return &o != &parent && SameIgnoringCase(o.name, name); });
}

Object* TranformExtensions::FindDeepChildWithStartName(Object& parent, std::string_view prefix) {
  return parent.FindFirst(
      [&](const Object& o) { return &o != &parent && StartsIgnoringCase(o.name, prefix); });
}

std::vector<Object*> TranformExtensions::FindDeepChildsWithStartName(Object& parent,
                                                                     std::string_view prefix) {
  std::vector<Object*> found;
  parent.Visit([&](Object& object) {
    if (&object != &parent && StartsIgnoringCase(object.name, prefix)) found.push_back(&object);
  });
  return found;
}

std::vector<Object*> TranformExtensions::FindChildsSameDeep(Object& parent, std::string_view prefix,
                                                            bool activeOnly) {
  // This search ignores case but the filter below doesn't. For the prefix "slot", a first match
  // "Slot1" leads to its siblings, of which "slot2" is kept and "Slot1" is not. The result can
  // therefore be empty despite a match.
  const Object* const first = FindDeepChildWithStartName(parent, prefix);
  if (!first) return {};
  std::vector<Object*> found;
  // The first match is never the searched root, so it has a parent to ask for its children.
  for (const auto& sibling : first->Parent()->Children()) {
    if (sibling->name.starts_with(prefix) && (sibling->IsActive() || !activeOnly))
      found.push_back(sibling.get());
  }
  return found;
}

int TranformExtensions::GetChildCount(const Object& parent, bool includeInactive) {
  if (includeInactive) return parent.ChildCount();
  return static_cast<int>(std::ranges::count_if(parent.Children(), &Object::IsActive));
}

void ImageExtension::UpdatePivot(Image& image, float scale) {
  const Sprite* const sprite = image.sprite.Get();
  if (!sprite) return;
  const Rect& extent = sprite->Extent();
  // Turns the sprite's origin into a fraction of its size. An extent from (-20, -10) with size
  // (80, 40) gives the pivot (0.25, 0.25).
  image.Self().SetPivot(-extent.min / extent.Size());
  image.Self().SetAnchoredPosition({});
  image.Self().SetSizeDelta(extent.Size() * scale);
}

bool QuaternionExtensions::IsValid(const Quaternion& rotation) {
  return std::ranges::all_of(rotation, [](float component) { return std::isfinite(component); });
}

bool VectorExtensions::IsValid(Vec3 vector) { return IsFinite(Vec2(vector)) && std::isfinite(vector.z); }

Vec3 VectorExtensions::NearestPointOnAxis(Vec3 axis, Vec3 point, bool isNormalized) {
  // A zero axis is left alone, as normalizing it would divide by zero; the result is then the zero
  // vector. Otherwise the axis (2, 0, 0) becomes (1, 0, 0), and the point (3, 4, 0) lands on (3,
  // 0, 0).
  if (!isNormalized && axis != Vec3{}) axis = glm::normalize(axis);
  return axis * glm::dot(point, axis);
}

Vec3 VectorExtensions::NearestPointOnLine(Vec3 lineDirection, Vec3 point, Vec3 pointOnLine,
                                          bool isNormalized) {
  // Measures from pointOnLine, projects, and shifts back. For direction (1, 0, 0) through (0, 5,
  // 0), the point (3, 9, 0) becomes (3, 4, 0), then (3, 0, 0), and ends as (3, 5, 0).
  return pointOnLine + NearestPointOnAxis(lineDirection, point - pointOnLine, isNormalized);
}

}  // namespace zen::Quillon::ExtensionMethods
