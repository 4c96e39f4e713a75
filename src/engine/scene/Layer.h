#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/Fields.h"

namespace zen {

/// One of the 32 groups, named in assets/layers.yaml, by which cameras and physics queries pick objects.
struct Layer {
  int index = 0;

  /// An unknown name is logged and gives the first layer.
  static Layer Named(std::string_view name);
  bool operator==(const Layer&) const = default;
};

struct LayerMask {
  std::uint32_t bits = 0;

  static constexpr LayerMask All() { return {~0U}; }
  static constexpr LayerMask Of(Layer layer) { return {1U << layer.index}; }
  constexpr bool Contains(Layer layer) const { return (bits & Of(layer).bits) != 0; }
  constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
  bool operator==(const LayerMask&) const = default;
};

/// Written as its name.
template <>
struct Codec<Layer> {
  static void Read(Layer& layer, const Data& data, Reader& reader);
};

/// Written as a list of names.
template <>
struct Codec<LayerMask> {
  static void Read(LayerMask& mask, const Data& data, Reader& reader);
};

}  // namespace zen
