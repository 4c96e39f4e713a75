#include "app/Session.h"

#include "engine/assets/Assets.h"
#include "engine/core/Random.h"
#include "engine/core/Service.h"
#include "platform/window/SdlRasteriser.h"
// WIRE(Settings): #include "services/Settings.h"

namespace zen {
namespace {

namespace fs = std::filesystem;

constexpr const char* kFirstScene = "Boot";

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
  // WIRE(Settings): if (!Settings::Load(options.settingsFile)) throw std::runtime_error("the settings can't
  // be read"); WIRE(Boot): throw unless Assets::Template("scenes/Boot") loads, and drop the fall-back on Main
  if (Assets::Exists("scenes/Boot")) {
    mWorld.LoadScene(kFirstScene);
  } else if (Assets::Exists("scenes/Main")) {
    mWorld.LoadScene("Main");
  }
}

Session::~Session() { mWorld.NotifyQuit(); }

}  // namespace zen
