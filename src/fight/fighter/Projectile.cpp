/*
 * Names the fields of effects and skill objects, and remembers loaded templates by path, so
 * projectiles with the same templatePath share one.
 */
#include "fight/fighter/Projectile.h"

#include <map>

#include "engine/scene/Behaviour.h"

namespace zen {
namespace {

std::map<std::string, Ref<Object>> sCacheTemplate;

}  // namespace

void ParticleEffect::Describe(Fields& fields) {
  fields("template", templateObject)("timeCreate", timeCreate)("offset", offset);
  fields("isAutoDestroy", isAutoDestroy);
}

void Projectile::Describe(Fields& fields) {
  ParticleEffect::Describe(fields);
  fields("startDelay", startDelay)("templatePath", templatePath);
}

Object* Projectile::loadedTemplate() const {
  // Uses find and not [], which would add an empty entry for each unknown path.
  const auto found = sCacheTemplate.find(templatePath);
  return found == sCacheTemplate.end() ? nullptr : found->second.Get();
}

// Can be const because only the shared map changes. A second call for the same path replaces the
// first template.
void Projectile::SetLoadedTemplate(Object* loaded) const { sCacheTemplate[templatePath] = loaded; }

}  // namespace zen
