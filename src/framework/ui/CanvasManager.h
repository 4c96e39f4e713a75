#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "framework/Singleton.h"
#include "framework/ui/BaseUIMenu.h"

namespace zen {
class Camera;
class Canvas;
class Sprite;
}  // namespace zen

namespace zen::Quillon::UI {

/// The stack of open screens, on the main scene's canvas. A screen is opened by its UI id, which is the
/// path of its template in the UI folder. Closed screens wait in a cache for the next push of their id.
class CanvasManager final : public SingletonMono<CanvasManager> {
 public:
  static inline Event<BaseUIMenu&> EventOnMenuPushed;
  static inline Event<BaseUIMenu&> EventOnMenuPopped;

  /// Sets the UI folder and opens the first screen.
  static BaseUIMenu* Init(std::string dataPath, std::string_view defaultMenuIdentifier);

  /// A screen of the Menu layer closes all popups first. A screen that can't be built, fails as it starts, or
  /// would have no way out is logged, closed, and gives null.
  static BaseUIMenu* Push(std::string_view identifier, const InitParams& initParams = {});
  /// The same, for a caller that goes on to use the screen.
  template <std::derived_from<BaseUIMenu> Screen>
  static Screen* Push(std::string_view identifier, const InitParams& initParams = {}) {
    return dynamic_cast<Screen*>(Push(identifier, initParams));
  }

  /// For a button or a flow that asks for a screen. One that can't be opened has been logged; the player is
  /// told, by a notice that the game's files are damaged, and stays where they were.
  static BaseUIMenu* Open(std::string_view identifier, const InitParams& initParams = {});
  template <std::derived_from<BaseUIMenu> Screen>
  static Screen* Open(std::string_view identifier, const InitParams& initParams = {}) {
    return dynamic_cast<Screen*>(Open(identifier, initParams));
  }
  static void ShowDamageNotice();

  /// Takes the screen off its layer. False if other screens are open there but this one isn't.
  static bool PopSelf(BaseUIMenu& menu, bool destroy = false);
  /// Closes the first open screen of that id, without going through its own `Pop`.
  static bool Pop(std::string_view identifier);
  static void PopTop(eUILayer layer);
  static void PopAllLayer(eUILayer layer);

  static bool IsPopupShown() { return GetUIStackCount(eUILayer::Popup) > 0; }
  /// The topmost screen on that layer or below it.
  static BaseUIMenu* GetCurrentMenu(eUILayer topLayer = eUILayer::AlwaysOnTop);
  static BaseUIMenu* GetCurrentMenuByLayer(eUILayer layer);
  static BaseUIMenu* IsSpecificUIShown(std::string_view identifier);
  static int GetUIStackCount(eUILayer layer);
  /// From bottom to top.
  static std::vector<BaseUIMenu*> OpenScreens();

  /// The open screen of that id, or else a cached one.
  static BaseUIMenu* GetMenu(std::string_view identifier, bool autoCreated);
  /// Makes sure that one is cached. Returns it only if it had to be made.
  static BaseUIMenu* TryCacheUI(std::string_view identifier);
  static void AddUIToCache(BaseUIMenu& menu);
  static void DestroyAllUICanDestroy();

  static Canvas* UICanvas();
  /// The canvas's height over the reference height.
  static float ScreenScale();
  static void SetRenderCamera(Camera* camera);

  /// Keeps a band of that height clear for a banner, on all layers or on one. 0 gives the room back.
  static void SetAdsBannerSize(bool top, int height);
  static void SetAdsBannerSize(bool top, int height, eUILayer layer);
  static void SetAdsBannerSizeByRatio(bool top, float ratioByWidth);
  static void SetBannerBackgroundColor(Color color);
  static void SetBannerBackgroundSprite(const Sprite* sprite);

  /// The overlay covers all screens and silences the back key.
  static void ShowSystemLoadingPopup(bool show);
  static bool IsSystemLoadingScreenShowing();

  void Awake() override;
  void Update() override;

 private:
  using Screens = std::vector<Ref<BaseUIMenu>>;

  static constexpr std::size_t kLayerCount = 4;

  static Screens& Opened(eUILayer layer);
  static Screens& Cached(std::string_view identifier);
  /// A cached screen that may run, or a new one.
  static BaseUIMenu* TakeCached(std::string_view identifier);
  static BaseUIMenu* Discard(BaseUIMenu& menu);
  static Object& Container(eUILayer layer);
  void ReserveBand(Object& area, bool top, int height);
  void HandleBackKey();

  Ref<Canvas> _UICanvas;
  Ref<Object> _UIRectTrans;
  Ref<Object> _AdsRectTrans;
  Ref<Object> sSystemLoadingPopup;
  Ref<Object> mDamageNotice;
  std::string DefaultDataPath = "UI/";
  std::map<std::string, Screens, std::less<>> UICached;
  std::array<Screens, kLayerCount> OpenedUIStack;
  /// The unscaled time until which the back key rests.
  double mLastBackeyTime = -1;
};

}  // namespace zen::Quillon::UI

namespace zen {
using Quillon::UI::CanvasManager;
}
