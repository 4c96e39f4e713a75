#pragma once

namespace zen {

/// Launches the game in this process, visits every screen, arena and ultimate, and prints the figures.
void TourTheGame();

}  // namespace zen
