/*
 * Drives a path follower through a headless scene frame by frame and checks where it stands, how
 * fast it moves and when it reports its arrival. The fixture builds a floor with one crate, scans
 * it into a grid and adds a walker; a test then sets a destination, starts a search and runs
 * frames or seconds. At 60 frames a second and 2 units a second, a walker covers 1/30 of a unit
 * per frame, and the frame counts below rest on that. Each walk that is neither replaced nor held
 * must end in exactly one arrival, in a later frame than the one that started it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/nav/NavArea.h"
#include "engine/nav/PathFollower.h"
#include "engine/nav/Pathfinding.h"
#include "tests/support/HeadlessFixture.h"

namespace {

using engine::Vector3;

// A follower whose end-of-path hook counts, and may run a step (as a character's arrival does).
class CountingFollower : public engine::PathFollower {
 public:
  int reached = 0;
  std::vector<Vector3> reachedAt;
  std::function<void(CountingFollower&)> onArrive;

 protected:
  // The count goes up before onArrive runs, so a hook that starts the next walk sees this arrival
  // already included.
  void OnTargetReached() override {
    ++reached;
    reachedAt.push_back(transform()->position());
    if (onArrive) onArrive(*this);
  }
};

constexpr float kTol = 1e-3F;

// The floor spans -10 to 10 on both axes. The crate blocks x from -3 to 3 and y from 4.5 to 5.5,
// so a walk up the middle has to go round it.
class PathFollowerTest : public brew::testing::HeadlessFixture {
 protected:
  void SetUp() override {
    HeadlessFixture::SetUp();
    LoadScene("walk", [](engine::Scene& s) {
      auto* floor = s.CreateGameObject("floor")->AddComponent<engine::NavArea>();
      floor->size = {20, 20};  // centred on the origin
      auto* crate = s.CreateGameObject("crate")->AddComponent<engine::NavObstacle>();
      crate->transform()->SetLocalPosition({0, 5, 0});
      crate->size = {6, 1};
    });
    // Set before Scan, which lays the grid out with it. The scan also has to follow LoadScene, as
    // it takes its ground and obstacles from the scene.
    engine::Pathfinding::active().nodeSize = 0.5F;
    engine::Pathfinding::Scan();
    walker = scene().CreateGameObject("walker")->AddComponent<CountingFollower>();
    walker->maxSpeed = 2;
    Frames(1);  // the follower's first-frame step
  }

  // Setting the destination alone starts nothing; SearchPath does, and reads it, so the order
  // matters.
  void WalkTo(Vector3 point) {
    walker->destination = point;
    walker->SearchPath();
  }
  [[nodiscard]] Vector3 Pos() const { return walker->transform()->position(); }

  CountingFollower* walker = nullptr;
};

TEST_F(PathFollowerTest, WalksAtItsSpeedAndArrivesOnce) {
  WalkTo({3, 0, 0});
  EXPECT_TRUE(walker->hasPath());
  EXPECT_FALSE(walker->reachedEndOfPath());
  Frames(30);  // half a second at 2 units a second
  EXPECT_NEAR(Pos().x, 1, kTol);
  EXPECT_NEAR(walker->velocity().x, 2, kTol);
  EXPECT_EQ(walker->reached, 0);
  // 3 units take 1.5 s, or 90 frames; 30 + 61 makes 91, the extra one absorbing rounding.
  Frames(61);  // 1.5 s in all, and a frame to spare
  // Compared exactly: the last step lands on the destination itself and does not stop just near
  // it.
  EXPECT_EQ(Pos(), Vector3(3, 0, 0));
  EXPECT_EQ(walker->reached, 1);
  EXPECT_TRUE(walker->reachedEndOfPath());
  EXPECT_FALSE(walker->hasPath());
  EXPECT_EQ(walker->velocity(), Vector3());
  Frames(60);
  EXPECT_EQ(walker->reached, 1);
}

TEST_F(PathFollowerTest, TheArrivalComesInTheFrameThePathEnds) {
  WalkTo({1, 0, 0});  // 0.5 s: 30 frames
  // After 29 frames the walker is 1/30 of a unit short, so no arrival is due yet.
  Frames(29);
  EXPECT_EQ(walker->reached, 0);
  Frames(2);
  EXPECT_EQ(walker->reached, 1);
}

TEST_F(PathFollowerTest, AWalkToTheCurrentPositionStillEndsWithOneArrival) {
  walker->transform()->SetPosition({2, 2, 0});
  WalkTo({2, 2, 0});
  EXPECT_EQ(walker->reached, 0) << "never from inside SearchPath";
  Frames(1);
  EXPECT_EQ(walker->reached, 1);
  Frames(10);
  EXPECT_EQ(walker->reached, 1);
  // And again: each walk has its own arrival.
  WalkTo({2, 2, 0});
  Frames(3);
  EXPECT_EQ(walker->reached, 2);
}

// Sets the walker going from its own Start or Update, as a manager restoring its customers at start-up
// does; made before the walker, it runs first in every frame.
class Dispatcher : public engine::Component {
 public:
  CountingFollower* walker = nullptr;
  Vector3 to;
  bool inStart = false;
  // -1 means not sent yet; Update tests it so that the walk is started once and not in every
  // frame.
  long long startedIn = -1;

 protected:
  void Start() override {
    if (inStart) Send();
  }
  void Update() override {
    if (!inStart && startedIn < 0) Send();
  }

 private:
  void Send() {
    startedIn = engine::Time::frameCount;
    walker->destination = to;
    walker->SearchPath();
  }
};

TEST_F(PathFollowerTest, AWalkSetGoingInAFrameEndsOnALaterOne) {
  struct Case {
    const char* label;
    bool inStart;
    Vector3 to;  // from (2, 2)
  };
  const std::vector<Case> cases{{"to where it stands, from a start-up", true, {2, 2, 0}},
                                {"to where it stands, from an update", false, {2, 2, 0}},
                                {"shorter than a frame's step, from an update", false, {2.01F, 2, 0}}};
  for (const Case& c : cases) {
    LoadScene("walk-" + std::string(c.label), [](engine::Scene& s) {
      s.CreateGameObject("floor")->AddComponent<engine::NavArea>()->size = {20, 20};
    });
    engine::Pathfinding::Scan();
    auto* dispatcher = scene().CreateGameObject("people")->AddComponent<Dispatcher>();
    auto* follower = scene().CreateGameObject("customer")->AddComponent<CountingFollower>();
    follower->transform()->SetPosition({2, 2, 0});
    follower->maxSpeed = 2;
    dispatcher->walker = follower;
    dispatcher->to = c.to;
    dispatcher->inStart = c.inStart;
    std::vector<long long> endedIn;
    // The callback and the OnTargetReached override are separate ways to hear of an arrival; the
    // frames are taken from one and the count from the other.
    follower->onTargetReached = [&endedIn] { endedIn.push_back(engine::Time::frameCount); };
    // The first frame runs both Start and Update, so either kind of dispatcher has sent the
    // follower by its end.
    Frames(1);
    ASSERT_GE(dispatcher->startedIn, 0) << c.label;
    EXPECT_TRUE(endedIn.empty()) << c.label << ": not in the frame that started it";
    Frames(1);
    // Exactly the next frame: neither the starting one nor any later.
    EXPECT_EQ(endedIn, std::vector<long long>{dispatcher->startedIn + 1}) << c.label;
    Frames(5);
    EXPECT_EQ(endedIn.size(), 1U) << c.label;
    EXPECT_EQ(follower->reached, 1) << c.label;
  }
}

TEST_F(PathFollowerTest, AReplacedWalkNeverReportsItsArrival) {
  WalkTo({6, 0, 0});
  Frames(30);
  WalkTo({0, -3, 0});
  // From about (1, 0) the new walk is some 3.2 units, or 1.6 s. Five seconds would also have been
  // enough for the first walk, so an arrival left over from it would show.
  Seconds(5);
  EXPECT_EQ(walker->reached, 1);
  ASSERT_EQ(walker->reachedAt.size(), 1U);
  EXPECT_NEAR(walker->reachedAt[0].x, 0, kTol);
  EXPECT_NEAR(walker->reachedAt[0].y, -3, kTol);
}

TEST_F(PathFollowerTest, AnArrivalMayStartTheNextWalk) {
  // Like a character that walks on from each arrival (the mole walking to the rest point it stands on).
  const std::vector<Vector3> legs{{1, 0, 0}, {1, 0, 0}, {1, 1, 0}};
  // On the first arrival reached is 1, which picks legs[1], the point it already stands on. The
  // third arrival finds no leg left and ends the chain.
  walker->onArrive = [&](CountingFollower& f) {
    if (f.reached < static_cast<int>(legs.size())) {
      f.destination = legs[static_cast<std::size_t>(f.reached)];
      f.SearchPath();
    }
  };
  int plainCalls = 0;
  walker->onTargetReached = [&] { ++plainCalls; };
  WalkTo(legs[0]);
  Seconds(5);
  EXPECT_EQ(walker->reached, 3);
  EXPECT_EQ(plainCalls, 3);
  EXPECT_NEAR(Pos().x, 1, kTol);
  EXPECT_NEAR(Pos().y, 1, kTol);
}

TEST_F(PathFollowerTest, AFollowerThatStoodForAWhileWalksItsNextWalk) {
  WalkTo({1, 0, 0});
  Seconds(1);
  ASSERT_EQ(walker->reached, 1);
  Seconds(2);  // standing: the frames pass it by
  EXPECT_EQ(walker->velocity(), Vector3());
  WalkTo({-1, 0, 0});
  Frames(1);
  // One frame's step only, 1 - 1/30: the two seconds spent standing must not be made up in a jump.
  EXPECT_NEAR(Pos().x, 1 - 2.0F / 60, kTol);
  EXPECT_LT(walker->velocity().x, 0);
  Seconds(2);
  EXPECT_EQ(walker->reached, 2);
  EXPECT_NEAR(Pos().x, -1, kTol);
}

TEST_F(PathFollowerTest, AFollowerItsUserSwitchedOffStaysOffThroughANewWalk) {
  WalkTo({1, 0, 0});
  Seconds(1);
  ASSERT_EQ(walker->reached, 1);
  walker->SetEnabled(false);
  // Searching while disabled must not enable the follower again, but the walk is kept and runs
  // once it is switched on.
  WalkTo({3, 0, 0});
  Seconds(2);
  EXPECT_FALSE(walker->enabled());
  EXPECT_NEAR(Pos().x, 1, kTol);
  EXPECT_EQ(walker->reached, 1);
  walker->SetEnabled(true);
  Seconds(2);
  EXPECT_NEAR(Pos().x, 3, kTol);
  EXPECT_EQ(walker->reached, 2);
}

TEST_F(PathFollowerTest, CanMoveOffStopsTheWalkUntilItIsOnAgain) {
  WalkTo({4, 0, 0});
  Frames(30);
  walker->canMove = false;
  const Vector3 held = Pos();
  Seconds(3);
  // Exact equality, since a held follower must not drift at all.
  EXPECT_EQ(Pos(), held);
  EXPECT_EQ(walker->velocity(), Vector3());
  EXPECT_EQ(walker->reached, 0);
  walker->canMove = true;
  // The walk resumes from x = 1 without a new search; the 3 units left take 1.5 s.
  Seconds(2);
  EXPECT_EQ(Pos(), Vector3(4, 0, 0));
  EXPECT_EQ(walker->reached, 1);
}

TEST_F(PathFollowerTest, WithCanMoveOffOthersMayMoveTheObject) {
  // A character at a table glides by tween while the follower lets go.
  WalkTo({1, 0, 0});
  Seconds(1);
  ASSERT_EQ(walker->reached, 1);
  walker->canMove = false;
  walker->transform()->SetPosition({1, 2, 0});
  Frames(10);
  EXPECT_EQ(Pos(), Vector3(1, 2, 0));
}

TEST_F(PathFollowerTest, TeleportDropsTheWalkAndSearchesFromTheNewPlace) {
  WalkTo({-8, 0, 0});
  Frames(20);
  // Set before the teleport, which searches at once from the new place: the path is there before
  // any frame has run.
  walker->destination = {0, 8, 0};
  walker->Teleport({0, -8, 0});
  EXPECT_EQ(Pos(), Vector3(0, -8, 0));
  ASSERT_FALSE(walker->path().empty());
  EXPECT_EQ(walker->path().front(), Vector3(0, -8, 0));
  Seconds(12);
  // One arrival in all, so the walk to (-8, 0) was dropped without reporting.
  EXPECT_EQ(walker->reached, 1);
  EXPECT_NEAR(Pos().x, 0, kTol);
  EXPECT_NEAR(Pos().y, 8, kTol);
}

TEST_F(PathFollowerTest, AWalkToGroundItCannotReachIsKnownToEndShortOfIt) {
  // An island east of the floor: no walkable node joins the two.
  auto* island = scene().CreateGameObject("island")->AddComponent<engine::NavArea>();
  // The island covers x from 18 to 22 and the floor ends at 10, which leaves a gap of 8 units.
  island->transform()->SetLocalPosition({20, 0, 0});
  island->size = {4, 4};
  engine::Pathfinding::Scan();
  WalkTo({20, 0, 0});
  // Known straight after the search, before a step is taken. The walk still runs to the nearest
  // ground and reports an arrival, so a caller has to ask pathComplete to tell the two apart.
  EXPECT_FALSE(walker->pathComplete());
  Seconds(6);
  EXPECT_EQ(walker->reached, 1);
  EXPECT_LT(Pos().x, 10.01F);
  EXPECT_FALSE(walker->pathComplete());
  // Beside the crate (not walkable itself) the walk ends near it, which counts as reaching it.
  WalkTo({0, 5, 0});
  EXPECT_TRUE(walker->pathComplete());
  // From off the floor a teleport enters the ground of the destination.
  walker->destination = {20, 1, 0};
  // x = 15 lies in the gap, on neither ground. The way to (20, 1) is about 5.1 units, or 2.6 s.
  walker->Teleport({15, 0, 0});
  EXPECT_TRUE(walker->pathComplete());
  Seconds(4);
  // The walk towards the crate was replaced before any frame ran, so it adds no arrival.
  EXPECT_EQ(walker->reached, 2);
  EXPECT_NEAR(Pos().x, 20, kTol);
  EXPECT_NEAR(Pos().y, 1, kTol);
}

TEST_F(PathFollowerTest, TeleportWithoutClearingGoesOnWithTheSameWalk) {
  WalkTo({4, 0, 0});
  Frames(10);
  // With false the path is kept, and the walker goes on from x = 3 without a new search.
  walker->Teleport({3, 0, 0}, false);
  Frames(31);  // 1 unit left at 2 a second
  EXPECT_EQ(walker->reached, 1);
  EXPECT_EQ(Pos(), Vector3(4, 0, 0));
}

TEST_F(PathFollowerTest, WalkingFollowsTheTimeScale) {
  struct Case {
    float timeScale;
    float expectedX;
  };
  // Seconds runs the same number of frames at any scale, so only the distance changes: 2 units at
  // scale 1, none at 0 and 4 at 2. The goal at 9 is never reached, which keeps arrivals out of it.
  for (const Case c : {Case{1, 2}, Case{0.5F, 1}, Case{0, 0}, Case{2, 4}}) {
    walker->transform()->SetPosition({0, 0, 0});
    WalkTo({9, 0, 0});
    engine::Time::timeScale = c.timeScale;
    Seconds(1);
    EXPECT_NEAR(Pos().x, c.expectedX, kTol) << c.timeScale;
  }
}

TEST_F(PathFollowerTest, WalksAroundObstaclesAndKeepsZAtZero) {
  // Starts at z = -1 on purpose; the first frame already has to bring it to 0.
  walker->transform()->SetPosition({0, 2, -1});
  WalkTo({0, 8, 0});
  // Checked after each frame, as the end position alone would not show a cut through the crate.
  // The limit of 600 frames, 10 s, ends the loop if the walk never arrives.
  for (int i = 0; i < 600 && walker->reached == 0; ++i) {
    Frames(1);
    const Vector3 p = Pos();
    EXPECT_EQ(p.z, 0);
    EXPECT_FALSE(p.x > -3 && p.x < 3 && p.y > 4.5F && p.y < 5.5F)
        << "inside the crate at " << p.x << "," << p.y;
  }
  EXPECT_EQ(walker->reached, 1);
  EXPECT_NEAR(Pos().y, 8, kTol);
}

TEST_F(PathFollowerTest, PathsAreInWorldSpaceUnderAMovedParent) {
  engine::GameObject* group = scene().CreateGameObject("people");
  group->transform()->SetLocalPosition({-5, -5, 0});
  // Parented first, then placed by world position, so the walker stands at (1, 1) whatever the
  // group's offset is.
  walker->transform()->SetParent(group->transform());
  walker->transform()->SetPosition({1, 1, 0});
  WalkTo({3, 1, 0});
  Seconds(2);
  EXPECT_EQ(walker->reached, 1);
  EXPECT_NEAR(Pos().x, 3, kTol);
  EXPECT_NEAR(Pos().y, 1, kTol);
  // World x 3 under a parent at -5 is local x 8; a path taken as local would end elsewhere.
  EXPECT_NEAR(walker->transform()->localPosition().x, 8, kTol);
}

TEST_F(PathFollowerTest, AWalkWithNoGridGoesStraight) {
  // Drops the scanned grid, so the search has neither nodes nor obstacles to go by.
  engine::Pathfinding::active().Reset();
  WalkTo({0, 8, 0});  // straight through where the crate stood
  Seconds(2);
  // 4 units up in 2 s with x still 0 shows a straight line; a route round the crate would have
  // turned aside by then.
  EXPECT_NEAR(Pos().y, 4, kTol);
  EXPECT_NEAR(Pos().x, 0, kTol);
}

}  // namespace
