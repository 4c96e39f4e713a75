#include "fight/MapInfo.h"

#include "engine/scene/World.h"

namespace zen {

ZEN_REGISTER(MapInfo);

MapInfo* MapInfo::Find() {
  const Ref<Object> arena = World::Current().FindByTag("MAP");
  return arena ? arena->Get<MapInfo>() : nullptr;
}

void MapInfo::Describe(Fields& fields) {
  fields("left", left)("right", right)("sky", sky)("ground", ground);
  fields("p1SpawmPoint", p1SpawmPoint)("p2SpawmPoint", p2SpawmPoint);
}

}  // namespace zen
