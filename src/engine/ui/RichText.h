#pragma once

// Labels understand these tags, which nest. Anything else between angle brackets is shown as it stands.
//
//   <color=#rrggbb>…</color>   <size=30>…</size> or <size=120%>   <b>…</b>   <link=address>…</link>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"

namespace zen {

/// UTF-8 text with its tags resolved into a style for each letter.
struct RichText {
  static constexpr int kNoLink = -1;

  struct Style {
    std::optional<Color> color;
    float scale = 1;  // of the label's font size
    bool bold = false;
    int link = kNoLink;
  };
  struct Letter {
    char32_t character;
    Style style;
  };

  /// Reuses the storage that it has.
  void Parse(std::string_view markup, float fontSize);

  std::vector<Letter> letters;
  std::vector<std::string> links;
  /// Without the tags.
  std::string plain;

 private:
  /// False if it is no tag that we know.
  bool ApplyTag(std::string_view tag, float fontSize, std::vector<Style>& open, Style& style);
};

}  // namespace zen
