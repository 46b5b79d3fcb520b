// The components kept by object answer what each object's GetComponent answers, through components
// added and destroyed, objects destroyed and made again (at freed addresses too) and objects asked in
// any order.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "game/simulation/services/PooledComponents.h"
#include "tests/support/ComponentChurn.h"
#include "tests/support/HeadlessFixture.h"

namespace {

using engine::GameObject;

using brew::testing::Mark;

class PooledComponentsTest : public brew::testing::HeadlessFixture {
 protected:
  void SetUp() override {
    HeadlessFixture::SetUp();
    LoadScene("pooled", [](engine::Scene&) {});
  }
};

TEST_F(PooledComponentsTest, EachObjectGivesWhatItsGetComponentFinds) {
  std::mt19937 rng(11);
  auto pick = [&rng](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
  std::vector<engine::Ref<GameObject>> objects;
  for (int i = 0; i < 4; ++i) objects.emplace_back(scene().CreateGameObject("pooled"));
  brew::PooledComponents<Mark> kept;
  for (int step = 0; step < 1500; ++step) {
    engine::Ref<GameObject>& slot = objects[static_cast<std::size_t>(pick(4))];
    if (!slot) slot = scene().CreateGameObject("again");
    GameObject* g = slot.get();
    const int change = pick(7);
    if (change < brew::testing::kComponentChanges) brew::testing::ChurnComponents(scene(), *g, change, pick);
    switch (change) {
      case 4:
        scene().Destroy(g);
        Frames(1);
        continue;
      case 5:
        Frames(1);
        break;
      default:
        break;
    }
    ASSERT_EQ(kept.Of(*g), g->GetComponent<Mark>()) << "step " << step;
  }
}

}  // namespace
