#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/nav/NavArea.h"
#include "engine/nav/Pathfinding.h"
#include "engine/nav/WalkGrid.h"
#include "tests/support/HeadlessFixture.h"

namespace {

using engine::NavPath;
using engine::Rect;
using engine::Vector2;
using engine::Vector3;
using engine::WalkGrid;

bool Inside(const Rect& r, Vector2 p) { return p.x > r.x && p.x < r.xMax() && p.y > r.y && p.y < r.yMax(); }

// Samples the polyline densely; true when no sample lies strictly inside any of the rectangles.
bool AvoidsAll(const std::vector<Vector3>& pts, const std::vector<Rect>& rects) {
  for (std::size_t i = 1; i < pts.size(); ++i)
    for (int s = 0; s <= 200; ++s) {
      const Vector3 p = Vector3::Lerp(pts[i - 1], pts[i], static_cast<float>(s) / 200.0F);
      for (const Rect& r : rects)
        if (Inside(r, p.xy())) return false;
    }
  return true;
}

float Length(const std::vector<Vector3>& pts) {
  float total = 0;
  for (std::size_t i = 1; i < pts.size(); ++i) total += Vector3::Distance(pts[i - 1], pts[i]);
  return total;
}

WalkGrid Open(Rect area, float nodeSize, std::vector<Rect> obstacles = {}) {
  WalkGrid grid;
  grid.nodeSize = nodeSize;
  grid.areas = {area};
  grid.obstacles = std::move(obstacles);
  grid.Scan(nullptr);
  return grid;
}

// --- grid cells -------------------------------------------------------------------------------------------

TEST(WalkGridCells, ANodeIsBlockedOnlyWhenItsCellOverlapsAnObstacle) {
  // Obstacle covering x 2..3 exactly on cell edges, and y 1.2..1.8 inside row 1.
  const WalkGrid grid = Open({0, 0, 5, 3}, 1, {{2, 1.2F, 1, 0.6F}});
  ASSERT_EQ(grid.width(), 5);
  ASSERT_EQ(grid.height(), 3);
  struct Case {
    int x, y;
    bool walkable;
  };
  const Case cases[] = {{2, 1, false}, {1, 1, true}, {3, 1, true}, {2, 0, true}, {2, 2, true}, {0, 0, true}};
  for (const Case& c : cases) EXPECT_EQ(grid.IsWalkable(c.x, c.y), c.walkable) << c.x << "," << c.y;
  EXPECT_FALSE(grid.IsWalkable(-1, 0));
  EXPECT_FALSE(grid.IsWalkable(5, 0));
  EXPECT_EQ(grid.walkableCount(), 14);
}

TEST(WalkGridCells, OnlyNodesWhoseCentreLiesInAnAreaAreWalkable) {
  WalkGrid grid;
  grid.nodeSize = 1;
  grid.areas = {{0, 0, 2, 2}, {4, 0, 2, 2}};  // two rooms with a gap between them
  grid.Scan(nullptr);
  EXPECT_EQ(grid.width(), 6);
  EXPECT_TRUE(grid.IsWalkable(Vector2{1.5F, 0.5F}));
  EXPECT_FALSE(grid.IsWalkable(Vector2{2.5F, 0.5F}));
  EXPECT_FALSE(grid.IsWalkable(Vector2{3.5F, 1.5F}));
  EXPECT_TRUE(grid.IsWalkable(Vector2{4.5F, 1.5F}));
  EXPECT_FALSE(grid.IsWalkable(Vector2{-0.5F, 0.5F}));
}

TEST(WalkGridCells, BadNodeSizeIsRefused) {
  for (const float size : {0.0F, -1.0F, NAN}) {
    WalkGrid grid;
    grid.nodeSize = size;
    grid.areas = {{0, 0, 1, 1}};
    EXPECT_THROW(grid.Scan(nullptr), std::invalid_argument) << size;
  }
}

TEST(WalkGridCells, LineOfSightCrossesOnlyWalkableCellsAndNoPinchedCorner) {
  // Blocked cells (1, 0) and (0, 1) pinch the corner (1, 1); cell (3, 3) is blocked on its own.
  const WalkGrid grid = Open({0, 0, 5, 5}, 1, {{1, 0, 1, 1}, {0, 1, 1, 1}, {3, 3, 1, 1}});
  struct Case {
    Vector2 a, b;
    bool clear;
  };
  const Case cases[] = {
      {{0.5F, 0.5F}, {1.5F, 1.5F}, false},  // exactly through the pinched corner
      {{1.5F, 1.5F}, {0.5F, 0.5F}, false},  // and back
      {{1.5F, 1.5F}, {4.5F, 1.5F}, true},   // along a free row
      {{2.5F, 2.5F}, {4.5F, 4.5F}, false},  // through the blocked cell
      {{2.5F, 3.5F}, {3.5F, 4.5F}, false},  // across the blocked cell's corner, one side blocked
      {{2.5F, 4.5F}, {4.5F, 2.5F}, false},  // the other diagonal, through the blocked cell
      {{1.5F, 4.5F}, {4.5F, 4.5F}, true},   // over it
      {{2.2F, 1.1F}, {4.9F, 2.8F}, true},   // off-centre points
      {{1.5F, 1.5F}, {7.5F, 1.5F}, false},  // out of the grid
  };
  for (const Case& c : cases)
    EXPECT_EQ(grid.LineClear(c.a, c.b), c.clear) << c.a.x << "," << c.a.y << " -> " << c.b.x << "," << c.b.y;
}

// --- search -----------------------------------------------------------------------------------------------

TEST(WalkGridSearch, PathGoesAroundAWallAndEndsAtTheDestination) {
  const Rect wall{4, 0, 1, 8};
  WalkGrid grid = Open({0, 0, 10, 10}, 0.5F, {wall});
  const NavPath path = grid.FindPath({1, 1, 0}, {9, 1, 0});
  ASSERT_GE(path.points.size(), 3U);
  EXPECT_TRUE(path.complete);
  EXPECT_TRUE(path.endsAtDestination);
  EXPECT_EQ(path.points.front(), Vector3(1, 1, 0));
  EXPECT_EQ(path.points.back(), Vector3(9, 1, 0));
  EXPECT_TRUE(AvoidsAll(path.points, {wall}));
  // Over the top of the wall: never shorter than the line over its two top corners, and not much longer.
  EXPECT_GT(Length(path.points), 2 * std::sqrt(3.0F * 3 + 7 * 7) + 1);
  EXPECT_LT(Length(path.points), 18.5F);
}

TEST(WalkGridSearch, AnOpenFieldGivesTheStraightLine) {
  WalkGrid grid = Open({0, 0, 10, 10}, 0.5F);
  const NavPath path = grid.FindPath({1.1F, 1.3F, 0}, {8.6F, 1.4F, 0});
  EXPECT_EQ(path.points, (std::vector<Vector3>{{1.1F, 1.3F, 0}, {8.6F, 1.4F, 0}}));
}

TEST(WalkGridSearch, DiagonalStepsNeverSqueezeBetweenTwoBlockedCorners) {
  // Two blocked cells meeting at a corner: the diagonal between the free ones is closed.
  WalkGrid pinch = Open({0, 0, 2, 2}, 1, {{1, 0, 1, 1}, {0, 1, 1, 1}});
  const NavPath none = pinch.FindPath({0.5F, 0.5F, 0}, {1.5F, 1.5F, 0});
  EXPECT_FALSE(none.complete);
  EXPECT_FALSE(none.endsAtDestination);
  EXPECT_EQ(none.points.back(), Vector3(0.5F, 0.5F, 0));

  // A diagonal wall of cells (i, i), i < 8, with the way through at its top end only.
  std::vector<Rect> wall;
  for (int i = 0; i < 8; ++i) wall.push_back({static_cast<float>(i), static_cast<float>(i), 1, 1});
  WalkGrid grid = Open({0, 0, 10, 10}, 1, wall);
  const NavPath path = grid.FindPath({6.5F, 0.5F, 0}, {0.5F, 6.5F, 0});
  ASSERT_TRUE(path.complete);
  EXPECT_TRUE(AvoidsAll(path.points, wall));
  // The path crosses the line y = x only beyond the wall.
  for (std::size_t i = 1; i < path.points.size(); ++i) {
    const Vector3 a = path.points[i - 1], b = path.points[i];
    const float da = a.y - a.x, db = b.y - b.x;
    if ((da < 0) == (db < 0)) continue;
    const float t = da / (da - db);
    EXPECT_GE(Vector3::Lerp(a, b, t).x, 8.0F) << "crossed the wall at segment " << i;
  }
}

TEST(WalkGridSearch, UnreachableGoalEndsAtTheNearestReachableNode) {
  // A closed ring of obstacles around the goal at (5, 5).
  const std::vector<Rect> ring{{3, 3, 4, 1}, {3, 6, 4, 1}, {3, 4, 1, 2}, {6, 4, 1, 2}};
  WalkGrid grid = Open({0, 0, 10, 10}, 0.5F, ring);
  const NavPath path = grid.FindPath({0.5F, 5, 0}, {5, 5, 0});
  EXPECT_FALSE(path.complete);
  EXPECT_FALSE(path.endsAtDestination);
  ASSERT_FALSE(path.points.empty());
  EXPECT_TRUE(AvoidsAll(path.points, ring));
  const Vector3 end = path.points.back();
  EXPECT_TRUE(grid.IsWalkable(end.xy()));
  // Eight free nodes around the ring lie equally near the goal; the first of them in node order.
  EXPECT_EQ(end, Vector3(4.75F, 2.75F, 0));
}

TEST(WalkGridSearch, StartInsideAnObstacleLeavesByTheNearestWalkableNode) {
  const Rect box{2, 2, 2, 2};
  WalkGrid grid = Open({0, 0, 10, 10}, 0.5F, {box});
  const NavPath path = grid.FindPath({3.1F, 2.8F, 0}, {9, 9, 0});
  ASSERT_GE(path.points.size(), 3U);
  EXPECT_TRUE(path.complete);
  EXPECT_TRUE(path.endsAtDestination);
  EXPECT_EQ(path.points.front(), Vector3(3.1F, 2.8F, 0));
  // Nearest free node centre to (3.1, 2.8): just below the box, at (3.25, 1.75).
  EXPECT_EQ(path.points[1], Vector3(3.25F, 1.75F, 0));
  EXPECT_TRUE(AvoidsAll({path.points.begin() + 1, path.points.end()}, {box}));
}

TEST(WalkGridSearch, GoalInsideAnObstacleEndsNearIt) {
  const Rect box{2, 2, 2, 2};
  WalkGrid grid = Open({0, 0, 10, 10}, 0.5F, {box});
  const NavPath path = grid.FindPath({8, 3, 0}, {3.9F, 3.1F, 0});
  EXPECT_TRUE(path.complete);
  EXPECT_FALSE(path.endsAtDestination);
  EXPECT_EQ(path.points.back(), Vector3(4.25F, 3.25F, 0));
  EXPECT_TRUE(AvoidsAll(path.points, {box}));
}

TEST(WalkGridSearch, StartAndGoalInOneNodeOrTheSamePoint) {
  WalkGrid grid = Open({0, 0, 10, 10}, 1);
  EXPECT_EQ(grid.FindPath({1.2F, 1.2F, 0}, {1.7F, 1.4F, 0}).points,
            (std::vector<Vector3>{{1.2F, 1.2F, 0}, {1.7F, 1.4F, 0}}));
  const NavPath same = grid.FindPath({3, 3, 0}, {3, 3, 0});
  EXPECT_EQ(same.points, std::vector<Vector3>{Vector3(3, 3, 0)});
  EXPECT_TRUE(same.endsAtDestination);
}

TEST(WalkGridSearch, PointsLieInThePlaneZZero) {
  WalkGrid grid = Open({0, 0, 10, 10}, 0.5F, {{4, 0, 1, 8}});
  for (const Vector3& p : grid.FindPath({1, 1, -3}, {9, 1, 2}).points) EXPECT_EQ(p.z, 0);
}

TEST(WalkGridSearch, PointsFarOutsideOrNotANumberDoNotBreakTheSearch) {
  WalkGrid grid = Open({0, 0, 10, 10}, 0.5F, {{4, 0, 1, 8}});
  const NavPath far = grid.FindPath({-1e30F, 1e30F, 0}, {1e30F, -1e30F, 0});
  ASSERT_GE(far.points.size(), 2U);
  EXPECT_TRUE(grid.IsWalkable(far.points[1].xy()));
  EXPECT_TRUE(grid.IsWalkable(far.points.back().xy()));
  const NavPath nan = grid.FindPath({NAN, 1, 0}, {9, 1, 0});
  EXPECT_FALSE(nan.points.empty());
  EXPECT_FALSE(grid.IsWalkable(Vector2{NAN, NAN}));
}

TEST(WalkGridSearch, AnEmptyGridGivesTheStraightLine) {
  WalkGrid grid;
  const NavPath path = grid.FindPath({0, 0, 0}, {3, 4, 0});
  EXPECT_EQ(path.points, (std::vector<Vector3>{{0, 0, 0}, {3, 4, 0}}));
  EXPECT_TRUE(path.endsAtDestination);
}

TEST(WalkGridSearch, RepeatedSearchesGiveTheSamePath) {
  std::vector<Rect> posts;
  for (int i = 1; i < 9; i += 2)
    for (int j = 1; j < 9; j += 2)
      posts.push_back({static_cast<float>(i), static_cast<float>(j), 0.6F, 0.6F});
  WalkGrid grid = Open({0, 0, 10, 10}, 0.25F, posts);
  const NavPath first = grid.FindPath({0.2F, 0.2F, 0}, {9.7F, 9.1F, 0});
  ASSERT_TRUE(first.complete);
  EXPECT_TRUE(AvoidsAll(first.points, posts));
  // Other searches in between reuse the scratch space; the answer must not change.
  (void)grid.FindPath({9, 0.2F, 0}, {0.3F, 9, 0});
  (void)grid.FindPath({5, 5, 0}, {50, 50, 0});
  EXPECT_EQ(grid.FindPath({0.2F, 0.2F, 0}, {9.7F, 9.1F, 0}).points, first.points);
  WalkGrid copy = Open({0, 0, 10, 10}, 0.25F, posts);
  EXPECT_EQ(copy.FindPath({0.2F, 0.2F, 0}, {9.7F, 9.1F, 0}).points, first.points);
}

// A search between the same two places after a rescan answers for the grid as it is now: a wall put up
// is walked around, one taken down is walked through, and a node size changed gives its own path.
TEST(WalkGridSearch, ASearchAfterARescanAnswersForTheNewGrid) {
  const Rect wall{4, 0, 1, 8};
  WalkGrid grid = Open({0, 0, 10, 10}, 0.5F);
  const Vector3 from{1, 1, 0}, to{9, 1, 0};
  const std::vector<Vector3> straight{from, to};
  ASSERT_EQ(grid.FindPath(from, to).points, straight);
  grid.obstacles = {wall};
  grid.Scan(nullptr);
  const NavPath around = grid.FindPath(from, to);
  EXPECT_TRUE(around.complete);
  EXPECT_TRUE(AvoidsAll(around.points, {wall}));
  EXPECT_GT(Length(around.points), 2 * std::sqrt(3.0F * 3 + 7 * 7) + 1);
  grid.obstacles.clear();
  grid.Scan(nullptr);
  EXPECT_EQ(grid.FindPath(from, to).points, straight);

  // The wall with a narrow gap in it: the node size decides whether a walker gets through.
  const std::vector<Rect> posts{{4, 0, 1, 2.6F}, {4, 3, 1, 7}};
  grid.obstacles = posts;
  grid.Scan(nullptr);
  const NavPath coarse = grid.FindPath(from, to);
  grid.nodeSize = 0.1F;
  grid.Scan(nullptr);
  const NavPath fine = grid.FindPath(from, to);
  EXPECT_FALSE(coarse.complete);
  EXPECT_LT(coarse.points.back().x, 4);
  EXPECT_TRUE(fine.complete) << "the fine grid fits through the gap";
  EXPECT_EQ(fine.points.back(), to);
  EXPECT_TRUE(AvoidsAll(fine.points, posts));
}

// Many searches between ever other places (more than a grid keeps) answer as a fresh grid does.
TEST(WalkGridSearch, ManyDifferentSearchesAnswerAsAFreshGridDoes) {
  const std::vector<Rect> posts{{3, 1, 0.5F, 7}, {6, 2, 0.5F, 8}};
  WalkGrid grid = Open({0, 0, 10, 10}, 0.1F, posts);
  auto place = [](int i) {
    return Vector3(0.05F + 0.1F * static_cast<float>(i % 97), 0.05F + 0.1F * (i / 97 % 97), 0);
  };
  for (int i = 0; i < 5000; ++i) {
    const Vector3 from = place(i), to = place(i * 7 + 3);
    const NavPath path = grid.FindPath(from, to);
    if (i % 250 != 0) continue;
    SCOPED_TRACE(i);
    const NavPath fresh = Open({0, 0, 10, 10}, 0.1F, posts).FindPath(from, to);
    EXPECT_EQ(path.points, fresh.points);
    EXPECT_EQ(path.complete, fresh.complete);
  }
}

// The nodes stay those of the last scan until the next one, but their centres follow the node size as
// it is at each search: a search repeated after the size changed (and back) answers as the first search
// on a grid in that state does. Both ends lie in the same nodes at every size here, around a post.
TEST(WalkGridSearch, ASearchRepeatedAfterTheNodeSizeChangedAnswersForTheSizeOfTheTime) {
  const std::vector<Rect> posts{{3, 1, 0.5F, 7}};
  WalkGrid grid = Open({0, 0, 10, 10}, 0.5F, posts);
  const Vector3 from{1.1F, 1.1F, 0}, to{5.3F, 5.3F, 0};
  auto freshAt = [&](float size) {
    WalkGrid fresh = Open({0, 0, 10, 10}, 0.5F, posts);
    fresh.nodeSize = size;
    return fresh.FindPath(from, to);
  };
  const NavPath scanned = grid.FindPath(from, to);
  ASSERT_TRUE(scanned.complete);
  for (const float size : {0.52F, 0.5F, 0.51F}) {
    SCOPED_TRACE(size);
    grid.nodeSize = size;
    const NavPath expected = freshAt(size);
    const NavPath path = grid.FindPath(from, to);
    EXPECT_EQ(path.points, expected.points);
    EXPECT_EQ(path.complete, expected.complete);
    EXPECT_EQ(path.endsAtDestination, expected.endsAtDestination);
    if (size != 0.5F) {
      EXPECT_NE(path.points, scanned.points);
    }
  }
}

// The same searches before and after the grid changed (more obstacles scanned, or a new node size
// without a scan) answer as a grid that only ever knew the new state does: nothing kept from the
// first round (searches, node centres, lines of sight) carries over.
TEST(WalkGridSearch, SearchesRepeatedAfterTheGridChangedAnswerForTheNewGrid) {
  const std::vector<Rect> posts{{2, 1, 0.6F, 5}, {5, 4, 0.6F, 5}, {7.5F, 1, 1, 1}};
  std::vector<Rect> more = posts;
  for (int i = 0; i < 6; ++i)
    more.push_back({1.3F * static_cast<float>(i) + 0.8F, 6.6F - 0.9F * i, 0.3F, 0.3F});
  auto place = [](int i) {
    return Vector3(0.3F + 0.37F * static_cast<float>(i * 7 % 25),
                   0.2F + 0.41F * static_cast<float>(i * 11 % 23), 0);
  };
  struct Change {
    const char* label;
    std::vector<Rect> obstacles;
    float nodeSize;
    bool rescan;
  };
  const Change changes[] = {{"more obstacles", more, 0.25F, true}, {"a new node size", posts, 0.3F, false}};
  for (const Change& change : changes) {
    SCOPED_TRACE(change.label);
    WalkGrid grid = Open({0, 0, 10, 10}, 0.25F, posts);
    for (int i = 0; i < 300; ++i) (void)grid.FindPath(place(i), place(i + 13));
    WalkGrid fresh = Open({0, 0, 10, 10}, 0.25F, change.obstacles);
    grid.obstacles = change.obstacles;
    if (change.rescan) grid.Scan(nullptr);
    grid.nodeSize = fresh.nodeSize = change.nodeSize;
    for (int i = 0; i < 300; ++i) {
      const NavPath path = grid.FindPath(place(i), place(i + 13));
      const NavPath expected = fresh.FindPath(place(i), place(i + 13));
      ASSERT_EQ(path.points, expected.points) << "search " << i;
      ASSERT_EQ(path.complete, expected.complete) << "search " << i;
    }
  }
}

TEST(WalkGridSearch, ASearchIntoAPathThatHoldsAnEarlierAnswerGivesAFreshAnswer) {
  // Each case is searched into the path the case before left, and compared with a search on a grid of its
  // own: the old points and flags must all go, whether the new path is longer, shorter or incomplete.
  const std::vector<Rect> ring{{3, 3, 4, 1}, {3, 6, 4, 1}, {3, 4, 1, 2}, {6, 4, 1, 2}};
  WalkGrid grid = Open({0, 0, 10, 10}, 0.5F, ring);
  WalkGrid empty;
  struct Case {
    bool onEmpty;
    Vector3 from, to;
  };
  const Case cases[] = {
      {false, {0.5F, 0.5F, 0}, {9.5F, 9.5F, 0}},  // long, complete
      {false, {5, 5, 0}, {5.1F, 5.2F, 0}},        // inside the ring, one node
      {false, {0.5F, 5, 0}, {5, 5, 0}},           // into the ring: incomplete
      {false, {3.5F, 3.5F, 0}, {8, 8, 0}},        // from inside an obstacle
      {true, {0, 0, 0}, {3, 4, 0}},               // no grid: the straight line
      {false, {8, 1, 0}, {3.5F, 4.5F, 0}},        // to inside an obstacle
      {false, {2, 2, 0}, {2, 2, 0}},              // where it stands
  };
  NavPath reused;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "from " << c.from.x << "," << c.from.y << " to " << c.to.x << ","
                                    << c.to.y);
    WalkGrid fresh = Open({0, 0, 10, 10}, 0.5F, ring);
    const NavPath expected = c.onEmpty ? WalkGrid{}.FindPath(c.from, c.to) : fresh.FindPath(c.from, c.to);
    (c.onEmpty ? empty : grid).FindPath(c.from, c.to, reused);
    EXPECT_EQ(reused.points, expected.points);
    EXPECT_EQ(reused.complete, expected.complete);
    EXPECT_EQ(reused.endsAtDestination, expected.endsAtDestination);
  }
}

TEST(WalkGridSearch, PathGoesThroughTheCorridorBetweenTwoRooms) {
  WalkGrid grid;
  grid.nodeSize = 0.5F;
  grid.areas = {{0, 0, 4, 4}, {8, 0, 4, 4}, {4, 3, 4, 1}};  // corridor along the top
  grid.Scan(nullptr);
  const NavPath path = grid.FindPath({1, 1, 0}, {11, 1, 0});
  ASSERT_TRUE(path.complete);
  EXPECT_TRUE(AvoidsAll(path.points, {{4, 0, 4, 3}}));
}

// --- scanning the scene -----------------------------------------------------------------------------------

class WalkGridScene : public brew::testing::HeadlessFixture {};

engine::GameObject* Box(engine::Scene& s, const char* name, Vector3 pos, Vector2 size, bool obstacle) {
  engine::GameObject* g = s.CreateGameObject(name);
  g->transform()->SetLocalPosition(pos);
  engine::NavBox* box = obstacle ? static_cast<engine::NavBox*>(g->AddComponent<engine::NavObstacle>())
                                 : static_cast<engine::NavBox*>(g->AddComponent<engine::NavArea>());
  box->size = size;
  return g;
}

TEST_F(WalkGridScene, BoxesFollowTheirObjectsWorldPlacement) {
  LoadScene("s", [](engine::Scene&) {});
  engine::GameObject* parent = scene().CreateGameObject("parent");
  parent->transform()->SetLocalPosition({10, 20, 0});
  parent->transform()->SetLocalScale({2, 2, 1});
  engine::GameObject* child = scene().CreateGameObject("child", parent->transform());
  child->transform()->SetLocalPosition({1, 0, 0});
  auto* box = child->AddComponent<engine::NavObstacle>();
  box->size = {1, 2};
  box->offset = {0.5F, 0};
  struct Case {
    float rotation;
    Rect expected;
  };
  // Centre at parent + 2 * (1.5, 0) = (13, 20), size 2 x 4; turned a quarter: centre (10, 23), 4 x 2.
  const Case cases[] = {{0, {12, 18, 2, 4}}, {90, {8, 22, 4, 2}}};
  for (const Case& c : cases) {
    parent->transform()->SetLocalRotation(c.rotation);
    const Rect r = box->WorldRect();
    const Rect& e = c.expected;
    EXPECT_NEAR(r.x, e.x, 1e-4F) << c.rotation;
    EXPECT_NEAR(r.y, e.y, 1e-4F) << c.rotation;
    EXPECT_NEAR(r.width, e.width, 1e-4F) << c.rotation;
    EXPECT_NEAR(r.height, e.height, 1e-4F) << c.rotation;
  }
}

TEST_F(WalkGridScene, RescanPicksUpNewAndDeactivatedObstacles) {
  LoadScene("s", [](engine::Scene& s) { Box(s, "floor", {5, 5, 0}, {10, 10}, false); });
  WalkGrid& grid = engine::Pathfinding::active();
  grid.nodeSize = 0.5F;
  engine::Pathfinding::Scan();
  EXPECT_EQ(grid.walkableCount(), 400);
  const Vector2 spot{5.1F, 5.1F};
  EXPECT_TRUE(grid.IsWalkable(spot));

  engine::GameObject* crate = Box(scene(), "crate", {5, 5, 0}, {1, 1}, true);
  EXPECT_TRUE(grid.IsWalkable(spot)) << "changes wait for the rescan";
  engine::Pathfinding::Scan();
  EXPECT_FALSE(grid.IsWalkable(spot));
  EXPECT_EQ(grid.walkableCount(), 396);

  crate->SetActive(false);
  engine::Pathfinding::Scan();
  EXPECT_TRUE(grid.IsWalkable(spot));

  crate->SetActive(true);
  crate->GetComponent<engine::NavObstacle>()->SetEnabled(false);
  engine::Pathfinding::Scan();
  EXPECT_TRUE(grid.IsWalkable(spot));

  crate->GetComponent<engine::NavObstacle>()->SetEnabled(true);
  scene().Destroy(crate);
  engine::Pathfinding::Scan();
  EXPECT_TRUE(grid.IsWalkable(spot)) << "an object being destroyed no longer blocks";
}

// A scan in the frame of a destroy sees the scene as it will be: boxes going with their object, a parent,
// or on their own count no more; one moved out from under a parent that goes still counts.
TEST_F(WalkGridScene, AScanMissesBoxesGoingThisFrame) {
  enum class Going { Parent, Object, Component, MovedUnderParent, MovedOut };
  struct Case {
    Going going;
    bool blocksAfter;
    const char* label;
  };
  const std::vector<Case> cases{{Going::Parent, false, "its parent destroyed"},
                                {Going::Object, false, "its object destroyed"},
                                {Going::Component, false, "the obstacle destroyed"},
                                {Going::MovedUnderParent, false, "moved under a parent being destroyed"},
                                {Going::MovedOut, true, "moved out from under a parent being destroyed"}};
  LoadScene("s", [](engine::Scene& s) { Box(s, "floor", {5, 5, 0}, {10, 10}, false); });
  const Vector2 spot{5.1F, 5.1F};
  for (const Case& c : cases) {
    engine::GameObject* shelf = scene().CreateGameObject("shelf");
    engine::GameObject* crate = Box(scene(), "crate", {5, 5, 0}, {1, 1}, true);
    if (c.going != Going::MovedUnderParent) crate->transform()->SetParent(shelf->transform());
    engine::Pathfinding::Scan();
    ASSERT_FALSE(engine::Pathfinding::active().IsWalkable(spot)) << c.label;
    switch (c.going) {
      case Going::Parent:
        scene().Destroy(shelf);
        break;
      case Going::Object:
        scene().Destroy(crate);
        break;
      case Going::Component:
        scene().Destroy(crate->GetComponent<engine::NavObstacle>());
        break;
      case Going::MovedUnderParent:
        scene().Destroy(shelf);
        crate->transform()->SetParent(shelf->transform());
        break;
      case Going::MovedOut:
        scene().Destroy(shelf);
        crate->transform()->SetParent(nullptr);
        break;
    }
    engine::Pathfinding::Scan();
    EXPECT_EQ(engine::Pathfinding::active().IsWalkable(spot), !c.blocksAfter) << c.label;
    const engine::Ref<engine::GameObject> left(crate);
    Frames(1);
    engine::Pathfinding::Scan();
    EXPECT_EQ(engine::Pathfinding::active().IsWalkable(spot), !c.blocksAfter)
        << c.label << ", after the frame";
    scene().Destroy(scene().Find("shelf"));
    scene().Destroy(left.get());
    Frames(1);
  }
}

TEST_F(WalkGridScene, ObstaclesUnderAnInactiveParentDoNotCount) {
  LoadScene("s", [](engine::Scene& s) {
    Box(s, "floor", {5, 5, 0}, {10, 10}, false);
    engine::GameObject* group = s.CreateGameObject("group");
    engine::GameObject* crate = Box(s, "crate", {2, 2, 0}, {1, 1}, true);
    crate->transform()->SetParent(group->transform());
    group->SetActive(false);
  });
  engine::Pathfinding::Scan();
  EXPECT_TRUE(engine::Pathfinding::active().IsWalkable(Vector2{2, 2}));
  engine::SceneManager::active()->rootObjects()[1]->SetActive(true);
  engine::Pathfinding::Scan();
  EXPECT_FALSE(engine::Pathfinding::active().IsWalkable(Vector2{2, 2}));
}

TEST_F(WalkGridScene, CodeAreasAndSceneBoxesCombine) {
  LoadScene("s", [](engine::Scene& s) { Box(s, "pillar", {1, 1, 0}, {0.5F, 0.5F}, true); });
  WalkGrid& grid = engine::Pathfinding::active();
  grid.areas = {{0, 0, 4, 4}};
  grid.Scan();
  EXPECT_FALSE(grid.IsWalkable(Vector2{1, 1}));
  EXPECT_TRUE(grid.IsWalkable(Vector2{3, 3}));
}

TEST_F(WalkGridScene, TheGridIsEmptiedWhenTheSceneIsReplaced) {
  LoadScene("first", [](engine::Scene& s) { Box(s, "floor", {5, 5, 0}, {10, 10}, false); });
  WalkGrid& grid = engine::Pathfinding::active();
  grid.nodeSize = 1;
  grid.obstacles = {{1, 1, 1, 1}};
  grid.Scan();
  ASSERT_FALSE(grid.empty());
  LoadScene("second", [](engine::Scene&) {});
  EXPECT_EQ(&engine::Pathfinding::active(), &grid);
  EXPECT_TRUE(grid.empty());
  EXPECT_TRUE(grid.obstacles.empty());
  EXPECT_EQ(grid.nodeSize, 0.25F);
}

}  // namespace
