#include "app/Session.h"

#include "engine/assets/Assets.h"
#include "engine/core/Random.h"
#include "engine/core/Service.h"
#include "engine/device/Background.h"
#include "platform/window/SdlRasteriser.h"
#include "services/QuillonPlayerFilter.h"
#include "services/Settings.h"

namespace zen {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kFirstScene = "scenes/Boot";
/// The file that marks a folder as the game's assets.
constexpr const char* kMarker = "layers.yaml";

fs::path Program() {
  std::error_code ignored;
  return fs::read_symlink("/proc/self/exe", ignored);
}

/// Beside the program, or above it when that is still in its build folder, or else none. An assets folder
/// without its marker is still the one meant, so that the check can say what is wrong with it.
fs::path FindAssets() {
  std::error_code ignored;
  fs::path unmarked;
  for (fs::path folder = Program(); folder.has_relative_path();) {
    folder = folder.parent_path();
    const fs::path assets = folder / "assets";
    if (fs::is_regular_file(assets / kMarker, ignored)) return assets;
    if (unmarked.empty() && fs::is_directory(assets, ignored)) unmarked = assets;
  }
  return unmarked;
}

/// Why that folder can't be used as the assets, or nothing.
std::string AssetsProblem(const fs::path& folder) {
  std::error_code ignored;
  if (folder.empty())
    return fmt::format("there is no assets folder beside {} or above it: give one with --assets DIR",
                       Program().string());
  if (!fs::is_directory(folder, ignored))
    return fmt::format("the assets folder {} can't be used, because it doesn't exist", folder.string());
  if (!fs::is_regular_file(folder / kMarker, ignored))
    return fmt::format("the assets folder {} can't be used, because it has no {}", folder.string(), kMarker);
  return {};
}

}  // namespace

fs::path ChooseAssets(const fs::path& given) {
  fs::path folder = given.empty() ? FindAssets() : given;
  if (const std::string problem = AssetsProblem(folder); !problem.empty()) throw std::runtime_error(problem);
  return folder;
}

Session::Session(const SessionOptions& options) : mDevice(options.device) {
  Screen::SetSize(options.screenSize);
  Random::Seed(options.seed);
  Service<Rasteriser>::Provide(MakeSdlRasteriser());
  Background::SetLockstep(options.device.headless);
  const fs::path assets = options.assets.empty() ? FindAssets() : options.assets;
  Assets::SetRoot(assets);
  if (std::string problem = AssetsProblem(assets); !problem.empty()) {
    mWorld.StopLaunch(std::move(problem));
    return;
  }
  if (std::string problem = Settings::Load(options.settingsFile); !problem.empty()) {
    mWorld.StopLaunch(std::move(problem));
    return;
  }
  if (!Assets::Require("layers", Assets::Read("layers"))) return;
  Object* const boot = Assets::Template(kFirstScene);
  if (!Assets::Require(kFirstScene, boot)) return;
  // Nothing else would go on from the first scene, and the window would stay black.
  if (Assets::Require(kFirstScene, boot->GetInChildren<Quillon::QuillonPlayerFilter>(Search::All),
                      "no object has a QuillonPlayerFilter, which loads the game"))
    mWorld.LoadScene("Boot");
}

Session::~Session() {
  if (mWorld.LaunchFailure().empty()) mWorld.NotifyQuit();
}

}  // namespace zen
