/*
 * Resolves markup in a single pass into styled letters, link targets and plain text. Parse offers
 * each bracketed piece to ApplyTag and, if that refuses it, takes one character as text. The
 * current style is kept apart from a stack of the outer styles, to which closing tags return.
 */
#include "engine/ui/RichText.h"

#include <bit>
#include <charconv>
#include <utility>

namespace zen {
namespace {

constexpr char32_t kBrokenCharacter = U'?';

/// Takes one character off the front of `text`.
char32_t TakeCharacter(std::string_view& text) {
  // The text must not be empty. At least one byte is always taken, so Parse is sure to finish.
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  // The leading ones give the sequence's length. For C3 A9 that is 2, the mask leaves 3, and 3 <<
  // 6 | 0x29 is U+00E9.
  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  if (length == 1 || length > 4) return kBrokenCharacter;
  char32_t character = lead & (0x7FU >> length);
  for (int i = 1; i < length; ++i) {
    // The byte that doesn't fit stays in the text and starts the next character.
    if (text.empty() || (text.front() & 0xC0) != 0x80) return kBrokenCharacter;
    character = character << 6 | (text.front() & 0x3F);
    text.remove_prefix(1);
  }
  return character;
}

std::optional<float> ParseScale(std::string_view value, float fontSize) {
  float size = 0;
  // Written as a negation so that NaN is refused along with zero and negative sizes.
  if (std::from_chars(value.begin(), value.end(), size).ec != std::errc{} || !(size > 0)) return std::nullopt;
  return size / (value.ends_with('%') ? 100 : fontSize);
}

std::string_view Unquoted(std::string_view value) {
  const bool quoted = value.size() >= 2 && value.starts_with('"') && value.ends_with('"');
  return quoted ? value.substr(1, value.size() - 2) : value;
}

}  // namespace

void RichText::Parse(std::string_view markup, float fontSize) {
  letters.clear();
  links.clear();
  plain.clear();
  std::vector<Style> open;
  Style style;
  while (!markup.empty()) {
    const auto tagEnd = markup.front() == '<' ? markup.find('>') : std::string_view::npos;
    // A refused tag loses only its '<' to the text, so in "<3 <b>" the real tag is still found.
    if (tagEnd != std::string_view::npos && ApplyTag(markup.substr(1, tagEnd - 1), fontSize, open, style)) {
      markup.remove_prefix(tagEnd + 1);
      continue;
    }
    const char* const start = markup.data();
    letters.push_back({TakeCharacter(markup), style});
    plain.append(start, markup.data());
  }
}

bool RichText::ApplyTag(std::string_view tag, float fontSize, std::vector<Style>& open, Style& style) {
  if (tag == "/color" || tag == "/size" || tag == "/b" || tag == "/link") {
    // Closing tags aren't matched by name: each one undoes the latest that is open.
    if (open.empty()) return false;
    style = open.back();
    open.pop_back();
    return true;
  }

  Style inner = style;
  // Without a '=', npos + 1 wraps to 0 and the value is the whole tag, which is harmless.
  const std::string_view value = Unquoted(tag.substr(tag.find('=') + 1));
  if (tag == "b") {
    inner.bold = true;
  } else if (tag.starts_with("link=")) {
    inner.link = static_cast<int>(links.size());
    links.emplace_back(value);
  } else if (tag.starts_with("color=") && Color::Parse(value)) {
    inner.color = Color::Parse(value);
  } else if (tag.starts_with("size=") && ParseScale(value, fontSize)) {
    inner.scale = *ParseScale(value, fontSize);
  } else {
    return false;
  }
  open.push_back(std::exchange(style, inner));
  return true;
}

}  // namespace zen
