#pragma once

#include <array>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Random.h"
#include "engine/scene/Object.h"

namespace zen {

class Image;

namespace Quillon::ExtensionMethods {

inline namespace IListExtensions {
template <class T>
void Shuffle(std::vector<T>& list) {
  for (auto count = static_cast<int>(list.size()); count > 1; --count) {
    std::swap(list[Random::Range(0, count)], list[count - 1]);
  }
}
}  // namespace IListExtensions

inline namespace SceneObjectExtensions {
/// Inactive children included.
void SetLayerRecursively(Object& object, Layer layer);
}  // namespace SceneObjectExtensions

inline namespace TranformExtensions {
// These searches go depth first, ignore case, and never match `parent` itself.
Object* FindDeepChild(Object& parent, std::string_view name);
inline Object* FindDeepChildLower(Object& parent, std::string_view name) {
  return FindDeepChild(parent, name);
}
Object* FindDeepChildWithStartName(Object& parent, std::string_view prefix);
std::vector<Object*> FindDeepChildsWithStartName(Object& parent, std::string_view prefix);
/// Of the first match and its siblings, those whose names begin with `prefix` exactly as written.
std::vector<Object*> FindChildsSameDeep(Object& parent, std::string_view prefix, bool activeOnly);
int GetChildCount(const Object& parent, bool includeInactive);
}  // namespace TranformExtensions

inline namespace ImageExtension {
/// Gives the image its sprite's pivot and size, and puts it on its anchor.
void UpdatePivot(Image& image, float scale);
}  // namespace ImageExtension

inline namespace LayerMaskExtensions {
constexpr LayerMask GetRaycastValue(Layer layer) { return LayerMask::Of(layer); }
}  // namespace LayerMaskExtensions

inline namespace QuaternionExtensions {
using Quaternion = std::array<float, 4>;
/// Every component is finite.
bool IsValid(const Quaternion& rotation);
}  // namespace QuaternionExtensions

inline namespace VectorExtensions {
/// Every component is finite.
bool IsValid(Vec3 vector);
Vec3 NearestPointOnAxis(Vec3 axis, Vec3 point, bool isNormalized = false);
Vec3 NearestPointOnLine(Vec3 lineDirection, Vec3 point, Vec3 pointOnLine, bool isNormalized = false);
}  // namespace VectorExtensions

}  // namespace Quillon::ExtensionMethods

using Quillon::ExtensionMethods::FindDeepChild;
using Quillon::ExtensionMethods::SetLayerRecursively;
using Quillon::ExtensionMethods::Shuffle;
using Quillon::ExtensionMethods::UpdatePivot;

}  // namespace zen
