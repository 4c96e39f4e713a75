#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/ui/Pointer.h"

namespace zen {

/// Opens the links in the label on its object.
class TextHyperlink final : public Behaviour, public PointerHandler {
 public:
  void Need(Needs& needs) override;
  void OnPointerClick(const PointerEvent& event) override;
};

}  // namespace zen
