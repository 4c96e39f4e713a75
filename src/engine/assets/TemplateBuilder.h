#pragma once

#include "engine/core/Fields.h"

namespace zen {

/// A child that was left out with its subtree, and the problems of its own part of the file.
struct LeftOutChild {
  std::string path;
  std::vector<std::string> problems;
};

/// Gives `root` the settings, behaviours and children that an expanded template describes. A child whose own
/// part has a problem is left out with its subtree; references to it are unset, and a required one that is
/// then unset fails its own object in turn. With `wholeChildren`, as for a scene, whose own objects are its
/// managers, a direct child of the top object that can't be built fails the top object. The reader gets the
/// top object's problems: if there are any, the template can't be used.
std::vector<LeftOutChild> BuildTemplate(Object& root, const Data& source, Reader& reader, bool wholeChildren);

}  // namespace zen
