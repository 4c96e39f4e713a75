/*
 * Walks a text once, line by line, and cuts each harm from the original, so that no harm builds on
 * another.
 */
#include "fuzz/LineSweep.h"

#include <algorithm>
#include <string_view>

#include <fmt/format.h>

namespace zen {
namespace {

constexpr std::size_t kShownLine = 90;

}  // namespace

std::vector<LineHarm> LineHarms(const std::string& text) {
  std::vector<LineHarm> harms;
  std::size_t number = 0;
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    // The line break goes with its line. A last line without one ends at the text's end, which
    // stops the loop.
    const std::size_t next = end < text.size() ? end + 1 : end;
    const std::string_view line = std::string_view(text).substr(start, end - start);
    // Counted before the filter below, so blank lines and comments keep the numbers in step with
    // the file.
    ++number;
    const std::size_t first = line.find_first_not_of(" \t\r");
    if (first != std::string_view::npos && line[first] != '#') {
      std::string shown(line.substr(first));
      while (!shown.empty() && (shown.back() == '\r' || shown.back() == ' ')) shown.pop_back();
      if (shown.size() > kShownLine) shown = shown.substr(0, kShownLine) + "...";
      harms.push_back({number,
                       {.possible = true,
                        .text = text.substr(0, start) + text.substr(next),
                        .where = fmt::format("line {}: {} (removed)", number, shown)}});
    }
    start = next;
  }
  return harms;
}

}  // namespace zen
