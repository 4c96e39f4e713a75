#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/BehaviourList.h"
#include "engine/scene/Scene.h"

namespace zen {

/// The points of a frame at which systems run, in order. See `World::Step`.
enum class Phase { Input, Physics, Animation, Tweens, Visibility, EndOfFrame };

/// A part of the engine that has one state per world, such as physics. See `World::Get`.
class System {
 public:
  virtual ~System() = default;
  virtual void Run(Phase /*phase*/) {}
};

/// The scenes and the frame loop. One world exists at a time, on the main thread.
class World {
 public:
  World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;
  ~World();

  static World& Current();

  /// Runs one frame, all but drawing it.
  void Step(float realSeconds);
  /// Runs a running behaviour's `Start` now rather than in the next frame, if it hasn't run. False if it
  /// failed, now or before.
  bool StartNow(Behaviour& behaviour);

  /// The world's system of that type, made on first use.
  template <std::derived_from<System> T>
  static T& Get() {
    static const std::size_t slot = NextSystemSlot();
    World& world = Current();
    if (!world.HasSystem(slot)) world.AddSystem(slot, std::make_unique<T>());
    return static_cast<T&>(*world.mSystemSlots[slot]);
  }

  /// Loads assets/scenes/NAME.yaml, a template whose children become the top-level objects. A single
  /// load replaces the other scenes and makes the new one active.
  SceneOperation LoadScene(std::string name, LoadMode mode = LoadMode::Single);
  SceneOperation UnloadScene(std::string name);
  /// Null unless it is loaded.
  Scene* FindScene(std::string_view name) const;
  Scene& ActiveScene() const { return mActiveScene ? *mActiveScene : *mScenes.back(); }
  void SetActiveScene(Scene& scene) { mActiveScene = &scene; }
  /// Never unloaded.
  Scene& PersistentScene() const { return *mScenes.front(); }
  Scene& TemplateScene() { return mTemplates; }
  Scheduler& Tasks() { return mTasks; }
  Event<Scene&> sceneLoaded;

  /// The first active object that passes the test, in any scene. Empty if there is none.
  Ref<Object> FindObject(const std::function<bool(Object&)>& test) const;
  Ref<Object> FindByName(std::string_view name) const;
  Ref<Object> FindByTag(std::string_view tag) const;
  template <class T>
  Ref<T> Find() const {
    const Ref<Object> holder = FindObject([](const Object& object) { return object.Get<T>() != nullptr; });
    return holder ? holder->Get<T>() : nullptr;
  }
  template <class T>
  std::vector<T*> FindAll() const {
    std::vector<T*> found;
    for (Behaviour* behaviour : mRunning.Items()) {
      if (T* match = dynamic_cast<T*>(behaviour)) found.push_back(match);
    }
    return found;
  }
  /// Active or not, without templates.
  int ObjectCount() const;

  // The application's life cycle, passed on to every running behaviour.
  void SetPaused(bool paused);
  void SetFocused(bool focused);
  void NotifyQuit();
  bool IsPaused() const { return mPaused; }
  bool HasFocus() const { return mFocused; }
  /// Asks whoever runs the frames to stop.
  void RequestQuit() { mQuitRequested = true; }
  bool IsQuitRequested() const { return mQuitRequested; }
  /// For a game that can't start: logs the reason and asks to stop, after which whoever runs the frames
  /// shows the reason and ends the program with a failure. Only the first reason is kept.
  void StopLaunch(std::string reason);
  /// Empty unless the launch was stopped.
  const std::string& LaunchFailure() const { return mLaunchFailure; }

 private:
  friend class Behaviour;
  friend class Object;
  friend void Destroy(Object* object, float delay);
  friend void Destroy(Behaviour* behaviour);

  struct Doomed {
    Ref<Object> object;
    Ref<Behaviour> behaviour;
    double time;
  };

  static std::size_t NextSystemSlot();
  bool HasSystem(std::size_t slot) const { return slot < mSystemSlots.size() && mSystemSlots[slot]; }
  void AddSystem(std::size_t slot, std::unique_ptr<System> system);
  void RunSystems(Phase phase);

  std::uint64_t NextCreationOrder() { return ++mLastCreationOrder; }
  void SetRunning(Behaviour& behaviour, bool running);
  void RunStarts();
  void CallStarted(const char* name, void (Behaviour::*hook)());
  void DestroyLater(Object& object, float delay);
  void DestroyLater(Behaviour& behaviour);
  void DestroyDoomed();

  SceneOperation Defer(std::function<void()> change);
  void Load(const std::string& name, LoadMode mode);
  void Unload(Scene& scene);

  std::vector<std::unique_ptr<System>> mSystems;
  std::vector<System*> mSystemSlots;
  std::unordered_set<const System*> mFailedSystems;
  Scene mTemplates{"Templates"};
  std::vector<std::unique_ptr<Scene>> mScenes;
  Ref<Scene> mActiveScene;
  std::vector<std::function<void()>> mSceneChanges;
  Scheduler mTasks;
  BehaviourList<Behaviour> mRunning;
  BehaviourList<Behaviour> mUnstarted;
  std::vector<Doomed> mDoomed;
  std::uint64_t mLastCreationOrder = 0;
  bool mPaused = false;
  bool mFocused = true;
  bool mQuitRequested = false;
  std::string mLaunchFailure;
};

}  // namespace zen
