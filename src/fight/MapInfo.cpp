/*
 * Describes an arena's bounds and spawn points to the template loader, and finds the arena in the
 * current world by its tag.
 */
#include "fight/MapInfo.h"

#include "engine/scene/World.h"

namespace zen {

ZEN_REGISTER(MapInfo);

namespace {
constexpr std::string_view kTag = "MAP";
}  // namespace

MapInfo* MapInfo::Find() {
  const Ref<Object> arena = World::Current().FindByTag(kTag);
  return arena ? arena->Get<MapInfo>() : nullptr;
}

void MapInfo::Describe(Fields& fields) {
  fields("left", left)("right", right)("sky", sky)("ground", ground);
  fields("p1SpawmPoint", p1SpawmPoint)("p2SpawmPoint", p2SpawmPoint);
}

void MapInfo::Need(Needs& needs) {
  Behaviour::Need(needs);
  // Find searches by tag alone, so it would miss an arena tagged otherwise.
  if (needs.Self().tag != kTag)
    needs.Fail("its object needs the tag {}, by which the fighters find it", kTag);
}

}  // namespace zen
