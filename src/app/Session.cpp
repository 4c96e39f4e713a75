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
/// The file that marks a folder as the game's assets.
constexpr const char* kMarker = "layers.yaml";

/// Beside the program, or above it when that is still in its build folder. An assets folder without its
/// marker is still the one meant, so that its check can say what is wrong with it.
fs::path FindAssets() {
  std::error_code ignored;
  const fs::path program = fs::read_symlink("/proc/self/exe", ignored);
  std::optional<fs::path> unmarked;
  for (fs::path folder = program; folder.has_relative_path();) {
    folder = folder.parent_path();
    const fs::path assets = folder / "assets";
    if (fs::is_regular_file(assets / kMarker, ignored)) return assets;
    if (!unmarked && fs::is_directory(assets, ignored)) unmarked = assets;
  }
  if (unmarked) return *unmarked;
  throw std::runtime_error(fmt::format(
      "there is no assets folder beside {} or above it: give one with --assets DIR", program.string()));
}

void CheckAssets(const fs::path& folder) {
  std::error_code ignored;
  if (!fs::is_directory(folder, ignored))
    throw std::runtime_error(
        fmt::format("the assets folder {} can't be used, because it doesn't exist", folder.string()));
  if (!fs::is_regular_file(folder / kMarker, ignored))
    throw std::runtime_error(
        fmt::format("the assets folder {} can't be used, because it has no {}", folder.string(), kMarker));
}

}  // namespace

fs::path ChooseAssets(const fs::path& given) {
  fs::path folder = given.empty() ? FindAssets() : given;
  CheckAssets(folder);
  return folder;
}

Session::Session(const SessionOptions& options) : mDevice(options.device) {
  Assets::SetRoot(ChooseAssets(options.assets));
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
