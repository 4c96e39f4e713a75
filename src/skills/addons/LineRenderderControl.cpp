/*
 * Draws one line per segment, either growing from its start or held at full length. `Awake`
 * records the widths, which shrinking and turning off then change and a reload restores. Growing
 * reloads the add-on when it ends, while holding keeps the lines until the script or the end of
 * the cast turns them off. Both share the delay timer, and each call that checks it also ticks it.
 */
#include "skills/addons/LineRenderderControl.h"

#include "engine/render/LineRenderer.h"
#include "skills/BaseSkill2.h"

namespace zen {
namespace {

// Stops a shrinking line at zero instead of letting its width go negative.
void SetWidth(LineRenderer& line, float width) { line.startWidth = line.endWidth = std::max(width, 0.F); }

}  // namespace

ZEN_REGISTER(LineRenderderControl);

void LineRenderderControl::Describe(Fields& fields) {
  fields("LRenderers", LRenderers)("ExpandingSpeed", ExpandingSpeed)("delayTimer", delayTimer);
  fields("lineWidthDecreaseWithTime", lineWidthDecreaseWithTime)("lineWidthDecreaseRate",
                                                                 lineWidthDecreaseRate);
}

void LineRenderderControl::Awake() {
  // The widths must be read before the lines are turned off, as that sets them to zero.
  for (const Ref<LineRenderer>& line : LRenderers) orgnLineWidth.push_back(line->startWidth);
  TurnOffLineRenderer();
}

void LineRenderderControl::ReloadInformation() {
  AddOn::ReloadInformation();
  t = 0;
  RestoreWidths();
}

void LineRenderderControl::LerpLineRenderer(Segments segments) {
  if (IsDelayed()) return;
  t += Time::Delta();
  // The first segment sets the time for all, so the list can't be empty. If it is 100 long at
  // speed 200, every line takes 0.5 seconds, and a second one of 50 grows at half the speed.
  const float totalMoveTime = Distance(segments.begin()->start, segments.begin()->end) / ExpandingSpeed;
  const bool grown = t >= totalMoveTime;
  std::size_t index = 0;
  // A first segment without length counts as grown at once, which also avoids dividing by zero
  // here.
  for (const auto& [start, end] : segments)
    Show(index++, start, grown ? end : Lerp(start, end, t / totalMoveTime));
  if (!grown) return;
  parentSkill->EndStep();
  ReloadInformation();
}

void LineRenderderControl::SetLineRenderer(Segments segments, bool needDelay) {
  if (needDelay && IsDelayed()) return;
  std::size_t index = 0;
  for (const auto& [start, end] : segments) {
    LineRenderer& line = Show(index++, start, end);
    // Taken from the current width, so the loss adds up over frames: at a rate of 2, a width of 10
    // is gone after five seconds.
    if (lineWidthDecreaseWithTime) SetWidth(line, line.startWidth - lineWidthDecreaseRate * Time::Delta());
  }
}

void LineRenderderControl::TurnOffLineRenderer() const {
  for (const Ref<LineRenderer>& line : LRenderers) {
    line->SetEnabled(false);
    SetWidth(*line, 0);
  }
}

void LineRenderderControl::RestoreWidths() const {
  for (std::size_t i = 0; i < orgnLineWidth.size(); ++i) SetWidth(*LRenderers[i], orgnLineWidth[i]);
}

bool LineRenderderControl::IsDelayed() {
  delayTimer.Tick();
  // Exactly zero still counts as delayed.
  return delayTimer.Remaining() >= 0;
}

LineRenderer& LineRenderderControl::Show(std::size_t index, Vec2 from, Vec2 to) const {
  // `at` throws if the script gives more segments than there are lines; spare lines are left as
  // they are.
  LineRenderer& line = *LRenderers.at(index);
  line.SetEnabled(true);
  line.SetEnds(from, to);
  return line;
}

}  // namespace zen
