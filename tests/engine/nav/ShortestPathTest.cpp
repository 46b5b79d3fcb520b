// Paths are shortest: the A* node path against an independent Dijkstra search over the same moves, on
// seeded random grids, and the shortened path FindPath makes from it.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <queue>
#include <random>
#include <utility>
#include <vector>

#include "engine/nav/WalkGrid.h"

namespace {

using engine::Rect;
using engine::Vector3;
using engine::WalkGrid;

// A grid of w x h unit cells with the given cells blocked, and its own list of what is blocked.
struct Maze {
  int w = 0, h = 0;
  std::vector<bool> blocked;
  WalkGrid grid;

  [[nodiscard]] bool Free(int x, int y) const {
    return x >= 0 && y >= 0 && x < w && y < h && !blocked[static_cast<std::size_t>(y * w + x)];
  }
};

Maze RandomMaze(std::mt19937& rng, int w, int h, double density) {
  Maze m;
  m.w = w;
  m.h = h;
  m.blocked.assign(static_cast<std::size_t>(w * h), false);
  std::bernoulli_distribution wall(density);
  m.grid.nodeSize = 1;
  m.grid.areas = {{0, 0, static_cast<float>(w), static_cast<float>(h)}};
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if (wall(rng)) {
        m.blocked[static_cast<std::size_t>(y * w + x)] = true;
        m.grid.obstacles.push_back({static_cast<float>(x), static_cast<float>(y), 1, 1});
      }
  m.grid.Scan(nullptr);
  return m;
}

// Cost of a move in tenths of a node: 10 straight, 14 diagonal; a diagonal needs both sides free.
int MoveCost(const Maze& m, int x, int y, int dx, int dy) {
  if (!m.Free(x + dx, y + dy)) return -1;
  if (dx != 0 && dy != 0) return m.Free(x + dx, y) && m.Free(x, y + dy) ? 14 : -1;
  return 10;
}

// Dijkstra from (sx, sy): the cost to every cell, INT_MAX where it cannot be reached.
std::vector<int> Costs(const Maze& m, int sx, int sy) {
  std::vector<int> cost(static_cast<std::size_t>(m.w * m.h), INT_MAX);
  using Item = std::pair<int, int>;  // cost, cell
  std::priority_queue<Item, std::vector<Item>, std::greater<>> open;
  cost[static_cast<std::size_t>(sy * m.w + sx)] = 0;
  open.push({0, sy * m.w + sx});
  while (!open.empty()) {
    const auto [c, cell] = open.top();
    open.pop();
    if (c != cost[static_cast<std::size_t>(cell)]) continue;
    const int x = cell % m.w, y = cell / m.w;
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx) {
        if (dx == 0 && dy == 0) continue;
        const int step = MoveCost(m, x, y, dx, dy);
        if (step < 0) continue;
        auto& next = cost[static_cast<std::size_t>((y + dy) * m.w + x + dx)];
        if (c + step < next) {
          next = c + step;
          open.push({next, (y + dy) * m.w + x + dx});
        }
      }
  }
  return cost;
}

// The cost of a node path, -1 when a step is not a legal move.
int PathCost(const Maze& m, const std::vector<int>& nodes) {
  int total = 0;
  for (std::size_t i = 1; i < nodes.size(); ++i) {
    const int x = nodes[i - 1] % m.w, y = nodes[i - 1] / m.w;
    const int dx = nodes[i] % m.w - x, dy = nodes[i] / m.w - y;
    if (std::abs(dx) > 1 || std::abs(dy) > 1 || (dx == 0 && dy == 0)) return -1;
    const int step = MoveCost(m, x, y, dx, dy);
    if (step < 0) return -1;
    total += step;
  }
  return total;
}

TEST(ShortestPaths, TheSearchFindsAShortestPathWheneverOneExists) {
  std::mt19937 rng(20240305);
  struct Shape {
    int w, h;
    double density;
  };
  int reached = 0, unreachable = 0;
  for (const Shape& shape : {Shape{12, 9, 0.15}, Shape{24, 24, 0.3}, Shape{40, 17, 0.38}, Shape{31, 45, 0.22},
                             Shape{60, 60, 0.42}}) {
    for (int round = 0; round < 4; ++round) {
      Maze m = RandomMaze(rng, shape.w, shape.h, shape.density);
      std::vector<int> free;
      for (int i = 0; i < m.w * m.h; ++i)
        if (!m.blocked[static_cast<std::size_t>(i)]) free.push_back(i);
      ASSERT_GE(free.size(), 2U);
      std::uniform_int_distribution<std::size_t> pick(0, free.size() - 1);
      for (int pair = 0; pair < 12; ++pair) {
        const int s = free[pick(rng)], g = free[pick(rng)];
        const int sx = s % m.w, sy = s / m.w, gx = g % m.w, gy = g / m.w;
        SCOPED_TRACE(::testing::Message() << shape.w << "x" << shape.h << " round " << round << ": (" << sx
                                          << "," << sy << ") to (" << gx << "," << gy << ")");
        const int best = Costs(m, sx, sy)[static_cast<std::size_t>(g)];
        std::vector<int> nodes;
        const bool found = m.grid.FindNodePath(sx, sy, gx, gy, nodes);
        ASSERT_EQ(found, best != INT_MAX);
        if (!found) {
          ++unreachable;
          continue;
        }
        ++reached;
        ASSERT_FALSE(nodes.empty());
        EXPECT_EQ(nodes.front(), s);
        EXPECT_EQ(nodes.back(), g);
        EXPECT_EQ(PathCost(m, nodes), best);

        // The walked path: from centre to centre, every leg in the clear, never longer than the node path.
        float nodeLength = 0;
        for (std::size_t i = 1; i < nodes.size(); ++i)
          nodeLength += nodes[i] % m.w != nodes[i - 1] % m.w && nodes[i] / m.w != nodes[i - 1] / m.w
                            ? std::sqrt(2.0F)
                            : 1.0F;
        const engine::Vector2 from = m.grid.NodeCenter(sx, sy), to = m.grid.NodeCenter(gx, gy);
        const engine::NavPath path = m.grid.FindPath({from.x, from.y, 0}, {to.x, to.y, 0});
        ASSERT_TRUE(path.complete);
        ASSERT_GE(path.points.size(), 1U);
        EXPECT_EQ(path.points.back(), Vector3(to.x, to.y, 0));
        float length = 0;
        for (std::size_t i = 1; i < path.points.size(); ++i) {
          EXPECT_TRUE(m.grid.LineClear(path.points[i - 1].xy(), path.points[i].xy())) << "leg " << i;
          length += Vector3::Distance(path.points[i - 1], path.points[i]);
        }
        EXPECT_LE(length, nodeLength + 1e-3F);
      }
    }
  }
  // The seeds give both kinds of pair.
  EXPECT_GT(reached, 100);
  EXPECT_GT(unreachable, 5);
}

}  // namespace
