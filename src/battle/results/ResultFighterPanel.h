#pragma once

#include "framework/ui/BaseUIComp.h"

namespace zen {

class BaseCharacter;
class Image;
class Label;
class SkeletonAnimation;

/// One of the two fighters on the story's win screen: cheering, or grey and knocked out.
class ResultFighterPanel final : public BaseUIComp {
 public:
  void Describe(Fields& fields) override;

  void Show(const BaseCharacter& fighter) const;

 private:
  Ref<Image> HeroBackground;
  Ref<SkeletonAnimation> HeroImage;
  Ref<Object> DeadIcon;
  Ref<Label> HeroName;
  /// What is left of its health, by which the stars are given.
  Ref<Image> Health;
};

}  // namespace zen
