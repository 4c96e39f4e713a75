#include "app/Session.h"

#include "engine/assets/Assets.h"
#include "engine/core/Random.h"
#include "engine/core/Service.h"
#include "engine/device/Background.h"
#include "platform/window/SdlRasteriser.h"
#include "services/Settings.h"

namespace zen {
namespace {

namespace fs = std::filesystem;

/// Beside the program, or above it when that is still in its build folder.
fs::path FindAssets() {
  std::error_code ignored;
  for (fs::path folder = fs::read_symlink("/proc/self/exe", ignored); folder.has_relative_path();) {
    folder = folder.parent_path();
    if (fs::exists(folder / "assets/layers.yaml", ignored)) return folder / "assets";
  }
  return ZENTROVA_ASSETS;
}

}  // namespace

Session::Session(const SessionOptions& options) : mDevice(options.device) {
  Assets::SetRoot(FindAssets());
  Screen::SetSize(options.screenSize);
  Random::Seed(options.seed);
  Service<Rasteriser>::Provide(MakeSdlRasteriser());
  if (!Settings::Load(options.settingsFile)) throw std::runtime_error("the settings can't be used");
  if (!Assets::Template("scenes/Boot")) throw std::runtime_error("the assets are missing");
  Background::SetLockstep(options.device.headless);
  mWorld.LoadScene("Boot");
}

Session::~Session() { mWorld.NotifyQuit(); }

}  // namespace zen
