// Listeners and settable callbacks run only while the object they belong to lives.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/OwnedCallback.h"
#include "engine/core/Scene.h"
#include "tests/support/HeadlessFixture.h"

namespace {

using engine::GameObject;

// An empty component, so that the cases have an owner that can be destroyed apart from the object
// it sits on.
class Part : public engine::Component {};

class OwnedCallbacks : public brew::testing::HeadlessFixture {
 protected:
  void SetUp() override {
    HeadlessFixture::SetUp();
    // An empty scene is enough: each test creates its own objects in it.
    LoadScene("owners", [](engine::Scene&) {});
  }
};

// The throw must come before anything is stored. After it the event still counts no listener and
// the callback is not ready, so a refused owner leaves no half-made entry.
TEST_F(OwnedCallbacks, ANullOwnerIsRefused) {
  engine::Event<int> event;
  EXPECT_THROW(event.AddListener(nullptr, [](int) {}), std::invalid_argument);
  EXPECT_EQ(event.listenerCount(), 0U);
  engine::OwnedCallback<> callback;
  EXPECT_THROW(callback.Set(nullptr, [] {}), std::invalid_argument);
  EXPECT_FALSE(callback.Ready());
}

// How the owner of a listener goes, before the event runs in the same frame.
TEST_F(OwnedCallbacks, AListenerOfAGoingOwnerNeverRuns) {
  struct Case {
    const char* label;
    bool componentOwns;
    void (*go)(engine::Scene&, GameObject* parent, GameObject* object, Part* part);
  };
  const std::vector<Case> cases{
      {"object destroyed", false, [](engine::Scene& s, GameObject*, GameObject* o, Part*) { s.Destroy(o); }},
      {"parent destroyed", false, [](engine::Scene& s, GameObject* p, GameObject*, Part*) { s.Destroy(p); }},
      {"component destroyed", true,
       [](engine::Scene& s, GameObject*, GameObject*, Part* c) { s.Destroy(c); }},
      {"component's object destroyed", true,
       [](engine::Scene& s, GameObject*, GameObject* o, Part*) { s.Destroy(o); }},
      {"callbacks forgotten", false,
       [](engine::Scene&, GameObject*, GameObject* o, Part*) { o->ForgetCallbacks(); }},
  };
  for (const Case& c : cases) {
    GameObject* parent = scene().CreateGameObject("parent");
    GameObject* object = scene().CreateGameObject("object", parent->transform());
    auto* part = object->AddComponent<Part>();
    GameObject* bystander = scene().CreateGameObject("bystander");
    // Reads null once the parent is gone. In the "parent destroyed" case the clean-up below
    // therefore passes null to Destroy instead of a dangling pointer.
    const engine::Ref<GameObject> parentLeft(parent);
    engine::Event<int> event;
    std::vector<std::string> heard;
    // The cast gives both arms of the conditional one type, since Part* and GameObject* do not
    // convert to each other.
    event.AddListener(c.componentOwns ? static_cast<engine::Object*>(part) : object,
                      [&](int n) { heard.push_back("owned " + std::to_string(n)); });
    event.AddListener(bystander, [&](int n) { heard.push_back("bystander " + std::to_string(n)); });
    event.Invoke(1);
    c.go(scene(), parent, object, part);
    event.Invoke(2);  // the destroy has not taken effect yet
    Frames(1);
    event.Invoke(3);
    // The owned listener hears only the first call. It is silent for the second, made before the
    // frame that completes the destroy, while the bystander hears all three.
    EXPECT_EQ(heard, (std::vector<std::string>{"owned 1", "bystander 1", "bystander 2", "bystander 3"}))
        << c.label;
    EXPECT_EQ(event.listenerCount(), 1U) << c.label << ": an ended listener is dropped";
    scene().Destroy(parentLeft.get());  // what the case left of the tree
    scene().Destroy(bystander);
    Frames(1);
  }
}

// Ownership is checked at each call: the call returns true when the callback ran, and false when
// nothing is set or the owner is going.
TEST_F(OwnedCallbacks, ASetCallbackRunsOnlyWhileItsOwnerLives) {
  GameObject* hub = scene().CreateGameObject("hub");
  engine::OwnedCallback<int> loaded;
  std::vector<int> runs;
  EXPECT_FALSE(loaded(0)) << "nothing set";
  loaded.Set(hub, [&](int n) { runs.push_back(n); });
  EXPECT_TRUE(loaded.Ready());
  EXPECT_TRUE(loaded(1));
  // The callback may replace itself while it runs; the running one finishes.
  loaded.Set(hub, [&](int n) {
    loaded.Set(hub, [&](int m) { runs.push_back(100 + m); });
    // This push comes after the replacement, so it still uses the captures of a callback that is
    // no longer the one set.
    runs.push_back(n);
  });
  EXPECT_TRUE(loaded(2));
  EXPECT_TRUE(loaded(3));
  scene().Destroy(hub);
  // Already false before the frame has run: the destroy request alone silences the callback.
  EXPECT_FALSE(loaded.Ready());
  EXPECT_FALSE(loaded(4));
  Frames(1);
  EXPECT_FALSE(loaded(5));
  // 1 comes from the first callback, 2 from the one that replaces itself, and 103 is 100 + 3 from
  // the replacement. The calls with 0, 4 and 5 add nothing.
  EXPECT_EQ(runs, (std::vector<int>{1, 2, 103}));
  loaded.Reset();
  EXPECT_FALSE(loaded.Ready());
}

}  // namespace
