#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Transform.h"

namespace zen {

class Behaviour;
class Object;
class Scene;

using Objects = std::vector<std::unique_ptr<Object>>;

/// Which placement an object keeps when its parent changes.
enum class Keep { World, Local };
/// Whether a search looks at inactive objects.
enum class Search { Active, All };

/// A node of a scene. It owns its children and its behaviours.
class Object final : public Tracked, public Transform {
 public:
  /// Without a parent, the object joins the active scene.
  static Object* Create(std::string name, Object* parent = nullptr);
  static Object* Create(std::string name, Scene& scene);
  ~Object() override;

  std::string name;
  std::string tag;
  Layer layer;

  /// "Canvas/UI/Menu/MainMenu"
  std::string Path() const;

  bool IsActive() const { return mActive; }
  bool IsActiveInHierarchy() const { return mActiveInHierarchy; }
  /// `Awake`, `OnEnable` and `OnDisable` have run when this returns.
  void SetActive(bool active);
  /// Part of a loaded template: it is only ever copied, and no hook runs on it.
  bool IsTemplate() const;

  Scene& GetScene() const;
  /// Makes this a top-level object of that scene.
  void MoveToScene(Scene& scene);
  Object* Parent() const { return mParent; }
  Object& Root();
  /// Null makes it a top-level object of its scene.
  void SetParent(Object* parent, Keep keep = Keep::World);
  /// Don't add, move or remove children while walking this.
  const Objects& Children() const { return mChildren; }
  int ChildCount() const { return static_cast<int>(mChildren.size()); }
  /// One that isn't there is an error naming this object, for a template whose children are taken by place.
  Object& Child(int index) const;
  /// A direct child, or a path of them such as "Panel/Title". Empty if there is none.
  Ref<Object> FindChild(std::string_view path) const;
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  /// On the canvas, later siblings are drawn on top.
  void SetAsLastSibling();

  const std::vector<std::unique_ptr<Behaviour>>& Behaviours() const { return mBehaviours; }
  /// On an active object, `Awake` and `OnEnable` have run when this returns.
  Behaviour* Add(std::unique_ptr<Behaviour> behaviour);
  template <class T>
  T* Add() {
    return static_cast<T*>(Add(std::make_unique<T>()));
  }

  // Lookups give the handle that fields use: following an empty one is a logged failure, never a crash. What
  // a behaviour must find is declared in its `Need` (Needs.h), so that a template without it isn't built.

  /// The first behaviour of that type, or an empty handle.
  template <class T>
  Ref<T> Get() const {
    return Find<T>();
  }
  /// Never empty.
  template <class T>
  T* GetOrAdd() {
    T* const found = Find<T>();
    return found ? found : Add<T>();
  }
  /// On this object or the nearest above it.
  template <class T>
  Ref<T> GetInParent() const {
    T* const found = Find<T>();
    return found || !mParent ? Ref<T>(found) : mParent->GetInParent<T>();
  }
  /// On this object or below it, depth first.
  template <class T>
  Ref<T> GetInChildren(Search search = Search::Active) {
    const Object* const holder = FindFirst([](const Object& o) { return o.Find<T>() != nullptr; }, search);
    return holder ? holder->Find<T>() : nullptr;
  }
  template <class T>
  std::vector<T*> GetAllInChildren(Search search = Search::Active) {
    std::vector<T*> found;
    Visit(
        [&found](const Object& object) {
          for (const auto& behaviour : object.mBehaviours) {
            if (T* match = dynamic_cast<T*>(behaviour.get())) found.push_back(match);
          }
        },
        search);
    return found;
  }

  /// This object or the first below it, depth first, that passes the test.
  template <class Test>
  Object* FindFirst(const Test& test, Search search = Search::All) {
    if (test(*this)) return this;
    for (const auto& child : mChildren) {
      if (search == Search::Active && !child->mActive) continue;
      if (Object* found = child->FindFirst(test, search)) return found;
    }
    return nullptr;
  }
  /// This object and all below it, depth first.
  template <class Visitor>
  void Visit(const Visitor& visit, Search search = Search::All) {
    FindFirst(
        [&visit](Object& object) {
          visit(object);
          return false;
        },
        search);
  }

 private:
  friend class World;
  friend Object* Instantiate(const Object& original, Object* parent);

  template <class T>
  T* Find() const {
    for (const auto& behaviour : mBehaviours) {
      if (T* match = dynamic_cast<T*>(behaviour.get())) return match;
    }
    return nullptr;
  }

  explicit Object(std::string objectName);

  Objects& Siblings() const;
  std::unique_ptr<Object> Detach();
  static Object* Attach(std::unique_ptr<Object> object, Object* parent, Scene& scene);
  /// Like `MoveToScene`, but leaves it to the caller to wake the behaviours.
  void MoveAsleep(Scene& scene, std::vector<Behaviour*>& waking);
  void RefreshActivity();
  void SpreadActivity(std::vector<Behaviour*>& affected);
  std::unique_ptr<Object> CloneTree(CloneMap& clones) const;
  void CopyFieldsFrom(const Object& original, const CloneMap& clones);
  void DestroyNow();
  void Remove(Behaviour& behaviour);

  Scene* mScene = nullptr;  // only kept on top-level objects
  Object* mParent = nullptr;
  Objects mChildren;
  std::vector<std::unique_ptr<Behaviour>> mBehaviours;
  bool mActive = true;
  bool mActiveInHierarchy = false;
};

/// Copies a template or a live object, keeping its name and local placement. References into the
/// original then point into the copy. Without a parent, the copy joins the active scene.
Object* Instantiate(const Object& original, Object* parent = nullptr);

/// Takes effect at the end of the frame in which `delay` (scaled) has passed. Null is ignored.
void Destroy(Object* object, float delay = 0);

}  // namespace zen
