/*
 * Fits the element one frame after it starts, scaling first because the width correction divides
 * by the new scale.
 */
#include "menus/effects/UIScaleToFit.h"

namespace zen {
namespace {

void ReportUnsupportedOption() { Log::Error("TODO"); }

}  // namespace

ZEN_REGISTER(UIScaleToFit);

Routine UIScaleToFit::CRScaleToFit() {
  co_await NextFrame();  // so that the layouts have their sizes
  Object& self = Self();
  if (ScaleMode == eRectOption::Height && self.Parent()) {
    self.SetScale(self.Scale() * (self.Parent()->Size().y / self.Size().y));
  }
  if (ScaleMode == eRectOption::Width) ReportUnsupportedOption();
  // A width of 200 at scale 2 becomes 100, which still looks 200 wide.
  if (KeepSize == eRectOption::Width) self.SetSize({self.Size().x / self.Scale().x, self.Size().y});
  if (KeepSize == eRectOption::Height) ReportUnsupportedOption();
}

}  // namespace zen
