#pragma once

#include <memory>
#include <string>

#include "engine/scene/Object.h"

namespace zen {

/// Top-level objects that are loaded and unloaded together.
class Scene final : public Tracked {
 public:
  explicit Scene(std::string name) : mName(std::move(name)) {}

  const std::string& Name() const { return mName; }
  const Objects& Roots() const { return mRoots; }

 private:
  friend class Object;

  std::string mName;
  Objects mRoots;
};

enum class LoadMode { Single, Additive };

/// A scene load or unload. It is carried out at the end of the frame in which it was asked for.
class SceneOperation {
 public:
  bool IsDone() const { return *mDone; }

 private:
  friend class World;

  std::shared_ptr<bool> mDone = std::make_shared<bool>(false);
};

}  // namespace zen
