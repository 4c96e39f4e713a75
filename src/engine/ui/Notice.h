#pragma once

#include <string_view>

namespace zen {

class Painter;

/// A plain message over the whole screen, for when the game's own screens can't be used: it is drawn with
/// the painter and the system's fonts alone, so it needs nothing from the assets. A frame of its own.
void DrawNotice(Painter& painter, std::string_view title, std::string_view body);

}  // namespace zen
