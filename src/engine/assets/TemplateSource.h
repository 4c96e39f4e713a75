#pragma once

// A template file describes one object. Lower-case keys set up the object, and each capitalised key adds
// the behaviour of that class, with its fields (`Class#2` for a second one; `enabled: false` is allowed):
//
//   name, tag, layer, active     a top object is named after its file; children inherit the layer
//   at: [x, y], angle, scale     relative to the parent, or to the anchor
//   size: [w, h], pivot: [x, y]
//   anchor: [x, y]               a fraction of the parent's rectangle; it sets the pivot too, unless given
//   anchors: [x0, y0, x1, y1]    stretches between two fractions; `size` is then added to that area
//   margin: [l, b, r, t]         or one number: fills the parent, or the anchors, less this much; it drops
//                                an inherited size
//   children: [...]              further objects, written the same way
//
// Files are put together from one another:
//
//   extends: UI/Common/Dialog    (or `use:`) starts from that file. Maps are merged key by key, other values
//                                are replaced, and a child with the name of an inherited one changes that
//                                one.
//   params: {label: OK}          declares parameters and their defaults. Whoever uses the file passes them as
//                                plain keys. "$label" stands for a whole value or key, "${label}" inside a
//                                text. One that the file doesn't declare is an error where it is written.
//   repeat: 3                    makes that many siblings, in which "$i" counts from 0 and "$n" from 1
//   each: [{...}, {...}]         the same, with one sibling per entry, merged over the rest
//   step: [dx, dy]               moves each of those siblings on from the one before
//
// Codecs.h and References.h say how the values of fields are written.

#include "engine/core/Fields.h"

namespace zen {

/// A child whose own part of the file can't be expanded keeps only its name and this key, which lists its
/// problems, so that it can be left out with its subtree while the rest is built.
inline constexpr std::string_view kLeftOutKey = "(left out)";
/// An object made from another file keeps where that file begins under this key, so that a reference which
/// finds it without the part it names can say which file should have given it.
inline constexpr std::string_view kMadeFromKey = "(made from)";

/// An object whose base exists but can't be read is built without it, from its own part of the file; this key
/// holds the base's problem, for whatever wanted a part of the base from it.
inline constexpr std::string_view kHollowKey = "(without its base)";

/// Resolves everything in the second list above, which leaves a plain tree of objects. The problems that the
/// reader gets are the top object's own. A record (not `objects`) whose base can't be read is a problem.
Data ExpandTemplate(Data source, Reader& reader, bool objects);

}  // namespace zen
