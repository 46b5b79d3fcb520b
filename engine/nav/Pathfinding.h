#pragma once
// Pathfinding: the walk grid of the current scene. The grid is emptied (Reset) whenever the scene is
// replaced, so each scene sets up and scans its own; the returned object itself stays the same.
#include "engine/nav/WalkGrid.h"

namespace engine {

class Pathfinding {
 public:
  [[nodiscard]] static WalkGrid& active();
  // Rescans the grid from the active scene (after the game has placed or removed objects).
  static void Scan() { active().Scan(); }
};

}  // namespace engine
