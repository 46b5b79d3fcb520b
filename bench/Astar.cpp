// A* on a 200 x 200 walk grid: a serpentine of walls (the search explores most of the grid), an open
// floor with posts, an unreachable goal (the whole reachable region is explored), and the scan itself.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/nav/WalkGrid.h"

namespace {

using engine::Rect;
using engine::Vector3;
using engine::WalkGrid;

constexpr float kSide = 200;

// Walls every 10 columns, open alternately at the top and at the bottom.
std::vector<Rect> Serpentine() {
  std::vector<Rect> walls;
  for (int i = 1; i < 20; ++i) {
    const float x = static_cast<float>(i) * 10;
    walls.push_back(i % 2 == 1 ? Rect{x, 0, 1, kSide - 4} : Rect{x, 4, 1, kSide - 4});
  }
  return walls;
}

// 2 x 2 posts on a 6-unit lattice.
std::vector<Rect> Posts() {
  std::vector<Rect> posts;
  for (int i = 0; i < 33; ++i)
    for (int j = 0; j < 33; ++j)
      posts.push_back({static_cast<float>(i) * 6 + 3, static_cast<float>(j) * 6 + 3, 2, 2});
  return posts;
}

WalkGrid Grid(std::vector<Rect> obstacles) {
  WalkGrid grid;
  grid.nodeSize = 1;
  grid.areas = {{0, 0, kSide, kSide}};
  grid.obstacles = std::move(obstacles);
  grid.Scan(nullptr);
  return grid;
}

void BM_AstarSerpentine(benchmark::State& state) {
  WalkGrid grid = Grid(Serpentine());
  for (auto _ : state) {
    auto path = grid.FindPath({0.5F, 0.5F, 0}, {199.5F, 0.5F, 0});
    benchmark::DoNotOptimize(path.points.data());
  }
}
BENCHMARK(BM_AstarSerpentine)->Unit(benchmark::kMicrosecond);

void BM_AstarPosts(benchmark::State& state) {
  WalkGrid grid = Grid(Posts());
  for (auto _ : state) {
    auto path = grid.FindPath({0.5F, 0.5F, 0}, {199.5F, 199.5F, 0});
    benchmark::DoNotOptimize(path.points.data());
  }
}
BENCHMARK(BM_AstarPosts)->Unit(benchmark::kMicrosecond);

void BM_AstarUnreachable(benchmark::State& state) {
  std::vector<Rect> obstacles = Posts();
  obstacles.push_back({150, 150, 20, 1});
  obstacles.push_back({150, 169, 20, 1});
  obstacles.push_back({150, 150, 1, 20});
  obstacles.push_back({169, 150, 1, 20});
  WalkGrid grid = Grid(std::move(obstacles));
  for (auto _ : state) {
    auto path = grid.FindPath({0.5F, 0.5F, 0}, {160.5F, 160.5F, 0});
    benchmark::DoNotOptimize(path.points.data());
  }
}
BENCHMARK(BM_AstarUnreachable)->Unit(benchmark::kMicrosecond);

void BM_ScanPosts(benchmark::State& state) {
  WalkGrid grid;
  grid.nodeSize = 1;
  grid.areas = {{0, 0, kSide, kSide}};
  grid.obstacles = Posts();
  for (auto _ : state) {
    grid.Scan(nullptr);
    benchmark::DoNotOptimize(grid.walkableCount());
  }
}
BENCHMARK(BM_ScanPosts)->Unit(benchmark::kMicrosecond);

}  // namespace
