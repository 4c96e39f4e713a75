#pragma once

// The sprite "a/b/c" is the file art/a/b/c.svg, or else the <symbol id="c"> of the sheet art/a/b.svg, whose
// top-level <defs> its symbols share. The viewBox is its extent and the point (0, 0) its pivot. The <svg> or
// <symbol> tag may also carry:
//
//   data-border="l t r b"   the edges that keep their size when it is drawn sliced
//   data-smooth="true"      a glow or a gradient, which needs few pixels however large it is shown
//
// A colour may be written var(--name) or var(--name, #rrggbb), to be replaced from a palette.
//
// Where the rasteriser differs from a browser: a radial gradient stays round on an oblong shape (scale a
// circle instead), an inner `opacity` replaces its group's, and gradients ignore `fill-opacity`.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace zen {

struct SvgArt;

using Palette = std::map<std::string, Color, std::less<>>;

/// A piece of vector art. It is measured in art units with y up, and has no pixels until it is drawn.
class Sprite {
 public:
  struct Border {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    bool operator==(const Border&) const = default;
  };

  /// Null if there is none.
  static const Sprite* Find(std::string_view name);
  /// Like `Find`, but a missing sprite is logged.
  static const Sprite* Load(std::string_view name);
  /// What was wrong with the art that such a name comes from, if it couldn't be read.
  static std::string ProblemOf(std::string_view name);
  /// What shows a sprite that can't be read is left out, rather than shown as a plain box.
  static constexpr bool kUnreadableFails = true;
  /// The names of the sprites in the file art/`path`.svg.
  static std::vector<std::string> NamesIn(std::string_view path);

  Sprite(std::string name, std::shared_ptr<const SvgArt> art, Palette palette = {});

  const std::string& Name() const { return mName; }
  /// Around the pivot.
  const Rect& Extent() const { return mExtent; }
  Vec2 Size() const { return mExtent.Size(); }
  const Border& Borders() const;
  bool IsSliced() const { return Borders() != Border{}; }
  bool IsSmooth() const;
  /// The same art in other colours, shared by all who ask for those. Keep it: the look-up allocates.
  const Sprite* WithPalette(const Palette& palette) const;

  /// Never used twice in a process, so it can name pixels that outlive the sprite.
  std::uint32_t Id() const { return mId; }
  /// A document that fills exactly that many pixels.
  std::string ToSvg(int width, int height) const;

 private:
  std::string mName;
  std::shared_ptr<const SvgArt> mArt;
  Palette mPalette;
  Rect mExtent;
  std::uint32_t mId;
};

}  // namespace zen
