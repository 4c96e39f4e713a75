/*
 * Loads the asset files and draws the sprites that the game ships with, so that a damaged one
 * fails here by name. FilesIn turns a folder into sorted resource paths without extensions, and
 * both tests walk such a list and add the path or sprite name to a failure.
 */
#include "engine/core/Service.h"
#include "engine/render/Rasteriser.h"
#include "engine/render/Sprite.h"
#include "support/WorldTest.h"

namespace zen {
namespace {

namespace fs = std::filesystem;

/// Files that hold records, which the tests of their own classes read, and parts that load only inside an
/// arena. Every other file is a template.
constexpr std::string_view kRecords[] = {
    "layers",     "settings",       "FrameworkGlobalConfig", "Audio/FighterSounds", "CharacterInfo/",
    "DataTable/", "Map/Parts/Bird", "Map/Parts/Cloud",       "skeletons/",          "skins/",
    "sounds/"};

class ShippedAssetsTest : public WorldTest {
 protected:
  /// The resource paths, relative to `folder`.
  static std::vector<std::string> FilesIn(const fs::path& folder, std::string_view extension) {
    std::vector<std::string> paths;
    for (const fs::path& file : fs::recursive_directory_iterator(folder)) {
      if (file.extension() == extension) paths.push_back(file.lexically_relative(folder).replace_extension());
    }
    // Directory iteration has no specified order, so sorting keeps the runs comparable.
    std::ranges::sort(paths);
    // With an empty list the loops in the tests would pass without checking anything.
    EXPECT_FALSE(paths.empty());
    return paths;
  }
};

TEST_F(ShippedAssetsTest, EveryTemplateAndSceneLoads) {
  for (const std::string& path : FilesIn(Assets::Root(), ".yaml")) {
    const bool record =
        std::ranges::any_of(kRecords, [&path](auto start) { return path.starts_with(start); });
    // A record only has to parse, while a template must also come back non-null.
    EXPECT_TRUE(record ? Assets::Parse(path).has_value() : Assets::Template(path) != nullptr) << path;
    // Taking the log inside the loop ties an error to the file that caused it.
    EXPECT_EQ(errors.Take(), "") << path;
  }
}

TEST_F(ShippedAssetsTest, EverySpriteShowsSomething) {
  constexpr int kSide = 48;
  for (const std::string& path : FilesIn(Assets::Root() / "art", ".svg")) {
    for (const std::string& name : Sprite::NamesIn(path)) {
      const Bitmap bitmap = Service<Rasteriser>::Get().RenderSvg(Sprite::Find(name)->ToSvg(kSide, kSide));
      EXPECT_TRUE(std::ranges::any_of(bitmap.pixels, [](Pixel pixel) { return pixel.a > 0; })) << name;
    }
  }
}

}  // namespace
}  // namespace zen
