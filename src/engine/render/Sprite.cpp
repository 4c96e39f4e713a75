/*
 * Finds sprites by name in SVG files and writes them out as documents for the rasteriser. Files
 * and sprites both go through the Assets cache, so a sheet serves all its symbols. Recoloured
 * sprites share the art of the original and differ only in palette and id; the colours enter the
 * text in ToSvg.
 */
#include "engine/render/Sprite.h"

#include "engine/render/SvgFile.h"

namespace zen {
namespace {

/// For a variable that neither a palette nor the art gives a colour.
constexpr Color kUnpainted = Color::Rgb(0x9A9AA6);

std::uint32_t sLastId = 0;

std::string Hex(Color color) {
  // Clamped, so that a channel outside 0 to 1 still gives two digits. Alpha is left out.
  const auto byte = [](float channel) { return RoundToInt(Clamp01(channel) * 255); };
  return fmt::format("#{:02x}{:02x}{:02x}", byte(color.r), byte(color.g), byte(color.b));
}

const SvgFile* FindFile(std::string_view path) {
  return Assets::Cached<SvgFile>(path, [path]() -> std::shared_ptr<SvgFile> {
    const std::string file = fmt::format("art/{}.svg", path);
    std::optional<std::string> text = Assets::ReadFile(file);
    if (!text) return nullptr;
    std::string problem;
    auto art = std::make_shared<SvgFile>(ParseSvg(std::move(*text), file, &problem));
    // Noted under the file's path, where ProblemOf looks it up. The art is returned all the same.
    if (!problem.empty()) Assets::NoteProblem(file, std::move(problem));
    return art;
  });
}

std::shared_ptr<const SvgArt> FindArt(std::string_view path, std::string_view id) {
  const SvgFile* const file = FindFile(path);
  if (!file) return nullptr;
  const auto art = file->find(id);
  return art == file->end() ? nullptr : art->second;
}

}  // namespace

const Sprite* Sprite::Find(std::string_view name) {
  return Assets::Cached<Sprite>(name, [&name]() -> std::shared_ptr<Sprite> {
    std::shared_ptr<const SvgArt> art = FindArt(name, "");
    // The whole name is tried as a file first, so a file wins over a symbol of the same name in a
    // sheet.
    if (const std::size_t slash = name.rfind('/'); !art && slash != std::string_view::npos)
      art = FindArt(name.substr(0, slash), name.substr(slash + 1));
    return art ? std::make_shared<Sprite>(std::string(name), std::move(art)) : nullptr;
  });
}

const Sprite* Sprite::Load(std::string_view name) {
  const Sprite* const sprite = Find(name);
  if (!sprite) Log::Error("There is no sprite '{}'", name);
  return sprite;
}

std::string Sprite::ProblemOf(std::string_view name) {
  const std::size_t slash = name.rfind('/');
  std::string problem = Assets::ProblemOf(fmt::format("art/{}.svg", name));
  if (problem.empty() && slash != std::string_view::npos)
    problem = Assets::ProblemOf(fmt::format("art/{}.svg", name.substr(0, slash)));
  // A sheet of art that isn't there names itself, rather than the picture looked up in it.
  const std::string sheet = fmt::format("art/{}.svg", name.substr(0, slash));
  if (problem.empty() && slash != std::string_view::npos && !Assets::ReadFile(sheet) &&
      !Assets::ReadFile(fmt::format("art/{}.svg", name)))
    problem = fmt::format("{}: no such file", sheet);
  return problem;
}

std::vector<std::string> Sprite::NamesIn(std::string_view path) {
  std::vector<std::string> names;
  if (const SvgFile* file = FindFile(path)) {
    for (const auto& [id, art] : *file)
      names.push_back(fmt::format("{}{}{}", path, id.empty() ? "" : "/", id));
  }
  return names;
}

Sprite::Sprite(std::string name, std::shared_ptr<const SvgArt> art, Palette palette)
    : mName(std::move(name)), mArt(std::move(art)), mPalette(std::move(palette)), mId(++sLastId) {
  const Rect& box = mArt->viewBox;
  // SVG has y down and sprites have it up, so top and bottom swap and change sign: a box from -10
  // to 30 becomes one from -30 to 10.
  mExtent = {{box.min.x, -box.max.y}, {box.max.x, -box.min.y}};
}

const Sprite::Border& Sprite::Borders() const { return mArt->border; }

bool Sprite::IsSmooth() const { return mArt->smooth; }

const Sprite* Sprite::WithPalette(const Palette& palette) const {
  // Only colours that the art names are kept, so palettes that differ in other entries share one
  // sprite. This sprite's own palette isn't carried over.
  Palette used;
  std::string_view missing;
  for (const SvgArt::Variable& variable : mArt->variables) {
    if (const auto entry = palette.find(variable.name); entry != palette.end()) {
      used.insert(*entry);
    } else if (!variable.fallback) {
      // A later one replaces it, so one missing colour is logged per call. The sprite is still
      // made, with kUnpainted in those places.
      missing = variable.name;
    }
  }
  if (!missing.empty()) Log::Error("{}: the palette has no colour '{}'", mArt->where, missing);
  std::string key = mName;
  // The palette is sorted by name, so equal colours give equal keys, such as "ship hull#ff0000".
  // With none used, the key is the plain name, as in Find.
  for (const auto& [name, color] : used) key += fmt::format(" {}{}", name, Hex(color));
  return Assets::Cached<Sprite>(key, [&] { return std::make_shared<Sprite>(mName, mArt, used); });
}

// The art is stretched to fill the size, even if its proportions differ.
std::string Sprite::ToSvg(int width, int height) const {
  const Rect& box = mArt->viewBox;
  std::string svg =
      fmt::format(R"(<svg width="{}" height="{}" viewBox="{:f} {:f} {:f} {:f}" preserveAspectRatio="none">)",
                  width, height, box.min.x, box.min.y, box.Size().x, box.Size().y);
  std::size_t copied = 0;
  for (const SvgArt::Variable& variable : mArt->variables) {
    const auto entry = mPalette.find(variable.name);
    // Copies the markup up to the variable, then adds the colour. With variables at 10 and 25, it
    // copies 0 to 10, a colour, 10 to 25, a colour and the rest. This needs the variables in order
    // of position, or the length would wrap below zero.
    svg.append(mArt->markup, copied, variable.position - copied);
    svg += Hex(entry != mPalette.end() ? entry->second : variable.fallback.value_or(kUnpainted));
    copied = variable.position;
  }
  return svg.append(mArt->markup, copied) + "</svg>";
}

}  // namespace zen
