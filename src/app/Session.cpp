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

constexpr std::string_view kFirstScene = "scenes/Boot";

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
  Background::SetLockstep(options.device.headless);
  if (std::string problem = Settings::Load(options.settingsFile); !problem.empty()) {
    mWorld.StopLaunch(std::move(problem));
    return;
  }
  if (Assets::Require("layers", Assets::Read("layers")) &&
      Assets::Require(kFirstScene, Assets::Template(kFirstScene)))
    mWorld.LoadScene("Boot");
}

// A game that never started has nothing to save.
Session::~Session() {
  if (mWorld.LaunchFailure().empty()) mWorld.NotifyQuit();
}

}  // namespace zen
