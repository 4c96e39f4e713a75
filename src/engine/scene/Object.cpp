/*
 * Keeps the tree of objects: ownership, activity, copying and destruction. Each object is held by
 * a unique_ptr in its parent's child list or its scene's roots, and Detach and Attach hand that
 * pointer from one list to another. Attach ends by recomputing the active flags, and the
 * behaviours whose state changed are then synced. Copying takes two passes, one to build the tree
 * and one to fill in the fields, and the result is attached only after both.
 */
#include "engine/scene/Object.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/Behaviour.h"
#include "engine/scene/World.h"

namespace zen {

Object::Object(std::string objectName) : name(std::move(objectName)) {}

Object::~Object() = default;

Object* Object::Create(std::string name, Object* parent) {
  return Attach(std::unique_ptr<Object>(new Object(std::move(name))), parent, World::Current().ActiveScene());
}

Object* Object::Create(std::string name, Scene& scene) {
  return Attach(std::unique_ptr<Object>(new Object(std::move(name))), nullptr, scene);
}

std::string Object::Path() const { return mParent ? mParent->Path() + '/' + name : name; }

void Object::SetActive(bool active) {
  mActive = active;
  RefreshActivity();
}

bool Object::IsTemplate() const { return &GetScene() == &World::Current().TemplateScene(); }

void Object::RefreshActivity() {
  // All flags change before any hook runs. The hooks may come back here, so the list is used as a stack.
  static std::vector<Behaviour*> affected;
  const std::size_t first = affected.size();
  SpreadActivity(affected);
  // Indexed because a nested call may append and move the storage. With three entries pending,
  // that call starts at 3 and cuts the list back to 3, so the outer entries stay in place.
  for (std::size_t i = first; i < affected.size(); ++i) affected[i]->Sync();
  affected.resize(first);
}

void Object::SpreadActivity(std::vector<Behaviour*>& affected) {
  const bool active = mActive && (mParent ? mParent->mActiveInHierarchy : !IsTemplate());
  // An object whose effective state stays the same ends the walk, since its children depend on
  // nothing else above them.
  if (active == std::exchange(mActiveInHierarchy, active)) return;
  for (const auto& behaviour : mBehaviours) affected.push_back(behaviour.get());
  for (const auto& child : mChildren) child->SpreadActivity(affected);
}

Scene& Object::GetScene() const { return mParent ? mParent->GetScene() : *mScene; }

void Object::MoveToScene(Scene& scene) {
  SetParent(nullptr);
  Attach(Detach(), nullptr, scene);
}

void Object::MoveAsleep(Scene& scene, std::vector<Behaviour*>& waking) {
  // With the flag off, the refresh inside Attach finds the object inactive and wakes nothing.
  // Restoring it and spreading afterwards sets the flags, but only lists the behaviours that the
  // caller must sync.
  const bool active = std::exchange(mActive, false);
  MoveToScene(scene);
  mActive = active;
  SpreadActivity(waking);
}

Object& Object::Root() { return mParent ? mParent->Root() : *this; }

void Object::SetParent(Object* parent, Keep keep) {
  if (parent == mParent) return;
  // A cycle would leave the subtree owning itself, cut off from any scene, and walks up the
  // parents would never end.
  for (const Object* above = parent; above; above = above->mParent) {
    if (above == this) return Log::Error("'{}' can't be put inside itself", Path());
  }
  // These are read through the old parent, so they must be taken before the transform is given the
  // new one.
  Scene& scene = GetScene();
  const Vec2 position = Position();
  const float angle = Angle();
  const Vec2 scale = WorldScale();
  std::unique_ptr<Object> self = Detach();
  SetParentTransform(parent);
  if (keep == Keep::World) {
    SetPosition(position);
    SetAngle(angle);
    SetScale(parent ? scale / parent->WorldScale() : scale);
  }
  Attach(std::move(self), parent, scene);
}

Objects& Object::Siblings() const { return mParent ? mParent->mChildren : mScene->mRoots; }

// Finds the list through mParent and mScene and leaves both as they were, so it must run before
// they are rewritten. The returned pointer is the sole owner: dropping it destroys the object.
std::unique_ptr<Object> Object::Detach() {
  Objects& siblings = Siblings();
  const auto place = siblings.begin() + SiblingIndex();
  std::unique_ptr<Object> self = std::move(*place);
  siblings.erase(place);
  return self;
}

Object* Object::Attach(std::unique_ptr<Object> object, Object* parent, Scene& scene) {
  object->mScene = &scene;
  object->mParent = parent;
  object->SetParentTransform(parent);
  Objects& siblings = object->Siblings();
  Object* const attached = siblings.emplace_back(std::move(object)).get();
  attached->RefreshActivity();
  return attached;
}

Object& Object::Child(int index) const {
  if (index < 0 || index >= ChildCount())
    throw std::logic_error(
        fmt::format("'{}' has {} children, so none at place {}", Path(), ChildCount(), index + 1));
  return *mChildren[static_cast<std::size_t>(index)];
}

Ref<Object> Object::FindChild(std::string_view path) const {
  const std::size_t slash = path.find('/');
  for (const auto& child : mChildren) {
    if (child->name != path.substr(0, slash)) continue;
    return slash == std::string_view::npos ? Ref(child.get()) : child->FindChild(path.substr(slash + 1));
  }
  return nullptr;
}

int Object::SiblingIndex() const {
  const Objects& siblings = Siblings();
  return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Object>::get) -
                          siblings.begin());
}

void Object::SetSiblingIndex(int index) {
  Objects& siblings = Siblings();
  std::unique_ptr<Object> self = Detach();
  // The size is taken after the removal, so the index is the final place. Among three siblings,
  // SetAsLastSibling passes 3, which is clamped to 2, the end of the remaining two.
  siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())),
                  std::move(self));
}

void Object::SetAsLastSibling() { SetSiblingIndex(static_cast<int>(Siblings().size())); }

Behaviour* Object::Add(std::unique_ptr<Behaviour> behaviour) {
  Behaviour* const added = mBehaviours.emplace_back(std::move(behaviour)).get();
  added->mObject = this;
  added->mCreationOrder = World::Current().NextCreationOrder();
  added->Sync();
  return added;
}

void Object::Remove(Behaviour& behaviour) {
  behaviour.Retire();
  std::erase_if(mBehaviours, [&behaviour](const auto& held) { return held.get() == &behaviour; });
}

void Object::DestroyNow() {
  SetActive(false);
  for (Behaviour* behaviour : GetAllInChildren<Behaviour>(Search::All)) behaviour->Retire();
  // The dropped result deletes this object with all below it, so nothing may touch a member
  // afterwards.
  Detach();
}

std::unique_ptr<Object> Object::CloneTree(CloneMap& clones) const {
  std::unique_ptr<Object> copy(new Object(name));
  clones[this] = copy.get();
  static_cast<Transform&>(*copy) = *this;
  copy->tag = tag;
  copy->layer = layer;
  copy->mActive = mActive;
  for (const auto& held : mBehaviours) {
    const Behaviour& behaviour = *held;
    // Twins are added in the original's order, because CopyFieldsFrom pairs them by index.
    Behaviour* const twin = copy->Add(TypeRegistry::Get(typeid(behaviour)).create());
    twin->mEnabled = behaviour.mEnabled;
    clones[&behaviour] = twin;
  }
  for (const auto& child : mChildren) {
    Object& twin = *copy->mChildren.emplace_back(child->CloneTree(clones));
    twin.mParent = copy.get();
    twin.SetParentTransform(copy.get());
  }
  return copy;
}

void Object::CopyFieldsFrom(const Object& original, const CloneMap& clones) {
  for (std::size_t i = 0; i < mBehaviours.size(); ++i) {
    const Fields fields = Fields::Of(*mBehaviours[i]);
    fields.CopyFrom(Fields::Of(*original.mBehaviours[i]));
    // The map must already cover the whole tree, since a field may refer to a child that was
    // cloned later. References to objects outside the original aren't in it and stay as they are.
    fields.Repoint(clones);
  }
  for (std::size_t i = 0; i < mChildren.size(); ++i)
    mChildren[i]->CopyFieldsFrom(*original.mChildren[i], clones);
}

Object* Instantiate(const Object& original, Object* parent) {
  CloneMap clones;
  std::unique_ptr<Object> copy = original.CloneTree(clones);
  copy->CopyFieldsFrom(original, clones);
  return Object::Attach(std::move(copy), parent, World::Current().ActiveScene());
}

void Destroy(Object* object, float delay) {
  if (object) World::Current().DestroyLater(*object, delay);
}

}  // namespace zen
