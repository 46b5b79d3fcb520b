#include "bench/support/BusyShop.h"

#include <stdexcept>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/simulation/customers/PeopleManager.h"
#include "game/simulation/hub/GameManager.h"
#include "game/simulation/shop/ShopManager.h"

namespace brew::bench {
namespace {

engine::GameObject& Need(const engine::Scene& scene, const char* path) {
  engine::GameObject* o = scene.Find(path);
  if (o == nullptr) throw std::runtime_error(std::string("busy shop: no active object at ") + path);
  return *o;
}

// Keeps the shop floor full: every free table stocked again, and customers brought in by the pool
// until `customers` are present, so that as many customers walk, browse, queue and pay at every frame.
class KeepShopBusy : public engine::Component {
 public:
  int customers = 20;

 protected:
  void Update() override {
    const GameManager* gm = GameManager::Ins.get();
    ShopManager* shop = gm != nullptr ? gm->shopManager.get() : nullptr;
    PeopleManager* people = gm != nullptr ? gm->peopleManager.get() : nullptr;
    if (shop == nullptr || people == nullptr) return;
    while (shop->HasFreeTable()) shop->AddItemToFreeTable("potion_red_1");
    while (people->numCustomer < customers && people->AttractCustomer()) {
    }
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
  Need(scene, "People").AddComponent<KeepShopBusy>()->customers = counts_.walkers;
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
