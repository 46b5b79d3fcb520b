#include "bench/support/BusyShop.h"

#include <stdexcept>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/nav/PathFollower.h"
#include "engine/nav/Pathfinding.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace brew::bench {
namespace {

engine::GameObject& Need(const engine::Scene& scene, const char* path) {
  engine::GameObject* o = scene.Find(path);
  if (o == nullptr) throw std::runtime_error(std::string("busy shop: no active object at ") + path);
  return *o;
}

// A random walkable node's centre (the grid's origin when it has none).
engine::Vector3 RandomWalkable() {
  const engine::WalkGrid& grid = engine::Pathfinding::active();
  for (int tries = 0; tries < 1000 && !grid.empty(); ++tries) {
    const int x = engine::Random::Range(0, grid.width());
    const int y = engine::Random::Range(0, grid.height());
    if (grid.IsWalkable(x, y)) {
      const engine::Vector2 c = grid.NodeCenter(x, y);
      return {c.x, c.y, 0};
    }
  }
  return {grid.origin().x, grid.origin().y, 0};
}

// Walks to a random walkable node, then to the next, for ever.
class Walker : public engine::PathFollower {
 protected:
  void Start() override {
    Teleport(RandomWalkable(), false);
    Next();
  }
  void OnTargetReached() override { Next(); }

 private:
  void Next() {
    destination = RandomWalkable();
    SearchPath();
  }
};

// Counter to a table and back, for ever; each leg a new tween as a paid coin's flight is.
void Fly(engine::Transform* coin, const std::vector<engine::Vector3>& tables, engine::Vector3 counter,
         bool out) {
  const engine::Vector3 to =
      out ? tables[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(tables.size())))]
          : counter;
  engine::DOMove(coin, to, engine::Random::Range(0.4F, 0.9F))
      .SetEase(engine::Ease::OutQuad)
      .OnComplete([coin, tables, counter, out] { Fly(coin, tables, counter, !out); });
}

}  // namespace

BusyShop::BusyShop(engine::Scene& scene, BusyShopCounts counts) : counts_(counts) {
  Walkers(scene);
  Coins(scene);
  Panels(scene);
}

void BusyShop::Walkers(engine::Scene& scene) {
  engine::Transform* people = Need(scene, "People").transform();
  for (int i = 0; i < counts_.walkers; ++i) {
    engine::GameObject* o = scene.CreateGameObject("walker" + std::to_string(i), people);
    auto* sprite = o->AddComponent<engine::SpriteRenderer>();
    sprite->sprite = "c" + std::to_string(i % 5 + 1);
    sprite->sortingOrder = 20;
    auto* walker = o->AddComponent<Walker>();
    walker->maxSpeed = engine::Random::Range(1.0F, 2.0F);
  }
}

void BusyShop::Coins(engine::Scene& scene) {
  engine::GameObject& shop = Need(scene, "Scene/Shop");
  std::vector<engine::Vector3> tables;
  for (int i = 1; i <= 12; ++i)
    if (const engine::Transform* t = shop.transform()->Find("TableSpot" + std::to_string(i)))
      tables.push_back(t->position());
  if (tables.empty()) throw std::runtime_error("busy shop: no table in Scene/Shop");
  const engine::Vector3 counter =
      Need(scene, "Scene/Shop/Counter/group/cash_register").transform()->position();
  for (int i = 0; i < counts_.coins; ++i) {
    engine::GameObject* o = scene.CreateGameObject("coin" + std::to_string(i), shop.transform());
    auto* sprite = o->AddComponent<engine::SpriteRenderer>();
    sprite->sprite = "coin";
    sprite->sortingOrder = 30;
    sprite->size = {0.4F, 0.4F};
    o->transform()->SetPosition(tables[static_cast<std::size_t>(i) % tables.size()]);
    Fly(o->transform(), tables, counter, i % 2 == 0);
  }
}

void BusyShop::Panels(engine::Scene& scene) {
  engine::Transform* canvas = Need(scene, "Main/Canvas").transform();
  for (int p = 0; p < counts_.hiddenPanels; ++p) {
    engine::RectTransform* panel = engine::CreateUiObject(scene, "BusyPanel" + std::to_string(p), canvas);
    panel->SetAnchors({0.05F, 0.1F}, {0.95F, 0.9F});
    panel->SetSizeDelta({0, 0});
    panel->gameObject()->AddComponent<engine::Image>()->sprite = "panel";
    for (int r = 0; r < counts_.rowsPerPanel; ++r) {
      engine::RectTransform* row = engine::CreateUiObject(scene, "Row" + std::to_string(r), panel);
      row->SetAnchors({0, 1}, {1, 1});
      row->SetSizeDelta({-40, 120});
      row->SetAnchoredPosition({0, -80.0F - 130.0F * static_cast<float>(r)});
      auto* image = row->gameObject()->AddComponent<engine::Image>();
      image->sprite = "button";
      auto* button = row->gameObject()->AddComponent<engine::Button>();
      button->targetGraphic = image;
      engine::RectTransform* icon = engine::CreateUiObject(scene, "Icon", row);
      icon->SetAnchors({0, 0.5F}, {0, 0.5F});
      icon->SetSizeDelta({100, 100});
      icon->SetAnchoredPosition({70, 0});
      icon->gameObject()->AddComponent<engine::Image>()->sprite = "coin";
      engine::RectTransform* label = engine::CreateUiObject(scene, "Text", row);
      label->SetAnchors({0, 0}, {1, 1});
      label->SetSizeDelta({-160, 0});
      label->gameObject()->AddComponent<engine::Text>()->text = "Row " + std::to_string(r);
    }
    panel->gameObject()->SetActive(false);
  }
}

}  // namespace brew::bench
