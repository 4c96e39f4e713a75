#pragma once

#include <string>

#include "framework/ui/BaseUIComp.h"
#include "framework/ui/InitParams.h"

namespace zen::Quillon::UI {

/// In drawing order.
enum class eUILayer { Background, Menu, Popup, AlwaysOnTop };

/// Base of every screen and popup. `CanvasManager` makes one from its template and then reuses it.
class BaseUIMenu : public BaseUIComp {
 public:
  BaseUIMenu() = default;
  /// For a class that belongs on another layer than Menu, so that its templates needn't say so.
  explicit BaseUIMenu(eUILayer layer) : _UILayer(layer) {}

  void Describe(Fields& fields) override;
  /// A screen stands on its layer as its template places it. An override declares this too.
  void Need(Needs& needs) override;

  /// Runs on every push, after activation, and has to undo whatever the last showing left behind.
  virtual void Init(const InitParams& /*params*/) {}
  /// Closes the screen and keeps it for reuse.
  virtual void Pop();
  /// False if the player couldn't leave the screen, opened with these, as when its only button is missing.
  virtual bool HasWayOut(const InitParams& /*params*/) const { return true; }
  /// What the back key does while this is the topmost screen.
  virtual void HandleSafeChoice() {}

  eUILayer UILayer() const { return _UILayer; }
  bool IsUnique() const { return _Unique; }
  bool CanDestroy() const { return _canDestroy; }

  void UpdateActiveTime(float delta) { MenuActiveTime += delta; }
  void ResetActiveTime() { MenuActiveTime = 0; }

  std::string UIIdentifier;
  /// Seconds spent on top of the Menu layer since the last push.
  float MenuActiveTime = 0;

 private:
  eUILayer _UILayer = eUILayer::Menu;
  bool _Unique = true;
  bool _canDestroy = false;
};

}  // namespace zen::Quillon::UI

namespace zen {
using Quillon::UI::BaseUIMenu;
using Quillon::UI::eUILayer;
}  // namespace zen
