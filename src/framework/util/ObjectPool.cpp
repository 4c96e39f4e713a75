/*
 * Lends out copies of a template and takes them back for reuse. `GetPool` finds or makes the pool,
 * `GetObject` hands out a copy, and the copy's `ReturnToPool` brings it back through `AddObject`.
 */
#include "framework/util/ObjectPool.h"

#include <map>

#include "engine/scene/World.h"

namespace zen::Quillon {
namespace {

// The template's name is the key, so templates that need separate pools must have different names.
std::map<std::string, Ref<ObjectPool>> sPoolObjs;

std::string PoolName(const PooledObject& source) { return source.Self().name + " Pool"; }

}  // namespace

ZEN_REGISTER(PooledObject, ObjectPool);

void PooledObject::ReturnToPool() {
  if (Pool) return Pool->AddObject(*this);
  Log::Info("I die!");
  Destroy(&Self());
}

ObjectPool& ObjectPool::GetPool(PooledObject& source) {
  const std::string name = PoolName(source);
  if (!sPoolObjs[name])
    UseCustomPool(source, *Object::Create(name, World::Current().PersistentScene())->Add<ObjectPool>());
  return *sPoolObjs[name];
}

void ObjectPool::CachePool(PooledObject& source, int count) {
  ObjectPool& pool = GetPool(source);
  while (std::ssize(pool.availableObjects) < count) pool.AddObject(pool.MakeCopy());
}

// Must come before the first `GetPool` or `CachePool` for that name, since either one makes a pool
// that then stays.
void ObjectPool::UseCustomPool(PooledObject& source, ObjectPool& pool) {
  Ref<ObjectPool>& known = sPoolObjs[PoolName(source)];
  if (known) return Log::Error("[ObjectPool] {} exists already", PoolName(source));
  known = &pool;
  pool.sourceTemplate = &source;
  source.poolInstanceForTemplate = &pool;
}

PooledObject& ObjectPool::GetObject() {
  // Null entries go first, because the last entry is dereferenced below.
  std::erase(availableObjects, nullptr);
  if (availableObjects.empty()) availableObjects.emplace_back(&MakeCopy());
  PooledObject& object = *availableObjects.back();
  availableObjects.pop_back();
  object.SetActive(true);
  return object;
}

void ObjectPool::AddObject(PooledObject& object) {
  object.Self().SetParent(&Self(), Keep::World);
  object.SetActive(false);
  availableObjects.emplace_back(&object);
}

PooledObject& ObjectPool::MakeCopy() {
  PooledObject& copy = *Instantiate(*sourceTemplate, &Self());
  // The link by which `ReturnToPool` finds its way back; without it the copy would be destroyed.
  copy.Pool = this;
  return copy;
}

}  // namespace zen::Quillon
