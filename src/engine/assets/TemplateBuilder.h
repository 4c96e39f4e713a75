#pragma once

#include "engine/core/Fields.h"

namespace zen {

/// Gives `root` the settings, behaviours and children that an expanded template describes.
void BuildTemplate(Object& root, const Data& source, Reader& reader);

}  // namespace zen
