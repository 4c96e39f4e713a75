#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"

namespace zen {

class Image;
class Sprite;

/// The story map's row of page dots, each a button.
class StoreModeDotsManager final : public Behaviour {
 public:
  void Describe(Fields& fields) override;
  void Awake() override;
  std::size_t DotCount() const { return ImgDots.size(); }

  void SetDot(int dotIndex);

 private:
  Ref<Object> Indicator;
  std::vector<Ref<Image>> ImgDots;
  const Sprite* NormalSprite = nullptr;
  const Sprite* ActiveSprite = nullptr;
};

}  // namespace zen
