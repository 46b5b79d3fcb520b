// The core's small services: random ranges, the main-thread queue, the log capture, weak handles and
// transform placement.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>
#include <vector>

#include "engine/core/FrameService.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/OwnerLink.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "tests/support/HeadlessFixture.h"

namespace {

// The integer overload leaves its upper bound out, while the float one may return it. That is why
// the checks below use a strict comparison for one and an inclusive one for the other.
TEST(RandomRanges, IntegersExcludeTheTopAndFloatsReachBothEnds) {
  engine::Random::InitState(7);
  std::vector<int> seen(3, 0);
  for (int i = 0; i < 3000; ++i) {
    const int v = engine::Random::Range(1, 4);
    ASSERT_GE(v, 1);
    ASSERT_LT(v, 4);
    // Shifts 1..3 to the indexes 0..2. The two asserts above end the test before a stray value
    // could index outside the vector.
    ++seen[static_cast<std::size_t>(v - 1)];
  }
  // 3000 draws over three values make about 1000 each, so 800 leaves room for chance. The fixed
  // seed keeps the counts the same from run to run.
  for (int n : seen) EXPECT_GT(n, 800) << "uniform over 1, 2 and 3";
  EXPECT_EQ(engine::Random::Range(5, 5), 5) << "an empty range gives its lower end";
  for (int i = 0; i < 1000; ++i) {
    const float f = engine::Random::Range(0.5F, 1.5F);
    ASSERT_GE(f, 0.5F);
    ASSERT_LE(f, 1.5F);
  }
  EXPECT_EQ(engine::Random::Range(2.0F, 2.0F), 2.0F);
}

TEST(RandomRanges, TheSameSeedGivesTheSameRun) {
  // Five draws in a row, so the comparison covers how the generator advances and not just its
  // first value.
  auto draw = [] {
    std::vector<float> v;
    for (int i = 0; i < 5; ++i) v.push_back(engine::Random::Range(0.0F, 10.0F));
    return v;
  };
  engine::Random::InitState(42);
  const auto first = draw();
  engine::Random::InitState(42);
  EXPECT_EQ(draw(), first);
}

class CoreServices : public brew::testing::HeadlessFixture {};

TEST_F(CoreServices, WorkPostedFromAnotherThreadRunsOnTheNextFrame) {
  LoadScene("s", [](engine::Scene&) {});
  int ran = 0;
  std::thread worker([&] { engine::MainThread::Post([&] { ++ran; }); });
  // Joining first means the work is certainly queued before the frame runs, and that reading the
  // counter does not race with the worker.
  worker.join();
  EXPECT_EQ(ran, 0) << "nothing runs off the frame loop";
  Frames(1);
  EXPECT_EQ(ran, 1);
  Frames(1);
  // Still one after a second frame: posted work is taken off the queue when it runs.
  EXPECT_EQ(ran, 1);
}

// A frame service ticks once a frame however often it is added, stops once removed and ticks again
// once added back; the others keep their order.
TEST_F(CoreServices, AFrameServiceTicksOnceAFrameWhileListed) {
  // Writes its letter to a log shared by both services, so one vector shows how often each ticked
  // and in which order.
  struct Counting : engine::FrameService {
    std::vector<char>* log = nullptr;
    char name = 0;
    void Tick() override { log->push_back(name); }
    void OwnerDestroyed(const engine::Object* /*owner*/) override {}
    void Clear() override {}
  };
  std::vector<char> log;
  Counting a;
  Counting b;
  a.log = b.log = &log;
  a.name = 'a';
  b.name = 'b';
  LoadScene("s", [](engine::Scene&) {});
  engine::SceneManager::AddService(&a);
  engine::SceneManager::AddService(&b);
  // Adding a listed service again neither doubles its tick nor moves it: the frame still logs a,
  // then b.
  engine::SceneManager::AddService(&a);
  Frames(1);
  EXPECT_EQ(log, (std::vector<char>{'a', 'b'}));
  log.clear();
  engine::SceneManager::RemoveService(&a);
  Frames(1);
  EXPECT_EQ(log, (std::vector<char>{'b'}));
  log.clear();
  // After its removal the service joins at the end, so the order becomes b, a. The second add
  // again counts for nothing.
  engine::SceneManager::AddService(&a);
  engine::SceneManager::AddService(&a);
  Frames(1);
  EXPECT_EQ(log, (std::vector<char>{'b', 'a'}));
  // Both services are locals whose addresses the manager was given, so they are taken off the list
  // before they go out of scope.
  engine::SceneManager::RemoveService(&a);
  engine::SceneManager::RemoveService(&b);
}

// A frame service hears of every destroyed object and component that a callback was bound to, destroyed
// on its own, with its object or with an object above, once each.
TEST_F(CoreServices, AFrameServiceHearsOfEveryDestroyedOwnerOfACallback) {
  // Keeps the owners it is told of without removing duplicates, so a second notice for the same
  // owner would show in the count.
  struct Listening : engine::FrameService {
    std::vector<const engine::Object*> heard;
    void Tick() override {}
    void OwnerDestroyed(const engine::Object* owner) override { heard.push_back(owner); }
    void Clear() override {}
  };
  struct Part : engine::Component {};
  Listening service;
  LoadScene("s", [](engine::Scene&) {});
  engine::SceneManager::AddService(&service);
  engine::Scene& s = scene();
  engine::GameObject* top = s.CreateGameObject("top");
  engine::GameObject* child = s.CreateGameObject("child", top->transform());
  engine::GameObject* plain = s.CreateGameObject("plain", top->transform());
  engine::GameObject* alone = s.CreateGameObject("alone");
  auto* childPart = child->AddComponent<Part>();
  auto* alonePart = alone->AddComponent<Part>();
  plain->AddComponent<Part>();
  // One owner for each way to go: top is destroyed itself, childPart goes with an object above its
  // own, and alonePart is destroyed while its object stays.
  const std::vector<const engine::Object*> owners{top, childPart, alonePart};
  std::vector<engine::OwnerLink> links;
  // A link is what binds a callback to its owner here. The plain object and its part get none, and
  // the test asks nothing about them.
  for (const engine::Object* o : owners) links.emplace_back(o, "test");
  s.Destroy(alonePart);
  s.Destroy(top);
  Frames(1);
  // The owners are gone by now, so their pointers are only compared as addresses and not followed.
  for (const engine::Object* o : owners)
    EXPECT_EQ(std::count(service.heard.begin(), service.heard.end(), o), 1) << "an owner told once";
  engine::SceneManager::RemoveService(&service);
}

// Work announced as pending holds the fixed clock: its result lands on the next frame however long
// the worker takes, and work past its deadline holds it no longer.
TEST_F(CoreServices, TheFixedClockWaitsForAnnouncedWorkUpToItsDeadline) {
  LoadScene("s", [](engine::Scene&) {});
  int ran = 0;
  // Thirty seconds is far beyond the 50 ms the worker takes, so the frame is released by the end
  // of the work and not by the deadline.
  const auto ticket =
      engine::MainThread::BeginPending(std::chrono::steady_clock::now() + std::chrono::seconds(30));
  std::thread worker([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    // The result is posted before the pending work is ended. In the other order the waiting frame
    // could go on before the result was in the queue, and the counter would still be 0.
    engine::MainThread::Post([&] { ++ran; });
    engine::MainThread::EndPending(ticket);
  });
  Frames(1);
  worker.join();
  EXPECT_EQ(ran, 1);
  EXPECT_EQ(engine::MainThread::PendingCount(), 0U);

  const auto late =
      engine::MainThread::BeginPending(std::chrono::steady_clock::now() + std::chrono::milliseconds(20));
  Frames(2);  // returns once the deadline is past, although the work never ended
  // The passed deadline only stops the waiting. The ticket stays counted until EndPending is
  // called for it.
  EXPECT_EQ(engine::MainThread::PendingCount(), 1U);
  engine::MainThread::EndPending(late);
  engine::MainThread::EndPending(late);  // a second end is ignored
  EXPECT_EQ(engine::MainThread::PendingCount(), 0U);
}

TEST_F(CoreServices, LogCaptureCollectsLinesAndRestoresTheSink) {
  std::vector<std::string> outer;
  const auto previous =
      engine::Log::SetSink([&](engine::LogLevel, std::string_view m) { outer.emplace_back(m); });
  {
    // The inner scope ends the capture before the next line is logged, which is what hands the log
    // back to the outer sink.
    engine::LogCapture capture;
    engine::Log::Info("Game Saved !!");
    EXPECT_EQ(capture.IndexOf("Game Saved !!"), 0);
    EXPECT_TRUE(capture.Contains("Saved"));
  }
  engine::Log::Info("after");
  // Only the line logged after the scope is here: while the capture lived, its line did not reach
  // the outer sink.
  EXPECT_EQ(outer, std::vector<std::string>{"after"});
  // The sink writes to a local vector by reference, so the former one must be back before the test
  // returns.
  engine::Log::SetSink(previous);
}

TEST_F(CoreServices, RefsReadNullOnceTheirTargetIsGone) {
  LoadScene("s", [](engine::Scene& s) { s.CreateGameObject("a"); });
  engine::GameObject* a = scene().Find("a");
  engine::Ref<engine::GameObject> obj(a);
  // The transform is not destroyed by name but goes with its object, and a handle to it has to
  // notice that too.
  engine::Ref<engine::Transform> t(a->transform());
  scene().Destroy(a);
  Frames(1);
  EXPECT_FALSE(obj);
  EXPECT_FALSE(t);
  EXPECT_EQ(obj.get(), nullptr);
}

// Fill returns what the field holds afterwards. It writes to the field only when that reads null,
// whether it was never set or its target was destroyed.
TEST_F(CoreServices, FillTakesTheRegisteredInstanceOnlyWhileTheFieldIsEmptyOrGone) {
  LoadScene("s", [](engine::Scene& s) {
    s.CreateGameObject("own");
    s.CreateGameObject("registered");
    s.CreateGameObject("later");
  });
  engine::GameObject* own = scene().Find("own");
  engine::GameObject* later = scene().Find("later");
  engine::Ref<engine::GameObject> registered(scene().Find("registered"));

  engine::Ref<engine::GameObject> empty;
  EXPECT_EQ(Fill(empty, registered), registered.get()) << "an empty field takes the registered one";
  EXPECT_EQ(empty.get(), registered.get());

  engine::Ref<engine::GameObject> field(own);
  EXPECT_EQ(Fill(field, registered), own) << "a filled field keeps its own";
  EXPECT_EQ(field.get(), own);

  engine::Ref<engine::GameObject> none;
  // With nothing registered the result is null and the field stays empty, so a later call can
  // still fill it.
  EXPECT_EQ(Fill(none, engine::Ref<engine::GameObject>()), nullptr) << "nothing registered yet";
  EXPECT_FALSE(none);

  scene().Destroy(own);
  Frames(1);
  EXPECT_EQ(Fill(field, engine::Ref<engine::GameObject>(later)), later)
      << "a field whose target is gone refills";
}

// The child's (1, 0) is scaled by 2 to (2, 0), turned by 90 degrees to (0, 2) and moved by (10,
// 0), which gives the world position (10, 2).
TEST_F(CoreServices, WorldPlacementFollowsTheParents) {
  LoadScene("s", [](engine::Scene& s) {
    auto* p = s.CreateGameObject("p");
    p->transform()->SetLocalPosition({10, 0, 0});
    p->transform()->SetLocalScale({2, 2, 1});
    p->transform()->SetLocalRotation(90);
    s.CreateGameObject("c", p->transform())->transform()->SetLocalPosition({1, 0, 0});
  });
  engine::Transform* c = scene().Find("p/c")->transform();
  const engine::Vector3 w = c->position();
  EXPECT_NEAR(w.x, 10, 1e-5);
  EXPECT_NEAR(w.y, 2, 1e-5);
  // The way back runs in reverse order: (12, 0) less the parent's (10, 0) is (2, 0), turned back
  // by 90 degrees (0, -2), and divided by the scale of 2 (0, -1).
  c->SetPosition({12, 0, 0});
  EXPECT_NEAR(c->localPosition().x, 0, 1e-5);
  EXPECT_NEAR(c->localPosition().y, -1, 1e-5);
  // Moving to the root keeps the world placement.
  c->SetParent(nullptr);
  EXPECT_NEAR(c->position().x, 12, 1e-5);
  // The child's own scale was 1 under a parent scaled by 2, so at the root it must carry the 2
  // itself to keep its size.
  EXPECT_NEAR(c->localScale().x, 2, 1e-5);
  EXPECT_EQ(scene().Find("c"), c->gameObject());
}

}  // namespace
