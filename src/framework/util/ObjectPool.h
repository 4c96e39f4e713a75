#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"

namespace zen::Quillon {

class ObjectPool;

/// What a template carries so that its copies can be reused.
class PooledObject : public Behaviour {
 public:
  /// Without a pool to go back to, the object is destroyed.
  virtual void ReturnToPool();

  /// On a template.
  Ref<ObjectPool> poolInstanceForTemplate;
  /// On a copy.
  Ref<ObjectPool> Pool;
};

/// Keeps the inactive copies of one template. Pools are known by their template's name, and outlast scenes.
class ObjectPool : public Behaviour {
 public:
  static ObjectPool& GetPool(PooledObject& source);
  /// Makes copies until that many are waiting.
  static void CachePool(PooledObject& source, int count);
  /// A template that has a pool already keeps it, and the attempt is logged.
  static void UseCustomPool(PooledObject& source, ObjectPool& pool);

  /// The copy that came back last, or a new one; active either way.
  PooledObject& GetObject();
  void AddObject(PooledObject& object);

 private:
  PooledObject& MakeCopy();

  Ref<PooledObject> sourceTemplate;
  std::vector<Ref<PooledObject>> availableObjects;
};

}  // namespace zen::Quillon

namespace zen {
using Quillon::ObjectPool;
using Quillon::PooledObject;
}  // namespace zen
