#include "bench/support/BusyShop.h"

#include <limits>
#include <stdexcept>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/interface/panels/UIManager.h"
#include "game/simulation/customers/Character.h"
#include "game/simulation/customers/CharacterMovement.h"
#include "game/simulation/customers/PeopleManager.h"
#include "game/simulation/hub/GameManager.h"
#include "game/simulation/money/CashierUI.h"
#include "game/simulation/shop/ShopManager.h"
#include "game/state/SaveData.h"
#include "game/state/SaveManager.h"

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
  std::shared_ptr<ShopTally> tally;

 protected:
  void Update() override {
    const GameManager* gm = GameManager::Ins.get();
    ShopManager* shop = gm != nullptr ? gm->shopManager.get() : nullptr;
    PeopleManager* people = gm != nullptr ? gm->peopleManager.get() : nullptr;
    if (shop == nullptr || people == nullptr) return;
    while (shop->HasFreeTable()) shop->AddItemToFreeTable("potion_red_1");
    // AttractCustomer's answer says whether names are left, not whether one came: Count finds the
    // arrivals as the customers it has not seen before.
    for (bool namesLeft = true; namesLeft && people->numCustomer < customers;)
      namesLeft = people->AttractCustomer();
    Count(*people);
  }

 private:
  // Each customer is counted once when it first shows (an arrival) and once when it has paid; the ones
  // that left are forgotten. The pool's own list is read, so that the count costs the measured frame next
  // to nothing: the customers as the last frame saw them, in the list's order (the pool appends and
  // removes, never reorders), each with whether it had paid then, so that one pass finds who came and who
  // paid since.
  void Count(const PeopleManager& people) {
    ++tally->frames;
    long long walking = 0;
    long long paid = 0;
    // Mostly nobody came or went since the last frame: the list is the one seen, entry for entry.
    // The ends are read once into locals: the walk below writes nothing the compiler could take for them.
    const std::vector<engine::Ref<Character>>& list = people.customers;
    const std::size_t count = list.size();
    std::size_t same = 0;
    if (count == seen_.size()) {
      const engine::Ref<Character>* const entries = list.data();
      const Seen* const before = seen_.data();
      for (; same < count; ++same) {
        const Seen& was = before[same];
        if (!(entries[same] == was.who)) break;
        const Character* c = was.who;
        const engine::PathFollower* walk = c->movement.get();
        walking += static_cast<long long>(walk != nullptr && walk->hasPath());
        paid += static_cast<long long>(c->Paid() && !was.paid);
      }
    }
    if (same == count && same == seen_.size()) {
      if (paid > 0)
        for (std::size_t i = 0; i < same; ++i)
          if (const Character* c = list[i].get()) seen_[i].paid = c->Paid();
      tally->walkingFrames += walking;
      tally->payments += paid;
      return;
    }
    // Someone came or went: one pass from the start finds who is new, who paid and who is gone.
    walking = 0;
    paid = 0;
    next_.clear();
    std::size_t from = 0;
    for (const engine::Ref<Character>& ref : list) {
      const Character* c = ref.get();
      if (c == nullptr) continue;
      const engine::PathFollower* walk = c->movement.get();
      if (walk != nullptr && walk->hasPath()) ++walking;
      const bool hasPaid = c->Paid();
      std::size_t at = from;
      while (at < seen_.size() && seen_[at].who != c) ++at;
      if (at < seen_.size()) {
        if (hasPaid && !seen_[at].paid) ++paid;
        from = at + 1;
      } else {
        ++tally->arrivals;
      }
      next_.push_back({c, hasPaid});
    }
    seen_.swap(next_);
    tally->walkingFrames += walking;
    tally->payments += paid;
  }
  struct Seen {
    const Character* who;  // followed only once a live entry of the list matched it
    bool paid;
  };
  std::vector<Seen> seen_;
  std::vector<Seen> next_;
};

// Keeps `coins` table coins on the counter and on their way into the register, as a stream of sales
// does, and pays the register out to the wallet whenever no transfer flies, so that wallet coins are in
// the air too. The register never fills.
class KeepCoinsFlying : public engine::Component {
 public:
  int coins = 40;

 protected:
  void Update() override {
    const GameManager* gm = GameManager::Ins.get();
    ShopManager* shop = gm != nullptr ? gm->shopManager.get() : nullptr;
    const UIManager* ui = gm != nullptr ? gm->uiManager.get() : nullptr;
    CashierUI* cashier = ui != nullptr ? ui->cashierUI.get() : nullptr;
    if (shop == nullptr || cashier == nullptr) return;
    cashier->maxCoin = std::numeric_limits<int>::max();
    while (static_cast<int>(shop->coins.size()) + 2 <= coins)
      shop->CreateCoinsAt({engine::Random::Range(-2.3F, -0.1F), 1.4F}, 30);
    const SaveData* record = RecordOf(SaveManager::Ins);
    if (cashier->numCoin == 0 && record != nullptr && record->cashMoney > 0)
      cashier->TransferMoney(record->cashMoney);
  }
};

}  // namespace

BusyShop::BusyShop(engine::Scene& scene, BusyShopCounts counts) : counts_(counts) {
  Walkers(scene);
  Coins(scene);
  Panels(scene);
}

void BusyShop::Walkers(engine::Scene& scene) {
  auto* keep = Need(scene, "People").AddComponent<KeepShopBusy>();
  keep->customers = counts_.walkers;
  keep->tally = tally_;
}

void BusyShop::Coins(engine::Scene& scene) {
  Need(scene, "Scene/Shop").AddComponent<KeepCoinsFlying>()->coins = counts_.coins;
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
