#include "engine/nav/WalkGrid.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <cmath>
#include <functional>
#include <stdexcept>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/nav/NavArea.h"

namespace engine {
namespace {

constexpr std::int32_t kStraight = 10;
constexpr std::int32_t kDiagonal = 14;
// Guards against a node size far too small for the areas it covers.
constexpr long long kMaxNodes = 1LL << 24;

template <class Box>
void CollectBoxes(const Scene& scene, std::vector<Rect>& out) {
  for (GameObject* root : scene.rootObjects())
    for (Box* box : root->GetComponentsInChildren<Box>())
      if (box->enabled() && !box->pendingDestroy()) out.push_back(box->WorldRect());
}

// Drops points that repeat the previous one and points in the middle of a straight run. In place: the
// points kept so far are a prefix no longer than the points read.
void Simplify(std::vector<Vector3>& pts) {
  std::size_t kept = 0;
  for (std::size_t i = 0; i < pts.size(); ++i) {
    const Vector3 p = pts[i];
    if (kept > 0 && std::fabs(pts[kept - 1].x - p.x) < 1e-6F && std::fabs(pts[kept - 1].y - p.y) < 1e-6F)
      continue;
    if (kept >= 2) {
      const Vector3 a = pts[kept - 2];
      const Vector3 b = pts[kept - 1];
      const float ux = b.x - a.x, uy = b.y - a.y, vx = p.x - b.x, vy = p.y - b.y;
      const float cross = ux * vy - uy * vx;
      const float dot = ux * vx + uy * vy;
      const float scale = std::sqrt((ux * ux + uy * uy) * (vx * vx + vy * vy));
      if (dot > 0 && std::fabs(cross) <= 1e-5F * scale)
        pts[kept - 1] = p;
      else
        pts[kept++] = p;
    } else {
      pts[kept++] = p;
    }
  }
  pts.resize(kept);
}

}  // namespace

void WalkGrid::Scan() { Scan(SceneManager::active()); }

void WalkGrid::Scan(const Scene* scene) {
  if (!(nodeSize > 0) || !std::isfinite(nodeSize))
    throw std::invalid_argument("walk grid node size must be > 0");
  ForgetKnown();  // the nodes change
  std::vector<Rect> walk = areas;
  std::vector<Rect> blocked = obstacles;
  if (scene != nullptr) {
    CollectBoxes<NavArea>(*scene, walk);
    CollectBoxes<NavObstacle>(*scene, blocked);
  }
  // Boxes without area, or with coordinates that are not finite numbers, shape nothing.
  auto unusable = [](const Rect& r) {
    return !(r.width > 0) || !(r.height > 0) || !std::isfinite(r.x) || !std::isfinite(r.y) ||
           !std::isfinite(r.xMax()) || !std::isfinite(r.yMax());
  };
  std::erase_if(walk, unusable);
  std::erase_if(blocked, unusable);

  width_ = height_ = walkableCount_ = 0;
  origin_ = {};
  walkable_.clear();
  padded_.clear();
  for (auto& ends : runEnd_) ends.clear();
  if (walk.empty()) return;

  float minX = walk[0].x, minY = walk[0].y, maxX = walk[0].xMax(), maxY = walk[0].yMax();
  for (const Rect& r : walk) {
    minX = std::min(minX, r.x);
    minY = std::min(minY, r.y);
    maxX = std::max(maxX, r.xMax());
    maxY = std::max(maxY, r.yMax());
  }
  const double cols = std::max(1.0, std::ceil((maxX - minX) / nodeSize - 1e-4));
  const double rows = std::max(1.0, std::ceil((maxY - minY) / nodeSize - 1e-4));
  if (cols * rows > static_cast<double>(kMaxNodes))
    throw std::length_error("walk grid too large for its node size");
  origin_ = {minX, minY};
  width_ = static_cast<int>(cols);
  height_ = static_cast<int>(rows);
  const auto count = static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_);
  walkable_.assign(count, 0);

  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x) {
      const Vector2 c = NodeCenter(x, y);
      for (const Rect& r : walk)
        if (r.Contains(c)) {
          walkable_[static_cast<std::size_t>(Index(x, y))] = 1;
          break;
        }
    }

  // Candidate cells of an obstacle, one cell wider on each side; the overlap test below decides.
  auto cell = [&](double v, int cells) {
    return static_cast<int>(std::clamp(std::floor(v / nodeSize), -1.0, static_cast<double>(cells)));
  };
  for (const Rect& o : blocked) {
    const int x0 = std::max(0, cell(o.x - origin_.x, width_) - 1);
    const int x1 = std::min(width_ - 1, cell(o.xMax() - origin_.x, width_) + 1);
    const int y0 = std::max(0, cell(o.y - origin_.y, height_) - 1);
    const int y1 = std::min(height_ - 1, cell(o.yMax() - origin_.y, height_) + 1);
    for (int y = y0; y <= y1; ++y) {
      const float cy0 = origin_.y + static_cast<float>(y) * nodeSize;
      if (!(cy0 < o.yMax() && cy0 + nodeSize > o.y)) continue;
      for (int x = x0; x <= x1; ++x) {
        const float cx0 = origin_.x + static_cast<float>(x) * nodeSize;
        if (cx0 < o.xMax() && cx0 + nodeSize > o.x) walkable_[static_cast<std::size_t>(Index(x, y))] = 0;
      }
    }
  }

  walkableCount_ = static_cast<int>(std::count(walkable_.begin(), walkable_.end(), std::uint8_t{1}));
  const auto paddedCount = static_cast<std::size_t>(width_ + 2) * static_cast<std::size_t>(height_ + 2);
  padded_.assign(paddedCount, 0);
  for (int y = 0; y < height_; ++y)
    std::copy_n(walkable_.begin() + static_cast<std::ptrdiff_t>(Index(0, y)), width_,
                padded_.begin() + static_cast<std::ptrdiff_t>((y + 1) * (width_ + 2) + 1));
  state_.assign(paddedCount, NodeState{});
  searchStamp_ = 0;
  LabelRegions();
  FindRunEnds();
}

void WalkGrid::FindRunEnds() {
  const int pw = width_ + 2;
  const std::uint8_t* free = padded_.data();
  // A run entering node n along d stops there when n is blocked or has a forced neighbour.
  auto stopsAt = [&](int n, int d, int side) {
    return free[n] == 0 || (free[n + side] != 0 && free[n + side - d] == 0) ||
           (free[n - side] != 0 && free[n - side - d] == 0);
  };
  for (auto& ends : runEnd_) ends.assign(padded_.size(), -1);
  // Each node's end from the next node's: the ends are filled from the far side of each run.
  for (int y = 1; y <= height_; ++y) {
    const int row = y * pw;
    for (int x = width_; x >= 1; --x) {
      const int p = row + x, n = p + 1;
      runEnd_[0][static_cast<std::size_t>(p)] =
          stopsAt(n, 1, pw) ? n : runEnd_[0][static_cast<std::size_t>(n)];
    }
    for (int x = 1; x <= width_; ++x) {
      const int p = row + x, n = p - 1;
      runEnd_[1][static_cast<std::size_t>(p)] =
          stopsAt(n, -1, pw) ? n : runEnd_[1][static_cast<std::size_t>(n)];
    }
  }
  for (int y = height_; y >= 1; --y)
    for (int x = 1; x <= width_; ++x) {
      const int p = y * pw + x, n = p + pw;
      runEnd_[2][static_cast<std::size_t>(p)] =
          stopsAt(n, pw, 1) ? n : runEnd_[2][static_cast<std::size_t>(n)];
    }
  for (int y = 1; y <= height_; ++y)
    for (int x = 1; x <= width_; ++x) {
      const int p = y * pw + x, n = p - pw;
      runEnd_[3][static_cast<std::size_t>(p)] =
          stopsAt(n, -pw, 1) ? n : runEnd_[3][static_cast<std::size_t>(n)];
    }
}

void WalkGrid::LabelRegions() {
  region_.assign(walkable_.size(), -1);
  std::vector<int> stack;
  int next = 0;
  for (int start = 0; start < static_cast<int>(walkable_.size()); ++start) {
    if (walkable_[static_cast<std::size_t>(start)] == 0 || region_[static_cast<std::size_t>(start)] >= 0)
      continue;
    region_[static_cast<std::size_t>(start)] = next;
    stack.push_back(start);
    while (!stack.empty()) {
      const int n = stack.back();
      stack.pop_back();
      const int x = n % width_, y = n / width_;
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
          if ((dx == 0 && dy == 0) || !IsWalkable(x + dx, y + dy)) continue;
          if (dx != 0 && dy != 0 && (!IsWalkable(x + dx, y) || !IsWalkable(x, y + dy))) continue;
          auto& r = region_[static_cast<std::size_t>(Index(x + dx, y + dy))];
          if (r >= 0) continue;
          r = next;
          stack.push_back(Index(x + dx, y + dy));
        }
    }
    ++next;
  }
}

int WalkGrid::NearestInRegion(int region, Vector2 world) const {
  int best = -1;
  float bestD = 0;
  for (int i = 0; i < static_cast<int>(region_.size()); ++i) {
    if (region_[static_cast<std::size_t>(i)] != region) continue;
    const Vector2 c = NodeCenter(i % width_, i / width_);
    const float d = (c.x - world.x) * (c.x - world.x) + (c.y - world.y) * (c.y - world.y);
    if (best < 0 || d < bestD) {
      best = i;
      bestD = d;
    }
  }
  return best;
}

void WalkGrid::Reset() { *this = WalkGrid{}; }

bool WalkGrid::IsWalkable(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return false;
  return walkable_[static_cast<std::size_t>(Index(x, y))] != 0;
}

bool WalkGrid::IsWalkable(Vector2 world) const {
  if (width_ == 0) return false;
  const float fx = (world.x - origin_.x) / nodeSize;
  const float fy = (world.y - origin_.y) / nodeSize;
  if (!std::isfinite(fx) || !std::isfinite(fy) || fx < 0 || fy < 0 || fx >= static_cast<float>(width_) ||
      fy >= static_cast<float>(height_))
    return false;
  return IsWalkable(static_cast<int>(fx), static_cast<int>(fy));
}

Vector2 WalkGrid::NodeCenter(int x, int y) const {
  return {origin_.x + (static_cast<float>(x) + 0.5F) * nodeSize,
          origin_.y + (static_cast<float>(y) + 0.5F) * nodeSize};
}

void WalkGrid::NodeAt(Vector2 world, int& x, int& y) const {
  auto clampAxis = [](float v, int count) {
    if (!(v > 0)) return 0;  // also for NaN
    return v >= static_cast<float>(count - 1) ? std::max(0, count - 1) : static_cast<int>(v);
  };
  x = clampAxis(std::floor((world.x - origin_.x) / nodeSize), width_);
  y = clampAxis(std::floor((world.y - origin_.y) / nodeSize), height_);
}

bool WalkGrid::NearestWalkable(Vector2 world, int& x, int& y) const {
  if (empty()) return false;
  int cx = 0, cy = 0;
  NodeAt(world, cx, cy);
  int best = -1;
  float bestD = 0;
  const int maxR = std::max(width_, height_);
  for (int r = 0; r <= maxR; ++r) {
    // Every node of ring r lies at least (r - 0.5) nodes from the point along one axis.
    if (best >= 0) {
      const float bound = (static_cast<float>(r) - 0.5F) * nodeSize;
      if (bound > 0 && bound * bound > bestD) break;
    }
    for (int ny = cy - r; ny <= cy + r; ++ny) {
      if (ny < 0 || ny >= height_) continue;
      const bool edgeRow = ny == cy - r || ny == cy + r;
      for (int nx = cx - r; nx <= cx + r; nx += (edgeRow || r == 0) ? 1 : 2 * r) {
        if (nx < 0 || nx >= width_ || !IsWalkable(nx, ny)) continue;
        const Vector2 c = NodeCenter(nx, ny);
        const float d = (c.x - world.x) * (c.x - world.x) + (c.y - world.y) * (c.y - world.y);
        const int idx = Index(nx, ny);
        if (best < 0 || d < bestD || (d == bestD && idx < best)) {
          best = idx;
          bestD = d;
        }
      }
    }
  }
  x = best % width_;
  y = best / width_;
  return true;
}

bool WalkGrid::LineClear(Vector2 a, Vector2 b) const {
  if (width_ == 0) return false;
  const double ax = (a.x - origin_.x) / nodeSize, ay = (a.y - origin_.y) / nodeSize;
  const double bx = (b.x - origin_.x) / nodeSize, by = (b.y - origin_.y) / nodeSize;
  if (!std::isfinite(ax) || !std::isfinite(ay) || !std::isfinite(bx) || !std::isfinite(by)) return false;
  if (std::fabs(ax) > 1e7 || std::fabs(ay) > 1e7 || std::fabs(bx) > 1e7 || std::fabs(by) > 1e7) return false;
  // Rounded down by truncation, which is exact within the bounds just checked.
  auto floorOf = [](double v) {
    const int i = static_cast<int>(v);
    return static_cast<double>(i) > v ? i - 1 : i;
  };
  int x = floorOf(ax), y = floorOf(ay);
  const int ex = floorOf(bx), ey = floorOf(by);
  if (!IsWalkable(x, y) || !IsWalkable(ex, ey)) return false;
  const double dx = bx - ax, dy = by - ay;
  const int sx = dx > 0 ? 1 : (dx < 0 ? -1 : 0);
  const int sy = dy > 0 ? 1 : (dy < 0 ? -1 : 0);
  constexpr double kInf = 1e300;
  const double deltaX = sx != 0 ? 1.0 / std::fabs(dx) : kInf;
  const double deltaY = sy != 0 ? 1.0 / std::fabs(dy) : kInf;
  double nextX = sx > 0 ? (x + 1 - ax) / dx : (sx < 0 ? (ax - x) / -dx : kInf);
  double nextY = sy > 0 ? (y + 1 - ay) / dy : (sy < 0 ? (ay - y) / -dy : kInf);
  const int steps = std::abs(ex - x) + std::abs(ey - y);
  // The cell's index goes along with it; a cell inside the grid is free when its entry is set (both
  // ends are, so the walk stands inside the grid at each step and meets the end by its index).
  const std::uint8_t* cells = walkable_.data();
  const int w = width_;
  const auto uw = static_cast<unsigned>(width_), uh = static_cast<unsigned>(height_);
  auto free = [&](int cx, int cy, int index) {
    return static_cast<unsigned>(cx) < uw && static_cast<unsigned>(cy) < uh && cells[index] != 0;
  };
  const int stepY = sy * w;
  int index = Index(x, y);
  const int end = Index(ex, ey);
  for (int guard = 0; guard <= steps && index != end; ++guard) {
    if (std::fabs(nextX - nextY) < 1e-6) {
      // Through a corner (or close enough to count): both side cells must be free.
      if (!free(x + sx, y, index + sx) || !free(x, y + sy, index + stepY)) return false;
      x += sx;
      y += sy;
      index += sx + stepY;
      nextX += deltaX;
      nextY += deltaY;
    } else if (nextX < nextY) {
      x += sx;
      index += sx;
      nextX += deltaX;
    } else {
      y += sy;
      index += stepY;
      nextY += deltaY;
    }
    if (!free(x, y, index)) return false;
  }
  return index == end;
}

bool WalkGrid::Search(int start, int goal, std::vector<int>& out) {
  out.clear();
  if (start == goal) {
    out.push_back(start);
    return true;
  }
  if (++searchStamp_ >= kStampLimit) {
    for (NodeState& st : state_) st.mark = 0;
    searchStamp_ = 1;
  }
  const std::uint32_t fresh = searchStamp_ << 1;  // this search's mark, open
  // The search runs on the padded grid (a blocked border all round), so that a neighbour needs no
  // bounds check; padded indices keep the order of the plain ones.
  const int pw = width_ + 2;
  const double perRow = 1.0 / pw;
  auto rowOf = [&](int p) {  // p / pw without a division
    int y = static_cast<int>(p * perRow);
    if (y * pw > p) --y;
    if ((y + 1) * pw <= p) ++y;
    return y;
  };
  auto padded = [&](int idx) { return (idx / width_ + 1) * pw + idx % width_ + 1; };
  const std::uint8_t* free = padded_.data();
  const int ps = padded(start), pg = padded(goal);
  const int gy = rowOf(pg), gx = pg - gy * pw;
  // Octile distance in tenths of a node: the cost of a clear run as well as the heuristic.
  auto octile = [](int dx, int dy) {
    dx = std::abs(dx);
    dy = std::abs(dy);
    return kStraight * std::max(dx, dy) + (kDiagonal - kStraight) * std::min(dx, dy);
  };

  // Jump point search: runs along a straight or diagonal line go on without stopping until they
  // meet the goal or a node where a shortest path may turn (a forced neighbour: a side node that
  // the run's previous node cannot reach as cheaply, the corners being uncuttable). Only such nodes
  // enter the open list, so the search expands a few nodes a wall instead of every node.
  // A straight run is looked up: it stops at its end (see FindRunEnds), or at the goal when the goal
  // lies on the way there (the goal is walkable, so an end at the goal is the goal too).
  const std::int32_t* ends[4] = {runEnd_[0].data(), runEnd_[1].data(), runEnd_[2].data(), runEnd_[3].data()};
  auto jumpStraight = [&](int p, int dx, int dy) {
    if (dx != 0) {
      const int end = ends[dx > 0 ? 0 : 1][p];
      // The run stays in p's row up to its end, so the goal is on it when it lies between them.
      if (dx > 0 ? (pg > p && pg <= end) : (pg < p && pg >= end)) return pg;
      return free[end] == 0 ? -1 : end;
    }
    const int end = ends[dy > 0 ? 2 : 3][p];
    const int toGoal = pg - p;
    if (toGoal % pw == 0 && (dy > 0 ? (pg > p && pg <= end) : (pg < p && pg >= end))) return pg;
    return free[end] == 0 ? -1 : end;
  };
  auto jumpDiagonal = [&](int p, int dx, int dy) {
    for (;;) {
      if (free[p + dx] == 0 || free[p + dy * pw] == 0) return -1;  // no corner cutting
      p += dx + dy * pw;
      if (free[p] == 0) return -1;
      if (p == pg) return p;
      if (jumpStraight(p, dx, 0) >= 0 || jumpStraight(p, 0, dy) >= 0) return p;
    }
  };

  // The open jump points by lowest f, then lowest index.
  auto& open = open_;
  open.clear();
  const auto later = std::greater<>{};
  auto push = [&](std::int32_t f, int p) {
    open.push_back((static_cast<std::uint64_t>(f) << 32) | static_cast<std::uint32_t>(p));
    std::push_heap(open.begin(), open.end(), later);
  };
  state_[static_cast<std::size_t>(ps)] = {fresh, 0, -1};
  push(octile(ps % pw - gx, rowOf(ps) - gy), ps);

  // Orthogonal steps first, then diagonals, each in a fixed order.
  static constexpr int kDx[8] = {1, -1, 0, 0, 1, -1, 1, -1};
  static constexpr int kDy[8] = {0, 0, 1, -1, 1, 1, -1, -1};
  bool found = false;
  while (!open.empty()) {
    std::pop_heap(open.begin(), open.end(), later);
    const int p = static_cast<int>(open.back() & 0xFFFFFFFFU);
    open.pop_back();
    NodeState& es = state_[static_cast<std::size_t>(p)];
    if ((es.mark & kClosed) != 0) continue;
    es.mark |= kClosed;
    if (p == pg) {
      found = true;
      break;
    }
    const std::int32_t g = es.cost;
    const int y = rowOf(p), x = p - y * pw;
    // The directions worth a run from here: all eight from the start; else onwards, and for a
    // straight arrival also to both sides (ahead and square), where forced neighbours lie.
    int dirs[8][2];
    int count = 0;
    if (es.parent < 0) {
      for (int d = 0; d < 8; ++d) dirs[count][0] = kDx[d], dirs[count++][1] = kDy[d];
    } else {
      const int py = rowOf(es.parent), px = es.parent - py * pw;
      const int dx = (x > px) - (x < px), dy = (y > py) - (y < py);
      if (dx != 0 && dy != 0) {
        dirs[count][0] = 0, dirs[count++][1] = dy;
        dirs[count][0] = dx, dirs[count++][1] = 0;
        dirs[count][0] = dx, dirs[count++][1] = dy;
      } else if (dx != 0) {
        for (const int sy : {0, 1, -1}) dirs[count][0] = dx, dirs[count++][1] = sy;
        for (const int sy : {1, -1}) dirs[count][0] = 0, dirs[count++][1] = sy;
      } else {
        for (const int sx : {0, 1, -1}) dirs[count][0] = sx, dirs[count++][1] = dy;
        for (const int sx : {1, -1}) dirs[count][0] = sx, dirs[count++][1] = 0;
      }
    }
    for (int i = 0; i < count; ++i) {
      const int dx = dirs[i][0], dy = dirs[i][1];
      const int n = dx != 0 && dy != 0 ? jumpDiagonal(p, dx, dy) : jumpStraight(p, dx, dy);
      if (n < 0) continue;
      NodeState& ns = state_[static_cast<std::size_t>(n)];
      const int ny = rowOf(n), nx = n - ny * pw;
      const std::int32_t ng = g + octile(nx - x, ny - y);
      if ((ns.mark & ~kClosed) == fresh && ((ns.mark & kClosed) != 0 || ng >= ns.cost)) continue;
      ns = {fresh, ng, p};
      push(ng + octile(nx - gx, ny - gy), n);
    }
  }
  int end = pg;
  if (!found) {
    // The explored node nearest to the goal (then the cheapest to reach, then the lowest index).
    std::int32_t bestH = INT32_MAX, bestG = INT32_MAX;
    for (int p = 0; p < static_cast<int>(state_.size()); ++p) {
      const NodeState& st = state_[static_cast<std::size_t>(p)];
      if (st.mark != (fresh | kClosed)) continue;
      const int y = rowOf(p);
      const std::int32_t h = octile(p - y * pw - gx, y - gy);
      if (h < bestH || (h == bestH && st.cost < bestG)) {
        end = p;
        bestH = h;
        bestG = st.cost;
      }
    }
  }
  // Node by node, from each jump point back along the run to the one before.
  for (int n = end; n != ps;) {
    const int parent = state_[static_cast<std::size_t>(n)].parent;
    const int y = rowOf(n), x = n - y * pw, py = rowOf(parent), px = parent - py * pw;
    const int back = ((px > x) - (px < x)) + ((py > y) - (py < y)) * pw;
    for (; n != parent; n += back) out.push_back((rowOf(n) - 1) * width_ + n % pw - 1);
  }
  out.push_back(start);
  std::reverse(out.begin(), out.end());
  return found;
}

bool WalkGrid::FindNodePath(int sx, int sy, int gx, int gy, std::vector<int>& nodes) {
  if (!IsWalkable(sx, sy) || !IsWalkable(gx, gy))
    throw std::out_of_range("walk grid: a node path runs between walkable nodes");
  return Search(Index(sx, sy), Index(gx, gy), nodes);
}

NavPath WalkGrid::FindPath(Vector3 from, Vector3 to) {
  NavPath path;
  FindPath(from, to, path);
  return path;
}

void WalkGrid::ForgetKnown() {
  known_.clear();
  knownNodes_ = 0;
  knownLines_.clear();
  knownLineCount_ = 0;
}

bool WalkGrid::KnownLineClear(Vector2 a, Vector2 b) {
  const std::uint64_t from =
      static_cast<std::uint64_t>(std::bit_cast<std::uint32_t>(a.x)) << 32 | std::bit_cast<std::uint32_t>(a.y);
  const std::uint64_t to =
      static_cast<std::uint64_t>(std::bit_cast<std::uint32_t>(b.x)) << 32 | std::bit_cast<std::uint32_t>(b.y);
  if (knownLines_.empty()) knownLines_.resize(kKnownLineSlots);
  const std::uint64_t mixed = (from * 0x9E3779B97F4A7C15ULL) ^ (to * 0xC2B2AE3D27D4EB4FULL);
  std::size_t slot = static_cast<std::size_t>(mixed >> 40) & (kKnownLineSlots - 1);
  for (;; slot = (slot + 1) & (kKnownLineSlots - 1)) {
    const KnownLine& k = knownLines_[slot];
    if (!k.used) break;
    if (k.from == from && k.to == to) return k.clear;
  }
  const bool clear = LineClear(a, b);
  if (knownLineCount_ + 1 > kKnownLineSlots / 2) {  // kept sparse, so that probes stay short
    std::fill(knownLines_.begin(), knownLines_.end(), KnownLine{});
    knownLineCount_ = 0;
    slot = static_cast<std::size_t>(mixed >> 40) & (kKnownLineSlots - 1);
  }
  knownLines_[slot] = {from, to, clear, true};
  ++knownLineCount_;
  return clear;
}

const WalkGrid::KnownSearch& WalkGrid::Known(int start, int goal) {
  const std::uint64_t key =
      static_cast<std::uint64_t>(static_cast<std::uint32_t>(start)) << 32 | static_cast<std::uint32_t>(goal);
  if (auto it = known_.find(key); it != known_.end()) return it->second;
  KnownSearch search;
  search.reached = Search(start, goal, knownScratch_);
  search.centers.reserve(knownScratch_.size());
  for (const int node : knownScratch_) {
    const Vector2 c = NodeCenter(node % width_, node / width_);
    search.centers.emplace_back(c.x, c.y, 0.0F);
  }
  if (known_.size() >= kKnownLimit || knownNodes_ + search.centers.size() > kKnownNodeLimit) {
    known_.clear();
    knownNodes_ = 0;
  }
  knownNodes_ += search.centers.size();
  return known_.emplace(key, std::move(search)).first->second;
}

void WalkGrid::FindPath(Vector3 from, Vector3 to, NavPath& path) {
  // What is kept holds for the node size as it is now (the nodes' centres and the lines between them).
  if (const auto size = std::bit_cast<std::uint32_t>(nodeSize); size != knownNodeSize_) {
    ForgetKnown();
    knownNodeSize_ = size;
  }
  from.z = 0;
  to.z = 0;
  path.points.clear();
  path.complete = path.endsAtDestination = false;
  if (empty()) {
    path.points.push_back(from);
    path.points.push_back(to);
    Simplify(path.points);
    path.complete = path.endsAtDestination = true;
    return;
  }
  int gx = 0, gy = 0;
  NodeAt(to.xy(), gx, gy);
  const bool goalMoved = !IsWalkable(to.xy());
  if (goalMoved) NearestWalkable(to.xy(), gx, gy);
  int goal = Index(gx, gy);

  // A walker coming from off the grid enters at the node nearest to it from which the goal can be
  // reached (one that teleports in at the edge of the view walks into the room of its goal). The goal
  // node is walkable, so its region has one.
  const bool startMoved = !IsWalkable(from.xy());
  int start = 0;
  if (startMoved) {
    start = NearestInRegion(region_[static_cast<std::size_t>(goal)], from.xy());
  } else {
    int sx = 0, sy = 0;
    NodeAt(from.xy(), sx, sy);
    start = Index(sx, sy);
  }
  // A goal in another region cannot be reached: walk to the start region's node nearest to it instead.
  const int region = region_[static_cast<std::size_t>(start)];
  const bool reachable = region_[static_cast<std::size_t>(goal)] == region;
  if (!reachable) goal = NearestInRegion(region, to.xy());
  const KnownSearch& search = Known(start, goal);
  const std::vector<Vector3>& centers = search.centers;
  path.complete = search.reached && reachable;
  path.endsAtDestination = path.complete && !goalMoved;

  // The start, the centres of the nodes on the way and the destination itself in place of the last
  // node's centre when the path ends there.
  auto& pts = path.points;
  pts.reserve(centers.size() + 2);
  pts.push_back(from);
  const std::size_t n = centers.size();
  const std::size_t take = path.endsAtDestination && n > 0 ? n - 1 : n;
  pts.insert(pts.end(), centers.begin(), centers.begin() + static_cast<std::ptrdiff_t>(take));
  if (path.endsAtDestination) pts.push_back(to);
  Simplify(pts);
  // From an unwalkable start the first leg goes to the nearest walkable node as it is.
  Shorten(pts, startMoved ? 1 : 0);
}

void WalkGrid::Shorten(std::vector<Vector3>& pts, std::size_t first) {
  if (pts.size() <= first + 2) return;
  // In place: the points kept are a prefix that never passes the anchor, so the points still to be
  // read (from the anchor on) are the original ones.
  std::size_t kept = first + 1;
  std::size_t anchor = first;
  while (anchor + 1 < pts.size()) {
    // Walk forward while the straight line from the anchor stays clear.
    std::size_t reach = anchor + 1;
    while (reach + 1 < pts.size() && KnownLineClear(pts[anchor].xy(), pts[reach + 1].xy())) ++reach;
    pts[kept++] = pts[reach];
    anchor = reach;
  }
  pts.resize(kept);
}

}  // namespace engine
