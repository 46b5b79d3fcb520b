#include "bench/support/BusyShop.h"

#include <cstdint>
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
  // removes, never reorders), each with its walk and whether it had paid then, so that one pass finds who
  // came and who paid since.
  void Count(const PeopleManager& people) {
    ++tally->frames;
    long long walking = 0;
    long long paid = 0;
    const std::vector<engine::Ref<Character>>& list = people.customers;
    const std::size_t count = list.size();
    // Mostly nothing was made or destroyed since the last frame, and as many are listed: then the list is
    // the one seen, entry for entry (the pool appends only a customer it has just made, and a removal
    // alone shortens the list), and every customer and walk seen is still there, so that the pointers kept
    // are followed without a look at their handles.
    const std::uint64_t stamp = scene().structureStamp();
    if (listSeen_ && count == seen_.size()) {
      if (stamp == stamp_) {
        for (const Seen& was : seen_) {
          walking += static_cast<long long>(was.walk != nullptr && was.walk->hasPath());
          paid += static_cast<long long>(was.who->Paid() && !was.paid);
        }
        if (paid > 0)
          for (Seen& was : seen_) was.paid = was.who->Paid();
        tally->walkingFrames += walking;
        tally->payments += paid;
        return;
      }
      // Else the list may still be the one seen: each entry is matched by address, then read through it.
      const engine::Ref<Character>* const entries = list.data();
      Seen* const before = seen_.data();
      std::size_t same = 0;
      for (; same < count; ++same) {
        Seen& was = before[same];
        if (!(entries[same] == was.who)) break;
        const Character* c = was.who;
        was.walk = c->movement.get();
        walking += static_cast<long long>(was.walk != nullptr && was.walk->hasPath());
        paid += static_cast<long long>(c->Paid() && !was.paid);
      }
      if (same == count) {
        if (paid > 0)
          for (Seen& was : seen_) was.paid = was.who->Paid();
        stamp_ = stamp;
        tally->walkingFrames += walking;
        tally->payments += paid;
        return;
      }
      walking = 0;
      paid = 0;
    }
    // Something came or went somewhere: one pass from the start finds who is new, who paid and who is gone.
    stamp_ = stamp;
    listSeen_ = true;
    next_.clear();
    std::size_t from = 0;
    for (const engine::Ref<Character>& ref : list) {
      const Character* c = ref.get();
      if (c == nullptr) {
        listSeen_ = false;  // seen_ is not the list entry for entry
        continue;
      }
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
      next_.push_back({c, walk, hasPaid});
    }
    seen_.swap(next_);
    tally->walkingFrames += walking;
    tally->payments += paid;
  }
  struct Seen {
    const Character* who;              // compared; followed only while the scene's structure stays
    const engine::PathFollower* walk;  // the same, as is this
    bool paid;
  };
  std::vector<Seen> seen_;
  std::vector<Seen> next_;
  std::uint64_t stamp_ = 0;  // the scene's structure stamp when seen_ was made
  bool listSeen_ = false;    // seen_ holds every entry of the list as it was then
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
