#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/Sprite.h"

namespace zen {

/// One drawing, complete with the gradients that it uses.
struct SvgArt {
  /// A colour to be taken from a palette.
  struct Variable {
    std::size_t position;  // in `markup`
    std::string name;
    std::optional<Color> fallback;
  };

  std::string where;  // "art/ui/icons.svg:12"
  Rect viewBox;       // y down
  Sprite::Border border;
  bool smooth = false;
  std::string markup;
  std::vector<Variable> variables;
};

/// The symbols of a sheet by id, or a plain file's one drawing under the empty id.
using SvgFile = std::map<std::string, std::shared_ptr<const SvgArt>, std::less<>>;

/// Whatever the rasteriser would silently leave out is logged as an error, with its line; the first such
/// problem is also given to `firstProblem`, if there is one.
SvgFile ParseSvg(std::string text, std::string_view fileName, std::string* firstProblem = nullptr);

}  // namespace zen
