#include "framework/ui/CanvasManager.h"

#include <algorithm>

#include "engine/assets/Assets.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "framework/ui/DamageNotice.h"
#include "framework/ui/SystemLoadingPopup.h"
#include "services/analytics/TrackingManager.h"

namespace zen::Quillon::UI {
namespace {

constexpr float kReferenceHeight = 1080;
constexpr double kBackKeyRepeat = 0.15;
/// More pops than this in one sweep mean that screens keep opening one another.
constexpr int kMaxPopsInSweep = 100;

Object* CreateFullScreen(std::string name, Object& parent) {
  Object* const object = Object::Create(std::move(name), &parent);
  object->Stretch();
  return object;
}

/// Buttons that are all without an area are no way out; a screen without buttons is left by other means.
bool HasButtonToPress(BaseUIMenu& menu) {
  const std::vector<Button*> buttons = menu.Self().GetAllInChildren<Button>();
  return buttons.empty() ||
         std::ranges::any_of(buttons, [](const Button* button) { return button->HasArea(); });
}

/// Its path below the screen.
std::string PathIn(const Object& object, const Object& screen) {
  return object.Path().substr(screen.Path().size() + 1);
}

bool IsBelow(const Object& object, const Object& ancestor) {
  for (const Object* above = object.Parent(); above; above = above->Parent()) {
    if (above == &ancestor) return true;
  }
  return false;
}

/// The first button that the screen names, and shows, that a press could not reach once the screen has
/// settled: one that lies off the screen, or under another of the screen's objects. Buttons in a scroll
/// window are left to scrolling. A layout puts its children in place in its first late update, which comes
/// before the first drawing, so every layout is run now, inner ones first.
std::optional<std::string> UnreachableButton(BaseUIMenu& menu, const Canvas& canvas) {
  const Object& screen = menu.Self();
  const std::vector<Layout*> layouts = menu.Self().GetAllInChildren<Layout>();
  for (Layout* layout : layouts | std::views::reverse) {
    if (layout->IsRunning()) layout->Apply();
  }
  for (const Tracked* target : Fields::Of(menu).Targets()) {
    const auto* const part = dynamic_cast<const Behaviour*>(target);
    const Object* const object = part ? &part->Self() : dynamic_cast<const Object*>(target);
    if (!object || !object->IsActiveInHierarchy() || !IsBelow(*object, screen)) continue;
    const Ref<Button> button = object->Get<Button>();
    if (!button || !button->IsRunning() || !button->IsPressable()) continue;
    const Ref<ScrollView> scrolled = object->GetInParent<ScrollView>();
    if (scrolled && IsBelow(scrolled->Self(), screen)) continue;

    const Canvas::SettledPress press = canvas.PressSettled(screen, *object);
    const std::string path = PathIn(*object, screen);
    if (!press.onScreen) return fmt::format("'{}' lies off the screen", path);
    if (press.receiver == object) continue;
    // Named by the button that it belongs to, if any, rather than by its label.
    const Object* const cover = press.receiver && press.receiver != &screen ? press.receiver : press.hit;
    if (!cover) return fmt::format("'{}' lies outside what shows it", path);
    return fmt::format("'{}' lies under '{}'", path, cover == &screen ? screen.name : PathIn(*cover, screen));
  }
  return std::nullopt;
}

/// Sets the room left below and above the area.
void SetVerticalOffsets(Object& area, float bottom, float top) {
  const Rect offsets = area.Offsets();
  area.SetOffsets({{offsets.min.x, bottom}, {offsets.max.x, -top}});
}

}  // namespace

ZEN_REGISTER(CanvasManager);

void CanvasManager::Awake() {
  _UICanvas = Self().GetOrAdd<Canvas>();
  _UIRectTrans = CreateFullScreen("UI", Self());
  _AdsRectTrans = CreateFullScreen("Ads", Self());
  for (std::size_t layer = 0; layer < kLayerCount; ++layer) {
    CreateFullScreen(std::string(EnumName(static_cast<eUILayer>(layer))), *_UIRectTrans);
  }
}

void CanvasManager::Update() {
  if (BaseUIMenu* menu = GetCurrentMenuByLayer(eUILayer::Menu)) menu->UpdateActiveTime(Time::UnscaledDelta());
  if (!IsSystemLoadingScreenShowing()) HandleBackKey();
}

void CanvasManager::HandleBackKey() {
  if (!Input::IsBackHeld() || !World::Current().HasFocus() || mLastBackeyTime >= Time::UnscaledNow()) return;
  mLastBackeyTime = Time::UnscaledNow() + kBackKeyRepeat;
  if (BaseUIMenu* menu = GetCurrentMenu())
    menu->Guard("HandleSafeChoice", [menu] { menu->HandleSafeChoice(); });
}

BaseUIMenu* CanvasManager::Init(std::string dataPath, std::string_view defaultMenuIdentifier) {
  I()->DefaultDataPath = std::move(dataPath);
  return Push(defaultMenuIdentifier);
}

BaseUIMenu* CanvasManager::Push(std::string_view identifier, const InitParams& initParams) {
  BaseUIMenu* const menu = TakeCached(identifier);
  if (!menu) return nullptr;

  if (menu->UILayer() == eUILayer::Menu) PopAllLayer(eUILayer::Popup);
  menu->SetActive(true);
  // Made without a part that it needs, or half made by a failed Awake or OnEnable; either was logged.
  if (!menu->IsRunning()) return Discard(*menu);
  if (!menu->HasWayOut(initParams)) {
    Log::Error("{}{}.yaml: the screen would have no way out, so it isn't opened", I()->DefaultDataPath,
               identifier);
    return Discard(*menu);
  }
  Opened(menu->UILayer()).emplace_back(menu);
  // Before `Init`, so that a screen which it opens in turn is drawn above this one, as it is stacked.
  menu->Self().SetAsLastSibling();
  // Its Start runs here, so that one which fails is not opened either.
  if (!menu->Guard("Init", [&] { menu->Init(initParams); }) || !World::Current().StartNow(*menu)) {
    std::erase(Opened(menu->UILayer()), menu);
    return Discard(*menu);
  }
  // Which buttons it shows is known once it is set up.
  if (!HasButtonToPress(*menu)) {
    Log::Error("{}{}.yaml: the screen's buttons have no area, so it would have no way out and isn't opened",
               I()->DefaultDataPath, identifier);
    std::erase(Opened(menu->UILayer()), menu);
    return Discard(*menu);
  }
  if (const std::optional<std::string> unreachable = UnreachableButton(*menu, *I()->_UICanvas)) {
    Log::Error("{}{}.yaml: {}, so nothing could press it, and the screen isn't opened", I()->DefaultDataPath,
               identifier, *unreachable);
    std::erase(Opened(menu->UILayer()), menu);
    return Discard(*menu);
  }
  menu->ResetActiveTime();
  EventOnMenuPushed.Raise(*menu);
  return menu;
}

BaseUIMenu* CanvasManager::Open(std::string_view identifier, const InitParams& initParams) {
  if (BaseUIMenu* menu = Push(identifier, initParams)) return menu;
  ShowDamageNotice();
  return nullptr;
}

void CanvasManager::ShowDamageNotice() {
  Ref<Object>& notice = I()->mDamageNotice;
  if (!notice) {
    notice = Object::Create("DamageNotice", &I()->Self());
    notice->Add<DamageNotice>();
  }
  notice->Get<DamageNotice>()->Show();
}

BaseUIMenu* CanvasManager::TakeCached(std::string_view identifier) {
  for (int tries = 0; tries < 2; ++tries) {
    TryCacheUI(identifier);
    Screens& cached = Cached(identifier);
    if (cached.empty()) return nullptr;
    BaseUIMenu* const menu = cached.back();
    cached.pop_back();
    // One switched off by a failure in its update would never run again, so a new one takes its place.
    if (menu->IsEnabled() || tries == 1) return menu;
    Destroy(&menu->Self());
  }
  return nullptr;
}

/// Half made, so it isn't kept for another push.
BaseUIMenu* CanvasManager::Discard(BaseUIMenu& menu) {
  menu.SetActive(false);
  Destroy(&menu.Self());
  return nullptr;
}

bool CanvasManager::PopSelf(BaseUIMenu& menu, bool destroy) {
  Screens& opened = Opened(menu.UILayer());
  if (opened.empty()) return true;
  if (std::erase(opened, &menu) == 0) return false;
  if (menu.UILayer() == eUILayer::Menu) {
    TrackingManager::I()->TrackMenuActiveTime(menu.UIIdentifier, menu.MenuActiveTime);
  }
  if (destroy) {
    Destroy(&menu.Self());
  } else {
    AddUIToCache(menu);
  }
  EventOnMenuPopped.Raise(menu);
  return true;
}

bool CanvasManager::Pop(std::string_view identifier) {
  BaseUIMenu* const menu = IsSpecificUIShown(identifier);
  return menu && PopSelf(*menu);
}

void CanvasManager::PopTop(eUILayer layer) {
  if (BaseUIMenu* menu = GetCurrentMenuByLayer(layer)) menu->Guard("Pop", [menu] { menu->Pop(); });
}

void CanvasManager::PopAllLayer(eUILayer layer) {
  for (int pops = 0; const BaseUIMenu* top = GetCurrentMenuByLayer(layer); ++pops) {
    if (pops == kMaxPopsInSweep) return Log::Error("[CanvasManager] {} doesn't close", top->UIIdentifier);
    PopTop(layer);
  }
}

BaseUIMenu* CanvasManager::GetCurrentMenu(eUILayer topLayer) {
  for (auto layer = static_cast<int>(topLayer); layer >= 0; --layer) {
    if (BaseUIMenu* menu = GetCurrentMenuByLayer(static_cast<eUILayer>(layer))) return menu;
  }
  return nullptr;
}

BaseUIMenu* CanvasManager::GetCurrentMenuByLayer(eUILayer layer) {
  const Screens& opened = Opened(layer);
  return opened.empty() ? nullptr : opened.back().Get();
}

BaseUIMenu* CanvasManager::IsSpecificUIShown(std::string_view identifier) {
  for (const Screens& layer : I()->OpenedUIStack) {
    for (BaseUIMenu* menu : layer) {
      if (menu && menu->UIIdentifier == identifier) return menu;
    }
  }
  return nullptr;
}

int CanvasManager::GetUIStackCount(eUILayer layer) { return static_cast<int>(Opened(layer).size()); }

std::vector<BaseUIMenu*> CanvasManager::OpenScreens() {
  std::vector<BaseUIMenu*> screens;
  for (std::size_t layer = 0; layer < kLayerCount; ++layer) {
    std::ranges::copy(Opened(static_cast<eUILayer>(layer)), std::back_inserter(screens));
  }
  return screens;
}

BaseUIMenu* CanvasManager::GetMenu(std::string_view identifier, bool autoCreated) {
  if (BaseUIMenu* open = IsSpecificUIShown(identifier)) return open;
  if (autoCreated) TryCacheUI(identifier);
  const Screens& cached = Cached(identifier);
  return cached.empty() ? nullptr : cached.back().Get();
}

BaseUIMenu* CanvasManager::TryCacheUI(std::string_view identifier) {
  if (!Cached(identifier).empty()) return nullptr;
  const auto* const source = Assets::Template<BaseUIMenu>(I()->DefaultDataPath + std::string(identifier));
  if (!source) return nullptr;
  // Made asleep, so that a screen knows its id when it wakes, and doesn't show until it is pushed.
  const bool wasActive = source->Self().IsActive();
  source->SetActive(false);
  BaseUIMenu* const menu = Instantiate(*source, &Container(source->UILayer()));
  source->SetActive(wasActive);
  menu->UIIdentifier = identifier;
  AddUIToCache(*menu);
  return menu;
}

void CanvasManager::AddUIToCache(BaseUIMenu& menu) {
  if (menu.UIIdentifier.empty()) menu.UIIdentifier = menu.Self().name;
  menu.SetActive(false);
  Cached(menu.UIIdentifier).emplace_back(&menu);
}

void CanvasManager::DestroyAllUICanDestroy() {
  for (auto& [identifier, cached] : I()->UICached) {
    std::erase_if(cached, [](BaseUIMenu* menu) {
      if (!menu) return true;
      const bool doomed =
          menu->CanDestroy() && std::ranges::count(Opened(menu->UILayer()), menu, &Ref<BaseUIMenu>::Get) == 0;
      if (doomed) Destroy(&menu->Self());
      if (!doomed) Log::Info("[CanvasManager] Keeping {}", menu->UIIdentifier);
      return doomed;
    });
  }
}

Canvas* CanvasManager::UICanvas() { return I()->_UICanvas; }

float CanvasManager::ScreenScale() { return I()->_UICanvas->Size().y / kReferenceHeight; }

void CanvasManager::SetRenderCamera(Camera* camera) { I()->_UICanvas->renderCamera = camera; }

void CanvasManager::SetAdsBannerSize(bool top, int height) {
  I()->ReserveBand(*I()->_UIRectTrans, top, height);
}

void CanvasManager::SetAdsBannerSize(bool top, int height, eUILayer layer) {
  I()->ReserveBand(Container(layer), top, height);
}

void CanvasManager::SetAdsBannerSizeByRatio(bool top, float ratioByWidth) {
  SetAdsBannerSize(top, static_cast<int>(std::ceil(I()->_AdsRectTrans->Size().x * ratioByWidth)));
}

void CanvasManager::SetBannerBackgroundColor(Color color) {
  I()->_AdsRectTrans->GetOrAdd<Image>()->color = color;
}

void CanvasManager::SetBannerBackgroundSprite(const Sprite* sprite) {
  I()->_AdsRectTrans->GetOrAdd<Image>()->sprite = sprite;
}

void CanvasManager::ShowSystemLoadingPopup(bool show) {
  Ref<Object>& overlay = I()->sSystemLoadingPopup;
  if (!overlay) {
    overlay = CreateFullScreen("SystemLoadingPopup", I()->Self());
    overlay->Add<SystemLoadingPopup>();
  }
  overlay->SetActive(show);
}

bool CanvasManager::IsSystemLoadingScreenShowing() {
  const Object* const overlay = I()->sSystemLoadingPopup;
  return overlay && overlay->IsActive();
}

CanvasManager::Screens& CanvasManager::Opened(eUILayer layer) {
  Screens& opened = I()->OpenedUIStack.at(static_cast<std::size_t>(layer));
  std::erase(opened, nullptr);  // destroyed behind the stack's back
  return opened;
}

CanvasManager::Screens& CanvasManager::Cached(std::string_view identifier) {
  Screens& cached = I()->UICached[std::string(identifier)];
  std::erase(cached, nullptr);
  return cached;
}

Object& CanvasManager::Container(eUILayer layer) { return I()->_UIRectTrans->Child(static_cast<int>(layer)); }

void CanvasManager::ReserveBand(Object& area, bool top, int height) {
  const auto band = static_cast<float>(height);
  SetVerticalOffsets(area, top ? 0 : band, top ? band : 0);
  const float rest = _UIRectTrans->Size().y;
  SetVerticalOffsets(*_AdsRectTrans, top ? rest : 0, top ? 0 : rest);
}

}  // namespace zen::Quillon::UI
