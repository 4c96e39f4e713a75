/*
 * Builds the error thrown when an empty `Ref` is followed.
 */
#include "engine/core/Ref.h"

#include <stdexcept>

#include "engine/core/Names.h"

namespace zen {

void detail::ThrowEmptyRef(const std::type_info& pointer) {
  std::string name = TypeName(pointer);
  // The type is a pointer, so its name ends in `*`.
  name.pop_back();
  throw std::logic_error("the " + name + " is not set or has been destroyed");
}

}  // namespace zen
