/*
 * Turns animation files into a list of animations for one skeleton. One Library reads all the
 * files of a call in the order given and keeps the poses and animations so far, so a name can
 * refer only to something above it or in an earlier file. Within a file the poses come before the
 * animations, whose keys build on them. Mistakes go to the Reader while reading goes on, and an
 * animation that ends up without keys is left out.
 */
#include "engine/anim/AnimationReader.h"

#include "engine/anim/PoseDraft.h"
#include "engine/assets/Assets.h"

namespace zen {
namespace {

struct FileSource {
  void Describe(Fields& fields) { fields("poses", poses)("animations", animations); }

  Data poses;
  Data animations;
};

struct AnimationSource {
  void Describe(Fields& fields) { fields("fade", fade)("keys", keys)("events", events)("smears", smears); }

  // Optional, so that a file without a fade leaves the default of Animation in place.
  std::optional<float> fade;
  Data keys;
  std::vector<std::array<Data, 2>> events;
  std::vector<std::array<Data, 3>> smears;
};

class Library {
 public:
  Library(const Skeleton& skeleton, Reader& reader) : mSkeleton(skeleton), mReader(reader) {}

  void ReadFile(const Data& data) {
    FileSource file;
    ReadValue(file, data, mReader);
    for (const Data& pose : file.poses.items) {
      // emplace keeps the pose that came first, so a second one of that name is reported and its
      // draft dropped.
      if (!mPoses.emplace(pose.key, ReadPose(pose)).second) ReportTwice(pose);
    }
    for (const Data& source : file.animations.items) {
      if (Find(source.key)) ReportTwice(source);
      Animation animation = source.IsScalar() ? ReadAlias(source) : ReadAnimation(source);
      animation.name = source.key;
      if (animation.keys) animations.push_back(std::move(animation));
    }
  }

  std::vector<Animation> animations;

 private:
  void ReportTwice(const Data& entry) { mReader.Fail(entry, "'{}' is defined twice", entry.key); }

  const Animation* Find(const std::string& name) const {
    const auto found = std::ranges::find(animations, name, &Animation::name);
    return found == animations.end() ? nullptr : &*found;
  }

  // A scalar names the pose to copy, while a map may name one under `from`. For {from: stance,
  // torso: -9} the draft starts as a copy of stance and then reads only torso. Without a base it
  // starts from the skeleton alone.
  PoseDraft ReadPose(const Data& source) {
    const Data* const base = source.IsScalar() ? &source : source.Find("from");
    PoseDraft pose(mSkeleton);
    if (const auto named = base ? mPoses.find(base->text) : mPoses.end(); named != mPoses.end()) {
      pose = named->second;
    } else if (base) {
      mReader.Fail(*base, "there is no pose '{}' above this line", base->text);
    }
    for (const Data& entry : source.items) {
      if (&entry != base) pose.Read(entry, mReader);
    }
    return pose;
  }

  Animation ReadAlias(const Data& source) {
    const Animation* const original = Find(source.text);
    if (!original) mReader.Fail(source, "there is no animation '{}' above this line", source.text);
    // Returns a copy, which ReadFile then renames, so the original keeps its own name.
    return original ? *original : Animation{};
  }

  Animation ReadAnimation(const Data& data) {
    AnimationSource source;
    ReadValue(source, data, mReader);
    Animation animation;
    animation.fade = source.fade.value_or(animation.fade);
    if (source.keys.items.empty()) mReader.Report(data, "an animation needs keys");
    // The keys are first read as raw Data, because only this library can turn a value that names a
    // pose into that pose.
    for (const Key<Data>& key : ReadKeys<Data>(source.keys, mReader, Ease::InOutSine).items) {
      animation.keys.items.push_back({key.time, ReadPose(key.value).Resolve(), key.ease});
    }
    // Cues must follow the keys, as ReadCue measures each time against the duration, which is the
    // time of the last key.
    for (const auto& [time, name] : source.events) ReadCue(time, name, animation);
    // The sort is stable, so events at the same moment keep their order in the file.
    std::ranges::stable_sort(animation.cues, {}, &Animation::Cue::time);
    for (const auto& [bone, from, to] : source.smears) ReadSmear(bone, from, to, animation);
    return animation;
  }

  void ReadCue(const Data& time, const Data& name, Animation& animation) {
    const auto declared = mSkeleton.events.find(name.text);
    if (declared == mSkeleton.events.end()) return mReader.Fail(name, "there is no event '{}'", name.text);
    Animation::Cue cue{.event = {name.text, declared->second}};
    ReadValue(cue.time, time, mReader);
    if (cue.time < 0 || cue.time > animation.Duration()) mReader.Report(time, "the event is never reached");
    animation.cues.push_back(std::move(cue));
  }

  void ReadSmear(const Data& name, const Data& from, const Data& to, Animation& animation) {
    const std::optional<std::size_t> bone = mSkeleton.FindBone(name.text);
    if (!bone) return mReader.Fail(name, "there is no bone '{}'", name.text);
    Animation::Smear& smear = animation.smears.emplace_back();
    smear.bone = *bone;
    ReadValue(smear.from, from, mReader);
    ReadValue(smear.to, to, mReader);
  }

  const Skeleton& mSkeleton;
  Reader& mReader;
  // Holds drafts rather than resolved poses, so that a later pose can start from one and change
  // parts of it.
  std::map<std::string, PoseDraft> mPoses;
};

}  // namespace

std::vector<Animation> ReadAnimations(const Skeleton& skeleton, std::span<const std::string> files,
                                      Reader& reader) {
  Library library(skeleton, reader);
  for (const std::string& file : files) {
    if (const std::optional<Data> data = Assets::Parse(file)) library.ReadFile(*data);
  }
  // A member isn't moved implicitly on return, so without std::move the list would be copied.
  return std::move(library.animations);
}

}  // namespace zen
