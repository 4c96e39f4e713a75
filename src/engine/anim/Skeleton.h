#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/Animation.h"

namespace zen {

/// A point that is fixed to a bone.
struct Mount {
  void Describe(Fields& fields) { fields("bone", bone)("at", at); }

  std::string bone;
  Vec2 at{};
};
using Mounts = std::map<std::string, Mount, std::less<>>;

/// How much of the figure a portrait shows.
enum class Framing { Head, Bust, Full };

/// The bones, slots and animations that puppets share. skeletons/fighter.yaml explains the file.
class Skeleton {
 public:
  /// How a loose part, such as a cape, lags and flutters. All are in degrees.
  struct Trailing {
    void Describe(Fields& fields) { fields("swing", swing)("flutter", flutter); }

    float swing = 0;
    float flutter = 0;
  };
  struct Bone {
    void Describe(Fields& fields);

    std::string name;
    std::string parentName;
    std::optional<std::size_t> parent;
    BonePose setup;
    std::optional<Trailing> trailing;
  };
  struct Slot {
    void Describe(Fields& fields) { fields("name", name)("bone", boneName)("piece", piece)("tint", tint); }

    std::string name;
    std::string boneName;
    std::size_t bone = 0;
    std::string piece;
    Color tint;
  };
  /// An upper bone, a lower bone and an end, which a pose can place together.
  struct Limb {
    void Describe(Fields& fields) { fields("bones", boneNames)("bend", bend); }

    std::array<std::string, 3> boneNames;
    std::array<std::size_t, 3> bones{};
    /// 1 if the joint folds counter-clockwise, as an elbow does, and -1 for a knee.
    float bend = 1;
  };

  /// Loads skeletons/`name`.yaml with its animations. Null if it is missing or its bones are broken, which is
  /// logged once and fails whatever shows it.
  static const Skeleton* Find(std::string_view name);
  static std::string ProblemOf(std::string_view name);
  static constexpr bool kUnreadableFails = true;
  void Describe(Fields& fields);

  std::optional<std::size_t> FindBone(std::string_view name) const;
  std::optional<std::size_t> FindSlot(std::string_view name) const;
  const Animation* FindAnimation(std::string_view name) const;

  Pose SetupPose() const;
  void Place(const Pose& pose, Placements& placements) const;

  std::vector<Bone> bones;  // parents first
  std::vector<Slot> slots;  // back to front
  std::map<std::string, Limb, std::less<>> limbs;
  /// The bone that carries the figure's weight, about which it turns.
  std::size_t centre = 0;
  Mounts mounts;
  std::map<Framing, Rect> framings;
  std::map<std::string, EventValues, std::less<>> events;
  std::vector<Animation> animations;
  /// skeletons/`name`.yaml, for errors about what it lacks.
  std::string file;

 private:
  bool Link(const Data& source, Reader& reader);

  std::string mCentreName;
  std::vector<std::string> mAnimationFiles;
};

}  // namespace zen
