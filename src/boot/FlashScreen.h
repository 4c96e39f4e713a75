#pragma once

#include "framework/ui/BaseUIMenu.h"

namespace zen {

/// The cover page. On a first launch it hides the menus until the tutorial fight is loaded.
class FlashScreen final : public BaseUIMenu {
 public:
  FlashScreen() : BaseUIMenu(eUILayer::AlwaysOnTop) {}

  /// It is never shown again, so it isn't cached.
  void Pop() override;
  void LateUpdate() override;
};

}  // namespace zen
