// Component types made by name: the registered type is added to the object, an unknown name adds
// nothing, and a later registration replaces an earlier one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Scene.h"
#include "tests/support/HeadlessFixture.h"

namespace {

struct Lamp : engine::Component {};
struct Shelf : engine::Component {};
// Derived from Shelf, so a search for Shelf finds it as well.
struct TallShelf : Shelf {};

class ComponentRegistryTest : public brew::testing::HeadlessFixture {};

TEST_F(ComponentRegistryTest, AddsTheTypeRegisteredUnderTheName) {
  LoadScene("s", [](engine::Scene& s) { s.CreateGameObject("o"); });
  engine::GameObject* o = scene().Find("o");
  engine::ComponentRegistry types;
  types.Register<Lamp>("Lamp");
  types.Register<Shelf>("Shelf");

  engine::Component* shelf = types.Add(*o, "Shelf");
  ASSERT_NE(shelf, nullptr);
  // Finding the same pointer by type shows that it is a Shelf and that it sits on this object.
  EXPECT_EQ(shelf, o->GetComponent<Shelf>());
  EXPECT_EQ(o->GetComponent<Lamp>(), nullptr) << "only the named type is added";
  EXPECT_EQ(shelf->gameObject(), o);
  EXPECT_EQ(types.Names(), (std::vector<std::string>{"Lamp", "Shelf"}));
}

TEST_F(ComponentRegistryTest, AnUnknownNameAddsNothing) {
  LoadScene("s", [](engine::Scene& s) { s.CreateGameObject("o"); });
  engine::GameObject* o = scene().Find("o");
  engine::ComponentRegistry types;
  types.Register<Lamp>("Lamp");
  // The object already has its transform, so the count is compared with this value and not with
  // zero.
  const std::size_t before = o->components().size();
  // Names match exactly: a different case, a trailing space or an empty name finds nothing.
  for (const char* name : {"lamp", "", "Lamp ", "Sofa"}) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(types.Has(name));
    EXPECT_EQ(types.Add(*o, name), nullptr);
  }
  EXPECT_EQ(o->components().size(), before);
}

TEST_F(ComponentRegistryTest, ALaterRegistrationReplacesTheEarlierOne) {
  LoadScene("s", [](engine::Scene& s) { s.CreateGameObject("o"); });
  engine::GameObject* o = scene().Find("o");
  engine::ComponentRegistry types;
  types.Register<Shelf>("Shelf");
  types.Register<TallShelf>("Shelf");
  // The cast succeeds only if the later type was made. The count of one then shows that the
  // earlier registration did not add a Shelf of its own beside it.
  EXPECT_NE(dynamic_cast<TallShelf*>(types.Add(*o, "Shelf")), nullptr);
  EXPECT_EQ(o->GetComponents<Shelf>().size(), 1U);
}

}  // namespace
