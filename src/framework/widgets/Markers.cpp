/*
 * Moves an object to the persistent scene on waking, then drops the spent component.
 */
#include "framework/widgets/Markers.h"

#include "engine/scene/World.h"

namespace zen {

ZEN_REGISTER(DontDestroyOnLoad, CanvasCheckTool, VolumeDownInEditor);

void DontDestroyOnLoad::Awake() {
  Self().MoveToScene(World::Current().PersistentScene());
  Destroy(this);
}

}  // namespace zen
