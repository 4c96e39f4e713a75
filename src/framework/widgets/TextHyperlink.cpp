/*
 * Looks up the link at the click's position in the label and passes it to the device. A click that
 * hits no link does nothing.
 */
#include "framework/widgets/TextHyperlink.h"

#include "engine/device/Device.h"
#include "engine/ui/Label.h"

namespace zen {

ZEN_REGISTER(TextHyperlink);

void TextHyperlink::Need(Needs& needs) { needs.Component<Label>(); }

void TextHyperlink::OnPointerClick(const PointerEvent& event) {
  const Ref<Label> label = Self().Get<Label>();
  const std::string_view link = label->LinkAt(event.position);
  if (!link.empty()) Device::Current().OpenUrl(std::string(link));
}

}  // namespace zen
