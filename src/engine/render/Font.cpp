/*
 * Asks the Rasteriser for each advance and kerning once and remembers the answers, in one shared
 * Font per typeface when reached through Of.
 */
#include "engine/render/Font.h"

#include "engine/core/Service.h"

namespace zen {

const Font* Font::Find(std::string_view name) {
  const std::optional<Typeface> face = ParseEnum<Typeface>(name);
  return face ? &Of(*face) : nullptr;
}

const Font& Font::Of(Typeface face) {
  static std::map<Typeface, Font> fonts;
  // Map entries never move, so references handed out earlier stay valid as more faces are added.
  return fonts.try_emplace(face, face).first->second;
}

Font::Font(Typeface face) : mFace(face), mMetrics(Service<Rasteriser>::Get().Metrics(face)) {}

float Font::Advance(char32_t character) const {
  const auto [entry, isNew] = mAdvances.try_emplace(character);
  if (isNew) entry->second = Service<Rasteriser>::Get().Advance(mFace, character);
  return entry->second;
}

float Font::Kerning(char32_t left, char32_t right) const {
  // The left letter fills the upper 32 bits, so AV and VA have separate entries.
  const auto [entry, isNew] = mKernings.try_emplace(std::uint64_t{left} << 32 | right);
  if (isNew) entry->second = Service<Rasteriser>::Get().Kerning(mFace, left, right);
  return entry->second;
}

}  // namespace zen
