#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Template.h"
#include "tests/support/HeadlessFixture.h"

namespace {

using engine::Component;
using engine::GameObject;
using engine::Scene;

std::vector<std::string> calls;

class Probe : public Component {
 public:
  explicit Probe(std::string label) : label_(std::move(label)) {}
  void Awake() override { calls.push_back(label_ + ".Awake"); }
  void OnEnable() override { calls.push_back(label_ + ".OnEnable"); }
  void Start() override { calls.push_back(label_ + ".Start"); }
  void Update() override { calls.push_back(label_ + ".Update"); }
  void OnDisable() override { calls.push_back(label_ + ".OnDisable"); }
  void OnDestroy() override { calls.push_back(label_ + ".OnDestroy"); }
  void OnApplicationPause(bool p) override { calls.push_back(label_ + (p ? ".Pause" : ".Resume")); }

 private:
  std::string label_;
};

// Hides its own object in its creation step, as a component may do at scene load.
class HidesSelf : public Component {
 public:
  void Awake() override { gameObject()->SetActive(false); }
};

class Lifecycle : public brew::testing::HeadlessFixture {
 protected:
  void SetUp() override {
    HeadlessFixture::SetUp();
    calls.clear();
  }
};

TEST_F(Lifecycle, SceneObjectsWakeInCreationOrderAfterTheBuild) {
  LoadScene("s", [](Scene& s) {
    s.CreateGameObject("hub")->AddComponent<Probe>("hub");
    calls.push_back("built");
    s.CreateGameObject("cat")->AddComponent<Probe>("cat");
  });
  const std::vector<std::string> expected{"built", "hub.Awake", "cat.Awake", "hub.OnEnable", "cat.OnEnable"};
  EXPECT_EQ(calls, expected);
}

TEST_F(Lifecycle, StartRunsBeforeTheFirstUpdateAndOnlyOnce) {
  LoadScene("s", [](Scene& s) { s.CreateGameObject("a")->AddComponent<Probe>("a"); });
  calls.clear();
  Frames(2);
  const std::vector<std::string> expected{"a.Start", "a.Update", "a.Update"};
  EXPECT_EQ(calls, expected);
}

// Steps of its own in any mix: the frame loop stops visiting a component only for the steps it
// leaves to the engine, and keeps each order.
class LateOnly : public Component {
 public:
  explicit LateOnly(std::string label) : label_(std::move(label)) {}
  void LateUpdate() override { calls.push_back(label_ + ".LateUpdate"); }

 private:
  std::string label_;
};

class Adds : public Component {
 public:
  void Update() override {
    calls.push_back("adds.Update");
    if (!added_) gameObject()->AddComponent<Probe>("added");
    added_ = true;
  }

 private:
  bool added_ = false;
};

TEST_F(Lifecycle, EveryStepAComponentHasRunsEachFrameWhateverElseItLeavesOut) {
  Component* probe = nullptr;
  LoadScene("s", [&](Scene& s) {
    s.CreateGameObject("quiet")->AddComponent<HidesSelf>()->gameObject()->SetActive(true);
    s.CreateGameObject("late")->AddComponent<LateOnly>("late");
    probe = s.CreateGameObject("a")->AddComponent<Probe>("a");
    s.CreateGameObject("adds")->AddComponent<Adds>();
  });
  calls.clear();
  Frames(3);
  // The component made in an Update wakes at once and starts at the head of the next frame.
  const std::vector<std::string> expected{
      "a.Start",         "a.Update",    "adds.Update", "added.Awake",  "added.OnEnable",
      "late.LateUpdate", "added.Start", "a.Update",    "adds.Update",  "added.Update",
      "late.LateUpdate", "a.Update",    "adds.Update", "added.Update", "late.LateUpdate"};
  EXPECT_EQ(calls, expected);
  // Switched off and on again, a component with steps of its own gets them again.
  calls.clear();
  probe->SetEnabled(false);
  Frames(2);
  probe->SetEnabled(true);
  Frames(1);
  const auto updates = std::count(calls.begin(), calls.end(), std::string("a.Update"));
  EXPECT_EQ(updates, 1);
  EXPECT_EQ(std::count(calls.begin(), calls.end(), std::string("late.LateUpdate")), 3);
}

// Runs `act` in its Update once armed, then disarms.
class Switcher : public Component {
 public:
  std::function<void()> act;
  void Update() override {
    calls.push_back("switcher.Update");
    if (act) std::exchange(act, nullptr)();
  }
};

// A component switched off is left out of the frame's walk until it is switched on again; switched
// on during the walk, it steps in that very frame when the walk has not yet passed its place (and
// its late step follows in the same frame), as if it had been walked all along.
TEST_F(Lifecycle, ASwitchedOffComponentStepsAgainOnceSwitchedOnInTheFrameItsPlaceComes) {
  struct Case {
    const char* what;
    bool before;  // the switched component was made before the one switching it
    // Switches it off (while the frames pass) and on again.
    std::function<void(Component*probe, Component*late)> off, on;
    std::vector<std::string> frame;  // the calls of the frame it is switched on in
  };
  auto disable = [](Component* probe, Component* late) {
    probe->SetEnabled(false);
    late->SetEnabled(false);
  };
  auto enable = [](Component* probe, Component* late) {
    probe->SetEnabled(true);
    late->SetEnabled(true);
  };
  auto hide = [](Component* probe, Component*) { probe->gameObject()->SetActive(false); };
  auto show = [](Component* probe, Component*) { probe->gameObject()->SetActive(true); };
  auto showAndHide = [](Component* probe, Component*) {
    probe->gameObject()->SetActive(true);
    probe->gameObject()->SetActive(false);
  };
  const std::vector<std::string> stepped{"switcher.Update", "it.Update", "it.LateUpdate"};
  const std::vector<std::string> passed{"switcher.Update", "it.LateUpdate"};
  const Case cases[] = {
      {"enabled, made after", false, disable, enable, stepped},
      {"enabled, made before", true, disable, enable, passed},
      {"its object shown, made after", false, hide, show, stepped},
      {"its object shown, made before", true, hide, show, passed},
      {"shown and hidden again", false, hide, showAndHide, {"switcher.Update"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Switcher* switcher = nullptr;
    Component* probe = nullptr;
    Component* late = nullptr;
    LoadScene("s", [&](Scene& s) {
      auto made = [&] {
        GameObject* it = s.CreateGameObject("it");
        probe = it->AddComponent<Probe>("it");
        late = it->AddComponent<LateOnly>("it");
      };
      if (c.before) made();
      switcher = s.CreateGameObject("switcher")->AddComponent<Switcher>();
      if (!c.before) made();
    });
    Frames(1);
    c.off(probe, late);
    Frames(2);  // walked once switched off, then left out
    calls.clear();
    switcher->act = [&] { c.on(probe, late); };
    Frames(1);
    std::erase_if(calls, [](const std::string& call) { return call.find(".On") != std::string::npos; });
    EXPECT_EQ(calls, c.frame);
    calls.clear();
    Frames(1);
    const bool on = c.frame.size() > 1;
    EXPECT_EQ(
        calls,
        on ? (c.before ? std::vector<std::string>{"it.Update", "switcher.Update", "it.LateUpdate"} : stepped)
           : std::vector<std::string>{"switcher.Update"});
  }
}

// Leaves the frame loop from its own Update once told to, as a component with nothing to do does.
class Rests : public Probe {
 public:
  using Probe::Probe;
  bool rest = false;
  void Update() override {
    Probe::Update();
    if (std::exchange(rest, false)) PauseSteps();
  }
  void Resume() { ResumeSteps(); }
};

// A paused component is passed over without being switched off; resumed during the walk, it steps in
// that very frame when the walk has not yet passed its place, else from the next frame.
TEST_F(Lifecycle, APausedComponentStepsAgainOnceResumedInTheFrameItsPlaceComes) {
  struct Case {
    const char* what;
    bool before;                     // the paused component was made before the one resuming it
    std::vector<std::string> frame;  // the calls of the frame it is resumed in
    std::vector<std::string> next;   // and of the frame after
  };
  const Case cases[] = {
      {"made after", false, {"switcher.Update", "it.Update"}, {"switcher.Update", "it.Update"}},
      {"made before", true, {"switcher.Update"}, {"it.Update", "switcher.Update"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Switcher* switcher = nullptr;
    Rests* it = nullptr;
    LoadScene("s", [&](Scene& s) {
      auto made = [&] { it = s.CreateGameObject("it")->AddComponent<Rests>("it"); };
      if (c.before) made();
      switcher = s.CreateGameObject("switcher")->AddComponent<Switcher>();
      if (!c.before) made();
    });
    Frames(1);
    it->rest = true;
    Frames(1);
    calls.clear();
    Frames(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"switcher.Update", "switcher.Update"}));
    EXPECT_TRUE(it->enabled());
    calls.clear();
    switcher->act = [&] { it->Resume(); };
    Frames(1);
    EXPECT_EQ(calls, c.frame);
    calls.clear();
    Frames(1);
    EXPECT_EQ(calls, c.next);
  }
}

// Those woken during the walk that it has still to reach step in their places among the rest: between
// the ones made before and after them, in creation order, however many wake at once.
TEST_F(Lifecycle, ComponentsWokenAheadOfTheWalkStepInTheirPlacesAmongTheRest) {
  Switcher* switcher = nullptr;
  std::vector<Component*> woken;
  LoadScene("s", [&](Scene& s) {
    switcher = s.CreateGameObject("switcher")->AddComponent<Switcher>();
    for (const char* label : {"first", "second"}) {
      woken.push_back(s.CreateGameObject(label)->AddComponent<Probe>(label));
      s.CreateGameObject("after")->AddComponent<Probe>(std::string("after ") + label);
    }
  });
  Frames(1);
  for (Component* c : woken) c->SetEnabled(false);
  Frames(2);
  calls.clear();
  switcher->act = [&] {
    for (auto it = woken.rbegin(); it != woken.rend(); ++it) (*it)->SetEnabled(true);
  };
  Frames(2);
  std::erase_if(calls, [](const std::string& call) { return call.find(".On") != std::string::npos; });
  const std::vector<std::string> frame{"switcher.Update", "first.Update", "after first.Update",
                                       "second.Update", "after second.Update"};
  std::vector<std::string> expected = frame;
  expected.insert(expected.end(), frame.begin(), frame.end());
  EXPECT_EQ(calls, expected);
}

// A destroyed subtree is torn down in one fixed order: every object before the objects under it, and of
// its children the last one's subtree first; every OnDisable and OnDestroy of an object comes before its
// children's.
TEST_F(Lifecycle, ADestroyedSubtreeIsTornDownParentsFirstAndTheLastChildFirst) {
  GameObject* top = nullptr;
  LoadScene("s", [&](Scene& s) {
    top = s.CreateGameObject("top");
    top->AddComponent<Probe>("top");
    GameObject* a = s.CreateGameObject("a", top->transform());
    a->AddComponent<Probe>("a");
    s.CreateGameObject("a1", a->transform())->AddComponent<Probe>("a1");
    s.CreateGameObject("a2", a->transform())->AddComponent<Probe>("a2");
    s.CreateGameObject("b", top->transform())->AddComponent<Probe>("b");
  });
  Frames(1);
  calls.clear();
  scene().Destroy(top);
  Frames(1);
  std::vector<std::string> expected;
  for (const char* label : {"top", "b", "a", "a2", "a1"})
    for (const char* step : {".OnDisable", ".OnDestroy"}) expected.push_back(std::string(label) + step);
  std::erase_if(calls, [](const std::string& call) { return call.find(".Update") != std::string::npos; });
  EXPECT_EQ(calls, expected);
}

// Shows another object when switched on.
class Shows : public Probe {
 public:
  using Probe::Probe;
  GameObject* other = nullptr;
  void OnEnable() override {
    Probe::OnEnable();
    if (other != nullptr) other->SetActive(true);
  }
};

// A switch made from a callback of another switch runs through whole, and the outer one then goes on
// with the rest of its objects.
TEST_F(Lifecycle, ASwitchFromACallbackOfAnotherRunsWholeAndTheOtherGoesOn) {
  GameObject* a = nullptr;
  GameObject* b = nullptr;
  LoadScene("s", [&](Scene& s) {
    a = s.CreateGameObject("a");
    a->AddComponent<Probe>("a");
    auto* shows = s.CreateGameObject("a1", a->transform())->AddComponent<Shows>("a1");
    s.CreateGameObject("a2", a->transform())->AddComponent<Probe>("a2");
    b = s.CreateGameObject("b");
    b->AddComponent<Probe>("b");
    s.CreateGameObject("b1", b->transform())->AddComponent<Probe>("b1");
    shows->other = b;
    a->SetActive(false);
    b->SetActive(false);
  });
  calls.clear();
  a->SetActive(true);
  std::erase_if(calls, [](const std::string& call) { return call.find(".Awake") != std::string::npos; });
  const std::vector<std::string> expected{"a.OnEnable", "a1.OnEnable", "b.OnEnable", "b1.OnEnable",
                                          "a2.OnEnable"};
  EXPECT_EQ(calls, expected);
  EXPECT_TRUE(b->activeInHierarchy());
}

TEST_F(Lifecycle, InactiveObjectWakesOnlyWhenShown) {
  GameObject* hidden = nullptr;
  LoadScene("s", [&](Scene& s) {
    hidden = s.CreateGameObject("h");
    hidden->SetActive(false);
    hidden->AddComponent<Probe>("h");
  });
  Frames(1);
  EXPECT_TRUE(calls.empty());
  hidden->SetActive(true);
  hidden->SetActive(false);
  const std::vector<std::string> expected{"h.Awake", "h.OnEnable", "h.OnDisable"};
  EXPECT_EQ(calls, expected);
}

TEST_F(Lifecycle, DestroyIsDeferredToTheEndOfTheFrame) {
  GameObject* a = nullptr;
  LoadScene("s", [&](Scene& s) {
    a = s.CreateGameObject("a");
    a->AddComponent<Probe>("a");
    s.CreateGameObject("child", a->transform())->AddComponent<Probe>("child");
  });
  Frames(1);
  engine::Ref<GameObject> handle(a);
  scene().Destroy(a);
  EXPECT_TRUE(handle);  // still there until the frame ends
  EXPECT_EQ(scene().Find("a"), nullptr) << "a pending destroy is not found";
  calls.clear();
  engine::SceneManager::EndFrame();
  EXPECT_FALSE(handle);
  const std::vector<std::string> expected{"a.OnDisable", "a.OnDestroy", "child.OnDisable", "child.OnDestroy"};
  EXPECT_EQ(calls, expected);
}

// A transform of its own kind, put in place by a component's Start after the first one has started.
class Placement : public engine::Transform {};
class ReplacesTransformInStart : public Probe {
 public:
  using Probe::Probe;
  void Start() override {
    Probe::Start();
    gameObject()->ReplaceTransform<Placement>();
  }
};

// Replaces another object's transform in its first Update.
class ReplacesOthersTransform : public Probe {
 public:
  using Probe::Probe;
  GameObject* other = nullptr;
  void Update() override {
    Probe::Update();
    if (other != nullptr) other->ReplaceTransform<Placement>();
    other = nullptr;
  }
};

// Whatever is freed between frames (a component, its object, its parent, a transform replaced after it
// started) leaves the frame loop with it: the others step on in their order, and nothing freed is
// reached (the sanitizer build sees any read of it).
TEST_F(Lifecycle, WhatIsFreedLeavesTheFrameLoopAndTheRestStepsOnInOrder) {
  struct Case {
    const char* what;
    std::function<void(GameObject* parent, GameObject* object)> free;
  };
  const Case cases[] = {
      {"its components destroyed",
       [&](GameObject*, GameObject* object) {
         for (const auto& component : object->components()) scene().Destroy(component.get());
       }},
      {"its object destroyed", [&](GameObject*, GameObject* object) { scene().Destroy(object); }},
      {"its parent destroyed", [&](GameObject* parent, GameObject*) { scene().Destroy(parent); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameObject* parent = nullptr;
    GameObject* object = nullptr;
    LoadScene("s", [&](Scene& s) {
      s.CreateGameObject("first")->AddComponent<Probe>("first");
      parent = s.CreateGameObject("parent");
      object = s.CreateGameObject("object", parent->transform());
      object->AddComponent<Probe>("gone");
      object->AddComponent<LateOnly>("gone");
      s.CreateGameObject("last")->AddComponent<Probe>("last");
    });
    Frames(1);
    c.free(parent, object);
    Frames(1);
    calls.clear();
    Frames(2);
    EXPECT_EQ(calls,
              (std::vector<std::string>{"first.Update", "last.Update", "first.Update", "last.Update"}));
  }
  // A transform made at the same time as the component that replaces it in its Start is listed and freed
  // in one frame; the object made after it steps on.
  LoadScene("s", [&](Scene& s) { s.CreateGameObject("first")->AddComponent<Probe>("first"); });
  Frames(1);
  GameObject* replaced = scene().CreateGameObject("replaced");
  replaced->AddComponent<ReplacesTransformInStart>("replaced");
  scene().CreateGameObject("last")->AddComponent<Probe>("last");
  calls.clear();
  Frames(2);
  EXPECT_EQ(calls,
            (std::vector<std::string>{"replaced.Start", "last.Start", "first.Update", "replaced.Update",
                                      "last.Update", "first.Update", "replaced.Update", "last.Update"}));
  EXPECT_NE(dynamic_cast<Placement*>(replaced->transform()), nullptr);
  // One replaced by an Update while the frame loop has still to reach it: every other component
  // steps once, in its order.
  LoadScene("s", [&](Scene& s) { s.CreateGameObject("first")->AddComponent<Probe>("first"); });
  auto* replacer = scene().CreateGameObject("replacer")->AddComponent<ReplacesOthersTransform>("replacer");
  Frames(1);
  replacer->other = scene().CreateGameObject("other");
  scene().CreateGameObject("last")->AddComponent<Probe>("last");
  calls.clear();
  Frames(2);
  EXPECT_EQ(calls, (std::vector<std::string>{"last.Start", "first.Update", "replacer.Update", "last.Update",
                                             "first.Update", "replacer.Update", "last.Update"}));
}

TEST_F(Lifecycle, FindWalksActiveObjectsOnly) {
  LoadScene("s", [](Scene& s) {
    auto* people = s.CreateGameObject("People");
    s.CreateGameObject("witch", people->transform());
    s.CreateGameObject("mole", people->transform())->SetActive(false);
    s.CreateGameObject("Scene")->tag = "Spot";
  });
  EXPECT_NE(scene().Find("People/witch"), nullptr);
  EXPECT_EQ(scene().Find("People/mole"), nullptr);
  EXPECT_EQ(scene().Find("People/nobody"), nullptr);
  EXPECT_NE(scene().Find("People")->transform()->Find("mole"), nullptr)
      << "transform search includes inactive";
  EXPECT_NE(scene().FindWithTag("Spot"), nullptr);
  scene().Find("People")->SetActive(false);
  EXPECT_EQ(scene().Find("People/witch"), nullptr);
}

TEST_F(Lifecycle, AComponentHidingItsObjectInAwakeIsFoundByThoseBeforeIt) {
  GameObject* found = nullptr;
  class Finder : public Component {
   public:
    explicit Finder(GameObject** out) : out_(out) {}
    void Awake() override { *out_ = scene().Find("Shop/Cat"); }

   private:
    GameObject** out_;
  };
  LoadScene("s", [&](Scene& s) {
    s.CreateGameObject("hub")->AddComponent<Finder>(&found);
    auto* shop = s.CreateGameObject("Shop");
    s.CreateGameObject("Cat", shop->transform())->AddComponent<HidesSelf>();
  });
  ASSERT_NE(found, nullptr);
  EXPECT_FALSE(found->activeSelf());
}

TEST_F(Lifecycle, InstantiateKeepsTheTemplatesLocalPlacement) {
  engine::Resources::Register("coin", [](Scene& s) {
    auto* g = s.CreateGameObject("coin");
    g->transform()->SetLocalPosition({1, 2, 0});
    g->AddComponent<Probe>("coin");
    return g;
  });
  LoadScene("s", [](Scene& s) { s.CreateGameObject("parent")->transform()->SetLocalPosition({10, 10, 0}); });
  GameObject* parent = scene().Find("parent");
  GameObject* coin = scene().Instantiate("coin", parent->transform());
  EXPECT_EQ(coin->transform()->localPosition(), (engine::Vector3{1, 2, 0}));
  EXPECT_EQ(coin->transform()->position(), (engine::Vector3{11, 12, 0}));
  EXPECT_EQ(calls, (std::vector<std::string>{"coin.Awake", "coin.OnEnable"}));
  EXPECT_THROW(scene().Instantiate("nothing"), std::out_of_range);
}

TEST_F(Lifecycle, GetComponentsInChildrenHonoursIncludeInactive) {
  LoadScene("s", [](Scene& s) {
    auto* root = s.CreateGameObject("root");
    s.CreateGameObject("a", root->transform())->AddComponent<Probe>("a");
    auto* b = s.CreateGameObject("b", root->transform());
    b->AddComponent<Probe>("b");
    b->SetActive(false);
  });
  GameObject* root = scene().Find("root");
  EXPECT_EQ(root->GetComponentsInChildren<Probe>().size(), 1U);
  EXPECT_EQ(root->GetComponentsInChildren<Probe>(true).size(), 2U);
}

TEST_F(Lifecycle, SceneReplacementHappensAtTheEndOfTheFrame) {
  engine::SceneManager::RegisterScene("next",
                                      [](Scene& s) { s.CreateGameObject("n")->AddComponent<Probe>("n"); });
  LoadScene("first", [](Scene& s) { s.CreateGameObject("f")->AddComponent<Probe>("f"); });
  Frames(1);
  calls.clear();
  engine::SceneManager::LoadScene("next");
  EXPECT_EQ(scene().name(), "first");
  engine::SceneManager::EndFrame();
  EXPECT_EQ(scene().name(), "next");
  const std::vector<std::string> expected{"f.OnDisable", "f.OnDestroy", "n.Awake", "n.OnEnable"};
  EXPECT_EQ(calls, expected);
}

TEST_F(Lifecycle, ApplicationPauseReachesActiveComponents) {
  LoadScene("s", [](Scene& s) {
    s.CreateGameObject("a")->AddComponent<Probe>("a");
    auto* off = s.CreateGameObject("b");
    off->AddComponent<Probe>("b");
    off->SetActive(false);
  });
  calls.clear();
  engine::SceneManager::SendApplicationPause(true);
  engine::SceneManager::SendApplicationPause(false);
  EXPECT_EQ(calls, (std::vector<std::string>{"a.Pause", "a.Resume"}));
}

TEST_F(Lifecycle, EndOfFrameCallsSkipAGoneOwner) {
  LoadScene("s", [](Scene& s) { s.CreateGameObject("a"); });
  GameObject* a = scene().Find("a");
  int ran = 0;
  engine::SceneManager::AtEndOfFrame(a, [&] { ++ran; });
  engine::SceneManager::AtEndOfFrame(nullptr, [&] { ++ran; });
  Frames(1);
  EXPECT_EQ(ran, 2);
  engine::SceneManager::AtEndOfFrame(a, [&] { ++ran; });
  scene().Destroy(a);
  engine::SceneManager::EndFrame();  // the call runs before the destroy takes effect
  EXPECT_EQ(ran, 3);
}

}  // namespace

namespace {

class LoadsInUpdate : public engine::Component {
 public:
  void Update() override { engine::SceneManager::LoadSceneNow("other"); }
};

class SceneLoadInsideAFrame : public brew::testing::HeadlessFixture {};

TEST_F(SceneLoadInsideAFrame, WaitsForTheEndOfTheFrame) {
  engine::SceneManager::RegisterScene("other", [](engine::Scene& s) { s.CreateGameObject("o"); });
  LoadScene("first", [](engine::Scene& s) {
    s.CreateGameObject("a")->AddComponent<LoadsInUpdate>();
    s.CreateGameObject("b")->AddComponent<LoadsInUpdate>();
  });
  Frames(1);  // both components still run their Update on the scene that asked
  EXPECT_EQ(scene().name(), "other");
  EXPECT_NE(scene().Find("o"), nullptr);
}

// Shows another object when torn down.
class ShowsOnDestroy : public Probe {
 public:
  using Probe::Probe;
  GameObject* other = nullptr;
  void OnDestroy() override {
    Probe::OnDestroy();
    if (other != nullptr) other->SetActive(true);
  }
};

// An unload tears the roots down one after the other, each subtree parents first; an object that a
// teardown switches on again (it had left the frame loop while hidden) wakes, and goes with its root.
TEST_F(Lifecycle, AnUnloadTearsEveryRootDownInTurnAndWhatATeardownWakesGoesWithItsRoot) {
  GameObject* hidden = nullptr;
  LoadScene("s", [&](Scene& s) {
    auto* first = s.CreateGameObject("first")->AddComponent<ShowsOnDestroy>("first");
    s.CreateGameObject("second")->AddComponent<Probe>("second");
    GameObject* third = s.CreateGameObject("third");
    third->AddComponent<Probe>("third");
    hidden = s.CreateGameObject("hidden", third->transform());
    hidden->AddComponent<Probe>("hidden");
    first->other = hidden;
  });
  Frames(1);
  hidden->SetActive(false);
  Frames(1);  // the hidden one's walk finds it switched off
  calls.clear();
  scene().Unload();
  const std::vector<std::string> expected{"first.OnDisable",  "first.OnDestroy",  "hidden.OnEnable",
                                          "second.OnDisable", "second.OnDestroy", "third.OnDisable",
                                          "third.OnDestroy",  "hidden.OnDisable", "hidden.OnDestroy"};
  EXPECT_EQ(calls, expected);
  EXPECT_EQ(scene().objectCount(), 0U);
}

// Makes a child from a template in its creation step: a build inside the end of another.
class BuildsInAwake : public Probe {
 public:
  using Probe::Probe;
  void Awake() override {
    Probe::Awake();
    scene().Instantiate("inner", transform());
  }
};

// Every build wakes its own components, one started from a creation step of another included, and a
// build after them still wakes all of its own.
TEST_F(Lifecycle, EveryBuildWakesItsComponentsAlsoOneStartedFromAnotherBuildsCreationStep) {
  engine::Resources::Register("inner", [](Scene& s) {
    GameObject* o = s.CreateGameObject("inner");
    o->AddComponent<Probe>("inner");
    s.CreateGameObject("innerChild", o->transform())->AddComponent<Probe>("innerChild");
    return o;
  });
  engine::Resources::Register("outer", [](Scene& s) {
    GameObject* o = s.CreateGameObject("outer");
    o->AddComponent<BuildsInAwake>("outer");
    s.CreateGameObject("sibling")->AddComponent<Probe>("sibling");
    return o;
  });
  LoadScene("s", [](Scene&) {});
  calls.clear();
  for (int round = 0; round < 3; ++round) scene().Instantiate("outer");
  std::vector<std::string> once{"outer.Awake",    "inner.Awake",         "innerChild.Awake",
                                "inner.OnEnable", "innerChild.OnEnable", "sibling.Awake",
                                "outer.OnEnable", "sibling.OnEnable"};
  std::vector<std::string> expected;
  for (int round = 0; round < 3; ++round) expected.insert(expected.end(), once.begin(), once.end());
  EXPECT_EQ(calls, expected);
  EXPECT_EQ(scene().FindGameObjectsWithTag("Untagged").size(), 12U);
  engine::Resources::Remove("inner");
  engine::Resources::Remove("outer");
}

}  // namespace
