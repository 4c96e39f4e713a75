#pragma once

#include <initializer_list>

#include "skills/addons/AddOn.h"

namespace zen {

class LineRenderer;

/// Draws beams, webs and chains as straight lines between points that the script gives in each frame.
class LineRenderderControl final : public AddOn {
 public:
  /// In the world. Segment i is drawn by line i.
  struct Segment {
    Vec2 start;
    Vec2 end;
  };
  using Segments = std::initializer_list<Segment>;

  void Describe(Fields& fields) override;
  void Awake() override;
  void ReloadInformation() override;
  void OnAddOnDisable() override { TurnOffLineRenderer(); }

  /// Grows all the lines in the time that the first needs, and then ends the step.
  void LerpLineRenderer(Segments segments);
  /// Holds them, and never ends the step.
  void SetLineRenderer(Segments segments, bool needDelay = true);
  /// They stay without width until they are reloaded.
  void TurnOffLineRenderer() const;
  void RestoreWidths() const;

  std::vector<Ref<LineRenderer>> LRenderers;

 private:
  bool IsDelayed();
  LineRenderer& Show(std::size_t index, Vec2 from, Vec2 to) const;

  float ExpandingSpeed = 0;
  Countdown delayTimer;
  bool lineWidthDecreaseWithTime = false;
  float lineWidthDecreaseRate = 0;

  float t = 0;
  std::vector<float> orgnLineWidth;
};

}  // namespace zen
