#pragma once
// WalkGrid: a square-cell grid over the walkable areas, minus the obstacles, with an A* search.
//
// Walkable ground is the union of `areas` (set in code) and the NavArea boxes of the scanned scene;
// obstacles are `obstacles` plus the NavObstacle boxes. A node is walkable when its centre lies in some
// walkable area and its cell does not overlap any obstacle, so paths through node centres keep half a
// node of clearance from every obstacle. Changes take effect at the next Scan().
//
// The search is 8-connected without corner cutting (a diagonal step needs both orthogonal neighbours
// walkable), with an octile heuristic and fixed tie-breaking, so equal inputs give equal paths. It is
// A* over jump points (runs along open lines are scanned, or looked up in a table the scan makes for
// the straight ones, not expanded node by node), so a search
// costs about the walls it meets rather than the nodes it crosses; its paths are shortest all the same.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Scene;

struct NavPath {
  // World points from the start position to the end of the path, z 0. The node path is shortened by
  // line of sight: a point is skipped when the straight line past it crosses walkable cells only (and
  // no blocked corner), so an open floor gives one straight line.
  std::vector<Vector3> points;
  // The search reached its goal node (the destination's node, or the walkable node nearest to it when
  // the destination is not walkable). False when the goal cannot be reached from the start: the path then
  // ends at the reachable node nearest to the destination.
  bool complete = false;
  // The last point is the destination itself (false: the path ends near it).
  bool endsAtDestination = false;
};

class WalkGrid {
 public:
  float nodeSize = 0.25F;       // world units per node side
  std::vector<Rect> areas;      // walkable areas set in code
  std::vector<Rect> obstacles;  // obstacles set in code

  // Rebuilds the nodes from the code lists and the boxes on the active objects of the active scene
  // (or of `scene`; nullptr: the code lists alone).
  void Scan();
  void Scan(const Scene* scene);
  // Back to an empty, unscanned grid with the default node size and no code areas or obstacles.
  void Reset();

  [[nodiscard]] int width() const { return width_; }
  [[nodiscard]] int height() const { return height_; }
  [[nodiscard]] Vector2 origin() const { return origin_; }  // lower-left corner of node (0, 0)
  // No walkable node (never scanned, or nothing walkable): searches return a straight line.
  [[nodiscard]] bool empty() const { return walkableCount_ == 0; }
  [[nodiscard]] int walkableCount() const { return walkableCount_; }
  [[nodiscard]] bool IsWalkable(int x, int y) const;
  [[nodiscard]] bool IsWalkable(Vector2 world) const;
  [[nodiscard]] Vector2 NodeCenter(int x, int y) const;
  // The node whose cell holds the point, clamped into the grid.
  void NodeAt(Vector2 world, int& x, int& y) const;
  // The walkable node nearest to the point (false when the grid has none).
  bool NearestWalkable(Vector2 world, int& x, int& y) const;

  // The straight line from a to b crosses walkable cells only, never between two cells that touch at a
  // corner only when either of the other two cells at that corner is blocked.
  [[nodiscard]] bool LineClear(Vector2 a, Vector2 b) const;

  // A* from `from` to `to`. A goal on an unwalkable node is replaced by the nearest walkable node, a start
  // on one by the nearest node from which that goal can be reached (the walker enters the goal's region).
  // An empty grid gives the straight line {from, to}.
  NavPath FindPath(Vector3 from, Vector3 to);
  // The same into `path`, whose point list keeps its storage for the next search.
  void FindPath(Vector3 from, Vector3 to, NavPath& path);
  // The A* search FindPath shortens: node indices (y * width + x) from node (sx, sy) to node (gx, gy),
  // each a step to one of the 8 neighbours. Both nodes must be walkable (std::out_of_range otherwise).
  // False when the goal cannot be reached; the nodes then lead to the node nearest to it among those
  // the search stopped at.
  bool FindNodePath(int sx, int sy, int gx, int gy, std::vector<int>& nodes);

 private:
  [[nodiscard]] int Index(int x, int y) const { return y * width_ + x; }
  // Node indices from start to goal; false when the goal was not reached (the path then leads to the
  // explored node nearest to it).
  bool Search(int start, int goal, std::vector<int>& out);
  void LabelRegions();
  // The node of `region` nearest to the point (ties: lowest index).
  [[nodiscard]] int NearestInRegion(int region, Vector2 world) const;
  // Greedy line-of-sight shortening of pts from index `first` on.
  void Shorten(std::vector<Vector3>& pts, std::size_t first);
  // LineClear, kept by its two points until the next scan (or a new node size): the shortening of a
  // path searched again asks again along the same lines past its first leg.
  bool KnownLineClear(Vector2 a, Vector2 b);
  struct KnownLine {
    std::uint64_t from = 0, to = 0;  // the bits of the two points
    bool clear = false;
    bool used = false;
  };
  static constexpr std::size_t kKnownLineSlots = 1U << 13;  // a power of two
  std::vector<KnownLine> knownLines_;                       // by a hash of the points, probed in turn
  std::size_t knownLineCount_ = 0;
  void ForgetKnown();

  Vector2 origin_;
  int width_ = 0;
  int height_ = 0;
  int walkableCount_ = 0;
  std::vector<std::uint8_t> walkable_;
  // Connected region of each node (-1: blocked), so that an unreachable goal is known before searching.
  std::vector<std::int32_t> region_;
  // Search scratch, kept between searches; a node's entry is valid when its stamp is the current one.
  // A node's search state: the search that met it (stamp), closed or open, the cost of reaching it
  // and the jump point it was reached from.
  struct NodeState {
    std::uint32_t mark = 0;  // stamp << 1 | closed
    std::int32_t cost = 0;
    std::int32_t parent = -1;  // padded index
  };
  static constexpr std::uint32_t kClosed = 1;
  static constexpr std::uint32_t kStampLimit = 1U << 30;
  std::vector<std::uint8_t> padded_;  // walkable_ with a blocked border all round
  // Where a straight run from each padded node stops, by direction (+x, -x, +y, -y): the first node
  // along it that is blocked or has a forced neighbour (a run meets the goal on the way or there).
  std::vector<std::int32_t> runEnd_[4];
  void FindRunEnds();
  std::vector<NodeState> state_;     // by padded index
  std::vector<std::uint64_t> open_;  // (f << 32) | padded index, a min-heap
  std::uint32_t searchStamp_ = 0;
  // FindPath's searches by their two nodes, kept until the next scan: a search depends on its nodes and
  // the grid alone, and walkers go back and forth between a few places. Each keeps the world centres
  // of its nodes, made with the node size of the time (a new node size empties the list). Emptied when
  // it grows large (in searches or in nodes held).
  struct KnownSearch {
    bool reached = false;
    std::vector<Vector3> centers;
  };
  std::uint32_t knownNodeSize_ = 0;  // the bits of the node size the kept centres were made with
  std::vector<int> knownScratch_;    // a new search's nodes
  static constexpr std::size_t kKnownLimit = 4096;
  static constexpr std::size_t kKnownNodeLimit = 1U << 20;
  std::unordered_map<std::uint64_t, KnownSearch> known_;
  std::size_t knownNodes_ = 0;
  const KnownSearch& Known(int start, int goal);
};

}  // namespace engine
