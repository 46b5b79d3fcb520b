// What the scene keeps of its tree (whether each object is active in the hierarchy, whether it is
// going, which objects live) stays what a walk of the tree says, through any run of switches, moves,
// creations and destroys.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "tests/support/Deref.h"
#include "tests/support/HeadlessFixture.h"

namespace {

using brew::testing::Deref;
using engine::GameObject;
using engine::Ref;
using engine::Transform;

// Counts its switch-ons and switch-offs, and checks in each that its object's state is already the
// new one all the way down (the rest of the tree is switched before any callback runs).
class Watch : public engine::Component {
 public:
  int enables = 0;
  int disables = 0;
  bool sawStaleChild = false;

 protected:
  void OnEnable() override {
    ++enables;
    Check(true);
  }
  void OnDisable() override {
    ++disables;
    Check(false);
  }

 private:
  void Check(bool on) {
    for (Transform* c : transform()->children())
      if (c->gameObject()->activeSelf() && c->gameObject()->activeInHierarchy() != on) sawStaleChild = true;
  }
};

bool WalkedActive(const GameObject* g) {
  for (const Transform* t = g->transform(); t != nullptr; t = t->parent())
    if (!t->gameObject()->activeSelf()) return false;
  return true;
}

class HierarchyState : public brew::testing::HeadlessFixture {
 protected:
  void SetUp() override {
    HeadlessFixture::SetUp();
    LoadScene("tree", [](engine::Scene&) {});
  }
};

TEST_F(HierarchyState, TheKeptStateMatchesAWalkOfTheTree) {
  for (const unsigned seed : {1U, 2U, 3U, 4U, 5U}) {
    SCOPED_TRACE(seed);
    std::mt19937 rng(seed);
    auto pick = [&rng](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
    std::vector<Ref<GameObject>> live;
    std::vector<bool> requested;  // Destroy was called on it this frame
    int made = 0;
    auto make = [&](Transform* parent) {
      GameObject* g = scene().CreateGameObject("o" + std::to_string(made++), parent);
      g->AddComponent<Watch>();
      live.emplace_back(g);
      requested.push_back(false);
    };
    for (int i = 0; i < 8; ++i) make(nullptr);
    for (int step = 0; step < 600; ++step) {
      const int n = static_cast<int>(live.size());
      GameObject* a = &Deref(live[static_cast<std::size_t>(pick(n))].get());
      GameObject* b = &Deref(live[static_cast<std::size_t>(pick(n))].get());
      switch (pick(10)) {
        case 0:
        case 1:
        case 2:
          a->SetActive(!a->activeSelf());
          break;
        case 3:
        case 4:
          a->transform()->SetParent(pick(4) == 0 ? nullptr : b->transform(), pick(2) == 0);
          break;
        case 5:
        case 6:
          make(pick(3) == 0 ? nullptr : a->transform());
          break;
        case 7:
          if (n > 4) {
            scene().Destroy(a);
            requested[static_cast<std::size_t>(std::find(live.begin(), live.end(), a) - live.begin())] = true;
          }
          break;
        default:
          Frames(1);
          std::fill(requested.begin(), requested.end(), false);
          break;
      }
      // Forget what the frame destroyed.
      for (std::size_t i = 0; i < live.size();) {
        if (!live[i]) {
          live.erase(live.begin() + static_cast<std::ptrdiff_t>(i));
          requested.erase(requested.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
          ++i;
        }
      }
      if (live.size() < 6) make(nullptr);
      std::size_t roots = 0;
      for (std::size_t i = 0; i < live.size(); ++i) {
        const GameObject* g = &Deref(live[i].get());
        ASSERT_EQ(g->activeInHierarchy(), WalkedActive(g)) << g->name << " at step " << step;
        bool going = false;
        for (const Transform* t = g->transform(); t != nullptr; t = t->parent()) {
          const auto at = std::find(live.begin(), live.end(), t->gameObject());
          going = going || requested[static_cast<std::size_t>(at - live.begin())];
        }
        ASSERT_EQ(g->pendingDestroy(), going) << g->name << " at step " << step;
        // The owner check's flags give the same answer, for the object and for each of its parts.
        ASSERT_EQ(g->Doomed(), going) << g->name << " at step " << step;
        for (const auto& c : g->components()) ASSERT_EQ(c->Doomed(), c->pendingDestroy()) << g->name;
        const Watch& watch = Deref(g->GetComponent<Watch>());
        ASSERT_FALSE(watch.sawStaleChild) << g->name;
        ASSERT_EQ(watch.enables - watch.disables, g->activeInHierarchy() ? 1 : 0) << g->name;
        if (g->transform()->parent() == nullptr) ++roots;
      }
      ASSERT_EQ(scene().objectCount(), live.size()) << "at step " << step;
      ASSERT_EQ(scene().rootObjects().size(), roots) << "at step " << step;
      // The roots in the order they were made, each found by its name while it is on and staying.
      std::vector<GameObject*> rootsMade;
      for (const auto& ref : live)
        if (GameObject* g = &Deref(ref.get()); g->transform()->parent() == nullptr) rootsMade.push_back(g);
      ASSERT_EQ(scene().rootObjects(), rootsMade) << "at step " << step;
      for (GameObject* g : rootsMade)
        ASSERT_EQ(scene().Find(g->name), g->activeSelf() && !g->pendingDestroy() ? g : nullptr)
            << g->name << " at step " << step;
    }
    for (const auto& ref : live)
      if (GameObject* g = ref.get(); g != nullptr && g->transform()->parent() == nullptr) scene().Destroy(g);
    Frames(1);
    EXPECT_EQ(scene().objectCount(), 0U);
  }
}

TEST_F(HierarchyState, FindSeesNoDestroyedObjectAfterManyDestroys) {
  std::vector<GameObject*> kept;
  for (int i = 0; i < 300; ++i) {
    GameObject* g = scene().CreateGameObject("crate" + std::to_string(i));
    if (i % 3 == 0)
      kept.push_back(g);
    else
      scene().Destroy(g);
    if (i % 50 == 49) Frames(1);
  }
  Frames(1);
  EXPECT_EQ(scene().objectCount(), kept.size());
  EXPECT_EQ(scene().rootObjects(), kept);  // in the order they were made
  for (int i = 0; i < 300; ++i)
    EXPECT_EQ(scene().Find("crate" + std::to_string(i)) != nullptr, i % 3 == 0) << i;
  engine::GameObject* late = scene().CreateGameObject("late");
  EXPECT_EQ(scene().rootObjects().back(), late);
}

// Of the roots that share a name, a path is looked for under each in the order they were made, also
// after one of them has been under another parent for a while, and a root answers to the name it has now.
TEST_F(HierarchyState, FindLooksUnderTheRootsInTheOrderTheyWereMade) {
  GameObject* first = scene().CreateGameObject("box");
  GameObject* holder = scene().CreateGameObject("holder");
  GameObject* second = scene().CreateGameObject("box");
  GameObject* firstLid = scene().CreateGameObject("lid", first->transform());
  GameObject* secondLid = scene().CreateGameObject("lid", second->transform());
  GameObject* secondBase = scene().CreateGameObject("base", second->transform());
  EXPECT_EQ(scene().Find("box"), first);
  EXPECT_EQ(scene().Find("/box/lid"), firstLid);
  EXPECT_EQ(scene().Find("box/base"), secondBase);  // the first box has none

  first->transform()->SetParent(holder->transform());
  EXPECT_EQ(scene().Find("box/lid"), secondLid);
  EXPECT_EQ(scene().Find("holder/box/lid"), firstLid);
  EXPECT_EQ(scene().rootObjects(), (std::vector<GameObject*>{holder, second}));

  first->transform()->SetParent(nullptr);  // back among the roots at its place of creation
  EXPECT_EQ(scene().rootObjects(), (std::vector<GameObject*>{first, holder, second}));
  EXPECT_EQ(scene().Find("box/lid"), firstLid);

  firstLid->SetActive(false);  // a path that ends on an inactive object goes on to the next root
  EXPECT_EQ(scene().Find("box/lid"), secondLid);
  firstLid->SetActive(true);

  first->name = "crate";
  EXPECT_EQ(scene().Find("box/lid"), secondLid);
  EXPECT_EQ(scene().Find("crate/lid"), firstLid);

  scene().Destroy(second);
  EXPECT_EQ(scene().Find("box"), nullptr);  // going already
  Frames(1);
  EXPECT_EQ(scene().rootObjects(), (std::vector<GameObject*>{first, holder}));
  scene().Destroy(firstLid);
  Frames(1);
  EXPECT_EQ(scene().Find("crate/lid"), nullptr);
  EXPECT_EQ(scene().Find("crate"), first);
}

// Moves its object to the root as it goes.
class LeavesForTheRoot : public engine::Component {
 protected:
  void OnDestroy() override { transform()->SetParent(nullptr); }
};

// An object that a callback moves to the root while its parent is being destroyed goes with the parent,
// and leaves nothing of it among the roots.
TEST_F(HierarchyState, AnObjectMovedToTheRootAsItsParentGoesLeavesTheRoots) {
  for (const bool unload : {false, true}) {
    SCOPED_TRACE(unload ? "at the scene's unload" : "destroyed");
    GameObject* crate = nullptr;
    GameObject* kept = nullptr;
    LoadScene("roots", [&](engine::Scene& s) {
      crate = s.CreateGameObject("crate");
      s.CreateGameObject("lid", crate->transform())->AddComponent<LeavesForTheRoot>();
      kept = s.CreateGameObject("kept");
    });
    if (unload) {
      scene().Unload();
      EXPECT_TRUE(scene().rootObjects().empty());
      EXPECT_EQ(scene().Find("lid"), nullptr);
      continue;
    }
    scene().Destroy(crate);
    Frames(1);
    EXPECT_EQ(scene().rootObjects(), std::vector<GameObject*>{kept});
    EXPECT_EQ(scene().Find("lid"), nullptr);
    EXPECT_EQ(scene().objectCount(), 1U);
  }
}

class Ordered : public engine::Component {
 public:
  std::vector<std::string>* log = nullptr;
  void Update() override { log->push_back(name()); }
};
class OwnPlacement : public engine::Transform {};

// An object made with a transform of its own kind is what one made plainly and then given that kind
// of transform is: in its parent's children where it was made, active as its parent is, found by its
// path, its transform the only component, and the components made after it stepping in creation order.
TEST_F(HierarchyState, AnObjectMadeWithItsOwnTransformIsAsOneWhoseTransformWasReplaced) {
  for (const bool parentOn : {true, false}) {
    for (const bool building : {false, true}) {
      SCOPED_TRACE(std::string(parentOn ? "active" : "inactive") + (building ? ", while building" : ""));
      std::vector<std::string> log;
      std::vector<GameObject*> made;
      GameObject* parent = nullptr;
      LoadScene("own", [&](engine::Scene& s) {
        parent = s.CreateGameObject("parent");
        parent->SetActive(parentOn);
      });
      GameObject* top = scene().CreateGameObject("top");
      if (building) scene().BeginBuild();
      for (int n = 0; n < 3; ++n) {
        for (Transform* under : {parent->transform(), static_cast<Transform*>(nullptr)}) {
          GameObject* plain = scene().CreateGameObject("plain" + std::to_string(n), under);
          plain->ReplaceTransform<OwnPlacement>();
          auto* own = scene().CreateGameObjectWith<OwnPlacement>("own" + std::to_string(n), under);
          for (GameObject* g : {plain, own->gameObject()}) {
            g->AddComponent<Ordered>()->log = &log;
            top->AddComponent<Ordered>()->log = &log;
            made.push_back(g);
          }
        }
      }
      if (building) scene().EndBuild();
      parent->SetActive(true);
      Frames(2);
      std::vector<std::string> expected;
      for (int frame = 0; frame < 2; ++frame)
        for (GameObject* g : made) expected.insert(expected.end(), {g->name, "top"});
      EXPECT_EQ(log, expected);
      std::vector<Transform*> children;
      for (GameObject* g : made) {
        SCOPED_TRACE(g->name);
        EXPECT_NE(dynamic_cast<OwnPlacement*>(g->transform()), nullptr);
        ASSERT_EQ(g->components().size(), 2U);
        EXPECT_EQ(g->components()[0].get(), g->transform());
        EXPECT_EQ(g->transform()->gameObject(), g);
        EXPECT_TRUE(g->activeInHierarchy());
        if (g->transform()->parent() != nullptr) {
          children.push_back(g->transform());
          EXPECT_EQ(scene().Find("parent/" + g->name), g);
        } else {
          EXPECT_EQ(scene().Find(g->name), g);
        }
      }
      EXPECT_EQ(parent->transform()->children(), children);
    }
  }
}

}  // namespace
