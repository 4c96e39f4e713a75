/*
 * Puts a material's grey flag and opacity on a graphic, whose red, green and blue stay as they
 * are.
 */
#include "data/Material.h"

#include "engine/ui/Graphic.h"

namespace zen {

void Material::ApplyTo(Graphic& graphic) const {
  graphic.grey = grey;
  graphic.color.a = opacity;
}

}  // namespace zen
