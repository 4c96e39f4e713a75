/*
 * Keeps the scenes, systems and running behaviours of a game and drives them one frame at a time.
 * Step sets the order of the work, and much of the rest feeds its queues: SetRunning files
 * behaviours for RunStarts, DestroyLater fills mDoomed, and LoadScene and UnloadScene add to
 * mSceneChanges. Destruction and scene changes wait until after Visibility, so that objects don't
 * vanish under the hooks and systems still at work on them.
 */
#include "engine/scene/World.h"

#include <stdexcept>

#include "engine/assets/Assets.h"

namespace zen {
namespace {

World* sCurrent = nullptr;

}  // namespace

World::World() {
  if (sCurrent) throw std::logic_error("there is a world already");
  sCurrent = this;
  Time::sState = {};
  // Has to stay at the front: PersistentScene returns the first scene, and a single load unloads
  // from the back until one is left.
  mScenes.push_back(std::make_unique<Scene>("Persistent"));
}

// Systems go newest first, so one that fetched another in its constructor goes before it. sCurrent
// is cleared last because hooks run by the teardown may still ask for the world.
World::~World() {
  while (!mScenes.empty()) Unload(*mScenes.back());
  mTasks = {};
  while (!mTemplates.Roots().empty()) mTemplates.Roots().back()->DestroyNow();
  while (!mSystems.empty()) mSystems.pop_back();
  sCurrent = nullptr;
}

World& World::Current() {
  if (!sCurrent) throw std::logic_error("there is no world");
  return *sCurrent;
}

void World::Step(float realSeconds) {
  Time::BeginFrame(realSeconds);
  RunSystems(Phase::Input);
  RunStarts();
  RunSystems(Phase::Physics);
  CallStarted("Update", &Behaviour::Update);
  mTasks.Run();
  RunSystems(Phase::Animation);
  RunSystems(Phase::Tweens);
  RunStarts();  // again, so that what this frame made is set up before it is first drawn
  CallStarted("LateUpdate", &Behaviour::LateUpdate);
  RunSystems(Phase::Visibility);
  DestroyDoomed();
  // The list is emptied before it is run, so a change requested by another change waits for the
  // next frame.
  for (const auto& change : std::exchange(mSceneChanges, {})) Log::Guard("A scene change", change);
  RunSystems(Phase::EndOfFrame);
}

std::size_t World::NextSystemSlot() {
  static std::size_t next = 0;
  return next++;
}

void World::AddSystem(std::size_t slot, std::unique_ptr<System> system) {
  // Slots are numbered per type for the whole program, so a world may skip some. With 2 slots
  // held, slot 4 grows the table to 5 and leaves 2 and 3 null, which HasSystem reads as not made.
  mSystemSlots.resize(std::max(mSystemSlots.size(), slot + 1));
  mSystemSlots[slot] = mSystems.emplace_back(std::move(system)).get();
}

void World::RunSystems(Phase phase) {
  // By index, because a system may bring another into being.
  for (std::size_t i = 0; i < mSystems.size(); ++i) {
    // One that fails would fail again each frame; it goes on, for the rest of its work, but is logged once.
    try {
      mSystems[i]->Run(phase);
    } catch (const std::exception& failure) {
      if (mFailedSystems.insert(mSystems[i].get()).second)
        Log::Error("{} failed: {}", EnumName(phase), failure.what());
    }
  }
}

void World::SetRunning(Behaviour& behaviour, bool running) {
  if (running) {
    mRunning.Add(behaviour);
    // One switched off before its Start queues again when it is switched on; one that has started
    // doesn't.
    if (!behaviour.mStarted) mUnstarted.Add(behaviour);
  } else {
    mRunning.Remove(behaviour);
    mUnstarted.Remove(behaviour);
  }
}

// Takes the front anew each time, since a Start may queue or start others. The loop ends because
// StartNow removes what it starts.
void World::RunStarts() {
  while (!mUnstarted.Items().empty()) StartNow(*mUnstarted.Items().front());
}

bool World::StartNow(Behaviour& behaviour) {
  if (behaviour.mStarted || !behaviour.mRunning) return !behaviour.mFailed;
  // Removed and marked before Start is called, so that two behaviours whose Start calls StartNow
  // on each other don't recurse forever.
  mUnstarted.Remove(behaviour);
  behaviour.mStarted = true;
  if (behaviour.Guard("Start", [&] { behaviour.Start(); })) return true;
  behaviour.SwitchOff();
  return false;
}

void World::CallStarted(const char* name, void (Behaviour::*hook)()) {
  mRunning.ForEach([&](Behaviour& behaviour) {
    // A behaviour made during Update misses that pass unless StartNow is called for it, but the
    // second RunStarts readies it for LateUpdate.
    if (behaviour.mStarted) behaviour.GuardEachFrame(name, [&] { (behaviour.*hook)(); });
  });
}

void World::DestroyLater(Object& object, float delay) {
  mDoomed.push_back({&object, {}, Time::Now() + delay});
}

void World::DestroyLater(Behaviour& behaviour) { mDoomed.push_back({{}, &behaviour, Time::Now()}); }

void World::DestroyDoomed() {
  // By index and by copy, because OnDestroy may doom others.
  for (std::size_t i = 0; i < mDoomed.size(); ++i) {
    const Doomed doomed = mDoomed[i];
    if (doomed.time > Time::Now()) continue;
    if (doomed.object) doomed.object->DestroyNow();
    if (doomed.behaviour) doomed.behaviour->Self().Remove(*doomed.behaviour);
  }
  // Drops the entries whose target is gone, whether destroyed above or elsewhere in the meantime.
  // Those not yet due stay.
  std::erase_if(mDoomed, [](const Doomed& doomed) { return !doomed.object && !doomed.behaviour; });
}

void World::StopLaunch(std::string reason) {
  if (!mLaunchFailure.empty()) return;
  Log::Error("The game can't start: {}", reason);
  mLaunchFailure = std::move(reason);
  RequestQuit();
}

SceneOperation World::LoadScene(std::string name, LoadMode mode) {
  return Defer([this, name = std::move(name), mode] { Load(name, mode); });
}

SceneOperation World::UnloadScene(std::string name) {
  return Defer([this, name = std::move(name)] {
    if (Scene* scene = FindScene(name)) Unload(*scene);
  });
}

SceneOperation World::Defer(std::function<void()> change) {
  SceneOperation operation;
  // The flag is set before the change runs, so that listeners of sceneLoaded already see the
  // operation as done, and a change that throws still counts as done.
  mSceneChanges.emplace_back([done = operation.mDone, change = std::move(change)] {
    *done = true;
    change();
  });
  return operation;
}

void World::Load(const std::string& name, LoadMode mode) {
  Object* const source = Assets::Template("scenes/" + name);
  if (!source) return;
  while (mode == LoadMode::Single && mScenes.size() > 1) Unload(*mScenes.back());
  // Read before the new scene is added: with no active scene set, ActiveScene returns the last in
  // the list, which would then be the new one.
  Scene& previous = ActiveScene();
  Scene& scene = *mScenes.emplace_back(std::make_unique<Scene>(name));
  SetActiveScene(mode == LoadMode::Single ? scene : previous);

  // Every object is in place, and can be found, before the first of them wakes.
  Object* const holder = Object::Create(name, mTemplates);
  Object* const copy = Instantiate(*source, holder);
  // Gathers the behaviours of the moved objects, to be synced once everything has moved. Each move
  // takes a child out of the copy, hence Child(0) every time.
  std::vector<Behaviour*> waking;
  while (copy->ChildCount() > 0) copy->Child(0).MoveAsleep(scene, waking);
  holder->DestroyNow();
  for (Behaviour* behaviour : waking) behaviour->Sync();
  sceneLoaded.Raise(scene);
}

void World::Unload(Scene& scene) {
  // All are disabled first, so that no OnDisable finds a neighbour gone.
  for (std::size_t i = 0; i < scene.Roots().size(); ++i) scene.Roots()[i]->SetActive(false);
  while (!scene.Roots().empty()) scene.Roots().back()->DestroyNow();
  // Frees the scene, so the reference must not be used after this.
  std::erase_if(mScenes, [&scene](const auto& held) { return held.get() == &scene; });
}

Scene* World::FindScene(std::string_view name) const {
  const auto scene = std::ranges::find(mScenes, name, &Scene::Name);
  return scene == mScenes.end() ? nullptr : scene->get();
}

Ref<Object> World::FindObject(const std::function<bool(Object&)>& test) const {
  for (const auto& scene : mScenes) {
    for (const auto& root : scene->Roots()) {
      if (Object* found = root->IsActive() ? root->FindFirst(test, Search::Active) : nullptr) return found;
    }
  }
  return nullptr;
}

Ref<Object> World::FindByName(std::string_view name) const {
  return FindObject([name](const Object& object) { return object.name == name; });
}

Ref<Object> World::FindByTag(std::string_view tag) const {
  return FindObject([tag](const Object& object) { return object.tag == tag; });
}

int World::ObjectCount() const {
  int count = 0;
  for (const auto& scene : mScenes) {
    for (const auto& root : scene->Roots()) root->Visit([&count](const Object&) { ++count; });
  }
  return count;
}

void World::SetPaused(bool paused) {
  mPaused = paused;
  mRunning.ForEach(
      [&](Behaviour& b) { b.Guard("OnApplicationPause", [&] { b.OnApplicationPause(paused); }); });
}

void World::SetFocused(bool focused) {
  mFocused = focused;
  mRunning.ForEach(
      [&](Behaviour& b) { b.Guard("OnApplicationFocus", [&] { b.OnApplicationFocus(focused); }); });
}

void World::NotifyQuit() {
  mRunning.ForEach([](Behaviour& b) { b.Guard("OnApplicationQuit", [&] { b.OnApplicationQuit(); }); });
}

}  // namespace zen
