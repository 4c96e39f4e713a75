/*
 * Finds layers by their names in the "layers" asset, where a name's place in the list is the
 * layer's index.
 */
#include "engine/scene/Layer.h"

#include "engine/assets/Assets.h"

namespace zen {
namespace {

// One for each bit of a LayerMask; names beyond these are never found.
constexpr std::size_t kMaxLayers = 32;

std::optional<Layer> FindLayer(std::string_view name) {
  const Data* const names = Assets::Read("layers");
  for (std::size_t i = 0; names && i < std::min(names->items.size(), kMaxLayers); ++i) {
    if (names->items[i].text == name) return Layer{static_cast<int>(i)};
  }
  return std::nullopt;
}

}  // namespace

Layer Layer::Named(std::string_view name) {
  const std::optional<Layer> layer = FindLayer(name);
  if (!layer) Log::Error("layers.yaml has no layer '{}'", name);
  return layer.value_or(Layer{});
}

void Codec<Layer>::Read(Layer& layer, const Data& data, Reader& reader) {
  const std::optional<Layer> found = FindLayer(data.text);
  // The layer keeps the value it had.
  if (!found) return reader.Fail(data, "layers.yaml has no layer '{}'", data.text);
  layer = *found;
}

void Codec<LayerMask>::Read(LayerMask& mask, const Data& data, Reader& reader) {
  std::vector<Layer> layers;
  ReadValue(layers, data, reader);
  // Emptied first, so the list replaces a default mask rather than adding to it. Names in places 0
  // and 2 give 1 | 4, which is 5.
  mask = {};
  for (const Layer layer : layers) mask = mask | LayerMask::Of(layer);
}

}  // namespace zen
