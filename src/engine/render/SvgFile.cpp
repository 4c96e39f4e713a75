/*
 * Turns SVG text into one piece of markup per drawing, using plain text searches rather than an
 * XML parser. Parser's constructor blanks the comments and collects the gradients; Parse then
 * reports what can't be drawn and sends each symbol, or the root if there are no symbols, through
 * ReadArt. That puts the gradients in use at the front, wraps the rest in a group and cuts the
 * colour variables out. Elements are views into the parser's own text, which must not change once
 * they have been found.
 */
#include "engine/render/SvgFile.h"

#include <charconv>

namespace zen {
namespace {

constexpr std::size_t kNone = std::string_view::npos;
constexpr std::string_view kSpace = " \t\r\n";
constexpr std::array<std::string_view, 7> kUnsupported{"use",    "text",    "image",   "mask",
                                                       "filter", "pattern", "clipPath"};

/// Views into the file's text.
struct Element {
  std::string_view whole;
  std::string_view attributes;
  std::string_view content;

  // A hit counts only after white space and before '=', so looking for `x` passes over the one
  // inside `cx`. Whatever follows '=' is taken as the quote, and the value runs to the next one
  // like it. A missing attribute and an empty one both give an empty view.
  std::string_view Attribute(std::string_view name) const {
    for (std::size_t at = attributes.find(name); at != kNone; at = attributes.find(name, at + 1)) {
      const std::string_view rest = attributes.substr(at + name.size());
      if (at == 0 || kSpace.find(attributes[at - 1]) == kNone || rest.size() < 2 || rest[0] != '=') continue;
      return rest.substr(2, rest.find(rest[1], 2) - 2);
    }
    return {};
  }
};

/// Those of that name, which must not nest.
std::vector<Element> FindElements(std::string_view text, std::string_view name) {
  const std::string open = fmt::format("<{}", name);
  const std::string close = fmt::format("</{}>", name);
  std::vector<Element> found;
  for (std::size_t start = text.find(open); start != kNone; start = text.find(open, start + 1)) {
    const std::size_t nameEnd = start + open.size();
    const std::size_t tagEnd = text.find('>', start);
    // The first check also keeps `nameEnd` inside the text. The second passes over longer names,
    // such as `textPath` when `text` is sought.
    if (tagEnd == kNone || std::isalpha(static_cast<unsigned char>(text[nameEnd]))) continue;
    if (text[tagEnd - 1] == '/') {
      found.push_back({text.substr(start, tagEnd + 1 - start), text.substr(nameEnd, tagEnd - 1 - nameEnd)});
    } else if (const std::size_t end = text.find(close, tagEnd); end != kNone) {
      // It ends at the first closing tag, so an inner element of the same name would cut the outer
      // one short. Without a closing tag the element is left out.
      found.push_back({text.substr(start, end + close.size() - start), text.substr(nameEnd, tagEnd - nameEnd),
                       text.substr(tagEnd + 1, end - tagEnd - 1)});
    }
  }
  return found;
}

// Takes spaces or commas between them, so "0,0 24 24" gives 0, 0, 24 and 24. Fewer than four give
// nothing, and what follows the fourth is ignored.
std::optional<std::array<float, 4>> ParseFourNumbers(std::string_view text) {
  std::array<float, 4> numbers{};
  for (float& number : numbers) {
    text.remove_prefix(std::min(text.find_first_not_of(" ,\t\r\n"), text.size()));
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // `from_chars` also accepts "inf" and "nan".
    if (error != std::errc{} || !std::isfinite(number)) return std::nullopt;
    text.remove_prefix(static_cast<std::size_t>(end - text.data()));
  }
  return numbers;
}

/// Keeps the line breaks, so that errors name the right line.
void BlankComments(std::string& text) {
  for (std::size_t start = text.find("<!--"); start != kNone; start = text.find("<!--", start)) {
    const std::size_t close = text.find("-->", start);
    const std::size_t end = close == kNone ? text.size() : close + 3;
    for (; start < end; ++start) text[start] = text[start] == '\n' ? '\n' : ' ';
  }
}

/// The rasteriser takes "0.5" for a length even where it means half the shape, but understands "50%".
std::string WithPercentages(const Element& gradient) {
  std::string markup(gradient.whole);
  if (gradient.Attribute("gradientUnits") == "userSpaceOnUse") return markup;
  for (const std::string_view name : {"x1", "y1", "x2", "y2", "cx", "cy", "fx", "fy", "r"}) {
    // Looked up afresh for each name, because the replacement below can move the text and leave
    // older views dangling. A value of "0.25" becomes "25%".
    const std::string_view value =
        Element{.attributes = std::string_view(markup).substr(0, markup.find('>'))}.Attribute(name);
    if (value.empty() || value.ends_with('%')) continue;
    const float fraction = std::strtof(std::string(value).c_str(), nullptr);
    markup.replace(static_cast<std::size_t>(value.data() - markup.data()), value.size(),
                   fmt::format("{}%", fraction * 100));
  }
  return markup;
}

std::string_view Trimmed(std::string_view text) {
  text.remove_prefix(std::min(text.find_first_not_of(kSpace), text.size()));
  return text.substr(0, text.find_last_not_of(kSpace) + 1);
}

class Parser {
 public:
  Parser(std::string text, std::string_view fileName, std::string* firstProblem)
      : mText(std::move(text)), mFileName(fileName), mFirstProblem(firstProblem) {
    BlankComments(mText);
    for (const std::string_view kind : {"linearGradient", "radialGradient"}) {
      for (const Element& gradient : FindElements(mText, kind)) mGradients.push_back(gradient);
    }
    // Linear and radial gradients were gathered in two passes; sorting by address restores the
    // order of the file, which WithoutGradients relies on.
    std::ranges::sort(mGradients, {}, [](const Element& gradient) { return gradient.whole.data(); });
  }

  SvgFile Parse() const {
    for (const std::string_view name : kUnsupported) {
      for (const Element& element : FindElements(mText, name))
        Report(element.whole, fmt::format("<{}> can't be drawn", name));
    }
    const std::vector<Element> roots = FindElements(mText, "svg");
    const std::vector<Element> symbols = FindElements(mText, "symbol");
    if (roots.empty()) Report(mText, "expected <svg> and </svg>");
    SvgFile file;
    // With symbols present the root is only their container and gives no drawing of its own.
    for (const Element& element : symbols.empty() ? roots : symbols) {
      const std::string id(symbols.empty() ? "" : element.Attribute("id"));
      std::shared_ptr<const SvgArt> art = ReadArt(element);
      if (art && !file.emplace(id, std::move(art)).second)
        Report(element.whole, "a second symbol '" + id + "'");
    }
    return file;
  }

 private:
  // Counts the line breaks before `place`, which must therefore point into `mText`, not into a
  // copy.
  std::string Where(std::string_view place) const {
    return fmt::format("{}:{}", mFileName, 1 + std::count(mText.data(), place.data(), '\n'));
  }

  void Report(std::string_view place, std::string_view problem) const {
    std::string line = fmt::format("{}: {}", Where(place), problem);
    Log::Error("{}", line);
    if (mFirstProblem && mFirstProblem->empty()) *mFirstProblem = std::move(line);
  }

  std::shared_ptr<const SvgArt> ReadArt(const Element& element) const {
    const auto box = ParseFourNumbers(element.Attribute("viewBox"));
    if (!box || (*box)[2] <= 0 || (*box)[3] <= 0) {
      Report(element.whole, "expected viewBox=\"x y width height\"");
      return nullptr;
    }
    auto art = std::make_shared<SvgArt>();
    art->where = Where(element.whole);
    const auto [x, y, width, height] = *box;
    art->viewBox = {{x, y}, {x + width, y + height}};
    art->border = ReadBorder(element, {width, height});
    art->smooth = element.Attribute("data-smooth") == "true";
    // The element's attributes move to the group, so that a fill or stroke set there still reaches
    // its shapes. They begin with the white space that followed the element's name, which parts
    // them from `g`.
    SetMarkup(*art, fmt::format("<defs>{}</defs><g{}>{}</g>", GradientsUsedBy(element), element.attributes,
                                WithoutGradients(element.content)));
    return art;
  }

  Sprite::Border ReadBorder(const Element& element, Vec2 size) const {
    const std::string_view text = element.Attribute("data-border");
    if (text.empty()) return {};
    if (const auto sides = ParseFourNumbers(text)) {
      const auto [left, top, right, bottom] = *sides;
      // Opposite sides may meet but not overlap: in a width of 24, 12 and 12 pass, 13 and 12
      // don't.
      if (left + right <= size.x && top + bottom <= size.y) return {left, top, right, bottom};
    }
    Report(text, "expected data-border=\"left top right bottom\", within the viewBox");
    return {};
  }

  // Compares addresses, so both must be views into the same text.
  static bool Holds(std::string_view outer, std::string_view inner) {
    return inner.data() >= outer.data() && inner.data() < outer.data() + outer.size();
  }

  /// A drawing's own gradient comes before another of that id.
  const Element* FindGradient(std::string_view id, const Element& user) const {
    const Element* found = nullptr;
    for (const Element& gradient : mGradients) {
      // The first of that id in the file stands until one inside the drawing replaces it.
      if (gradient.Attribute("id") == id && (!found || Holds(user.whole, gradient.whole))) found = &gradient;
    }
    return found;
  }

  std::string GradientsUsedBy(const Element& element) const {
    constexpr std::string_view kLink = "url(#";
    std::vector<std::string_view> ids;
    const auto need = [&ids](std::string_view id) {
      if (std::ranges::find(ids, id) == ids.end()) ids.push_back(id);
    };
    for (std::string_view rest = element.whole; rest.find(kLink) != kNone;) {
      rest.remove_prefix(rest.find(kLink) + kLink.size());
      need(rest.substr(0, rest.find(')')));
    }
    std::string markup;
    // Walked by index, because `need` adds to the list on the way: if a shape uses b and b links
    // to "#a", a is appended and copied in its turn. As `need` skips ids already listed, gradients
    // that link in a circle come to an end.
    for (std::size_t i = 0; i < ids.size(); ++i) {
      const Element* const gradient = FindGradient(ids[i], element);
      if (!gradient) {
        Report(ids[i], fmt::format("there is no gradient '{}'", ids[i]));
        continue;
      }
      markup += WithPercentages(*gradient);
      if (const auto base = gradient->Attribute("xlink:href"); !base.empty()) need(base.substr(1));
    }
    return markup;
  }

  std::string WithoutGradients(std::string_view content) const {
    std::string markup;
    // Those in use are already at the front of the markup, and leaving them here would define
    // their ids twice. `content` shrinks to what follows each cut, so the gradients must come in
    // file order.
    for (const Element& gradient : mGradients) {
      if (!Holds(content, gradient.whole)) continue;
      const auto before = static_cast<std::size_t>(gradient.whole.data() - content.data());
      markup += content.substr(0, before);
      content.remove_prefix(std::min(content.size(), before + gradient.whole.size()));
    }
    return markup += content;
  }

  /// Cuts the variables out, and notes where their colours go.
  static void SetMarkup(SvgArt& art, std::string_view markup) {
    constexpr std::string_view kOpen = "var(--";
    // For fill="var(--ink, #000)" the markup keeps fill="", and the variable holds the position
    // between the quotes, the name "ink" and the fallback parsed from #000. Positions count in the
    // shortened text, so putting a colour in shifts the later ones.
    for (std::size_t at = markup.find(kOpen); at != kNone; at = markup.find(kOpen)) {
      art.markup += markup.substr(0, at);
      markup.remove_prefix(at + kOpen.size());
      const std::string_view inside = markup.substr(0, markup.find(')'));
      const std::size_t comma = inside.find(',');
      art.variables.push_back(
          {art.markup.size(), std::string(Trimmed(inside.substr(0, comma))),
           comma == kNone ? std::nullopt : Color::Parse(Trimmed(inside.substr(comma + 1)))});
      markup.remove_prefix(std::min(markup.size(), inside.size() + 1));
    }
    art.markup += markup;
  }

  std::string mText;
  std::string_view mFileName;
  std::string* mFirstProblem;
  std::vector<Element> mGradients;
};

}  // namespace

SvgFile ParseSvg(std::string text, std::string_view fileName, std::string* firstProblem) {
  return Parser(std::move(text), fileName, firstProblem).Parse();
}

}  // namespace zen
