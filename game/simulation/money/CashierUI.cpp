/*
 * Moves cash through the register on two balances: cashMoney is what the panel shows, cashMoneyTmp
 * is what counts after a restart. Coins from the counter raise both through AddCoin. A transfer
 * settles the committed side at once in TransferMoney, while the shown cash falls coin by coin as
 * each landing calls AddCoin with a minus value and then ReturnCoin. numCoin stays above zero
 * until the last landing and blocks a second transfer meanwhile. Init fetches the product manager
 * and the pool that transfers rely on, so it has to run first.
 */
#include "game/simulation/money/CashierUI.h"

#include <algorithm>
#include <limits>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/pool/ObjectPool.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/interface/catalog/CatalogBox.h"
#include "game/interface/panels/UIManager.h"
#include "game/interface/tutorial/Tutorial.h"
#include "game/simulation/hub/GameManager.h"
#include "game/simulation/money/Balance.h"
#include "game/simulation/money/Coin.h"
#include "game/simulation/money/MoneyUI.h"
#include "game/simulation/money/NumberFormat.h"
#include "game/simulation/money/ProductManager.h"
#include "game/simulation/money/ScreenPlacement.h"
#include "game/simulation/services/SoundManager.h"
#include "game/simulation/shop/ShopManager.h"
#include "game/state/SaveData.h"
#include "game/state/SaveManager.h"

namespace brew {

namespace {

// The value of a full wallet coin, and the most full coins of one transfer.
constexpr int kCoinValue = 50;
constexpr int kMaxFullCoins = 20;

void PlaySound(const char* name, float volume) {
  if (SoundManager* sound = SoundManager::Ins.get()) sound->PlaySFX(name, volume);
}

}  // namespace

SaveData* CashierUI::Data() {
  Fill(save, SaveManager::Ins);
  return RecordOf(save);
}

void CashierUI::Init() {
  Fill(gm, GameManager::Ins);
  Fill(save, SaveManager::Ins);
  if (const GameManager* hub = gm.get()) product = hub->productManager;
  if (const ProductManager* maker = product.get()) coinPool = maker->coinPool;
  if (SaveData* d = Data()) {
    // A transfer that was in flight at the last save does not show again. An older record without
    // the committed cash (-1) takes the shown cash as committed.
    if (d->cashMoneyTmp != -1)
      d->cashMoney = d->cashMoneyTmp;
    else
      d->cashMoneyTmp = d->cashMoney;
  }
  // The cap has to be known before the check: maxCoin starts at 0, and even an empty register
  // would count as full against it.
  SetMaxCoin();
  CheckIsFull(0);
  ShowCash();
}

void CashierUI::SetMaxCoin() {
  const SaveData* d = Data();
  if (d == nullptr || levelCoinMax.empty()) return;
  int level = d->cashMaxLV;
  const int top = static_cast<int>(levelCoinMax.size()) - 1;
  // With five caps, level 7 uses index 4 and level -1 uses index 0. Only the lookup is corrected;
  // the level in the record stays as it is.
  if (level < 0 || level > top) {
    const int used = std::clamp(level, 0, top);
    engine::Log::Warning("register level " + std::to_string(level) + " has no cap; level " +
                         std::to_string(used) + " is used");
    level = used;
  }
  maxCoin = levelCoinMax[static_cast<std::size_t>(level)];
}

bool CashierUI::CheckIsFull(int money) {
  const SaveData* d = Data();
  const long long cash = d != nullptr ? d->cashMoney : 0;
  // Reaching the cap already counts as full: with 80 in a register of 100, a coin of 19 fits and a
  // coin of 20 does not. The sum is 64-bit, so it cannot overflow.
  const bool full = money + cash >= maxCoin;
  engine::GameObject* sign = alertSign.get();
  // Tested before SetActive, so that the sound plays when the sign appears and not at each check
  // while it is up.
  if (full && sign != nullptr && !sign->activeSelf()) PlaySound("cash_register", 1);
  if (sign != nullptr) sign->SetActive(full);
  return full;
}

void CashierUI::AddCoin(int price) {
  SaveData* d = Data();
  if (d == nullptr) return;
  if (price > 0) {
    d->cashMoney = AddToBalance(d->cashMoney, price);
    d->cashMoneyTmp = AddToBalance(d->cashMoneyTmp, price);
  } else if (price < 0) {
    // A doubled transfer lands more than the register held, so cashOut_ limits what is taken. With
    // 60 in the register, 120 flies as 50, 50 and 20, and the landings take 50, 10 and 0. A
    // counter coin that lands in between is not touched. cashMoneyTmp is left alone here because
    // TransferMoney clears it for the whole transfer.
    const int taken = static_cast<int>(std::min<long long>(-static_cast<long long>(price), cashOut_));
    cashOut_ -= taken;
    d->cashMoney = AddToBalance(d->cashMoney, -static_cast<long long>(taken));
  }
  if (d->cashMoney <= 0) d->cashMoney = 0;
  ShowCash();
}

void CashierUI::Toggle() {
  if (shown())
    Hide();
  else
    Show();
}

void CashierUI::Show() {
  Fill(gm, GameManager::Ins);
  const GameManager* hub = gm.get();
  if (Tutorial* tut = TutorialOf(hub)) {
    // Before tutorial step 19 a tap does not open the panel. The first opening at step 19 moves
    // the tutorial on to 20.
    if (tut->nStep < 19) return;
    if (tut->nStep == 19) {
      tut->nStep = 20;
      tut->HideFinger();
    }
  }
  mul = CanvasMultiplyScale();
  Place();
  ShowCash();
  gameObject()->SetActive(true);
  ShowReward();
}

void CashierUI::Hide() { gameObject()->SetActive(false); }

void CashierUI::LateUpdate() {
  // The factor follows the screen fitting, which a resized window changes while the panel is open.
  mul = CanvasMultiplyScale();
  Place();
}

void CashierUI::Place() {
  const engine::Transform* target = cashier.get();
  const engine::Camera* camera = engine::Camera::main();
  auto* rect = dynamic_cast<engine::RectTransform*>(transform());
  if (target == nullptr || camera == nullptr || rect == nullptr) return;
  const engine::Vector3 p = target->position();
  rect->SetAnchoredPosition(CanvasPointOver({p.x, p.y + 1}, mul));
}

void CashierUI::ShowCash() {
  const SaveData* d = Data();
  if (engine::Text* t = txt.get(); t != nullptr && d != nullptr) t->text = FormatN0(d->cashMoney);
}

bool CashierUI::CatalogListsEntries() const {
  const GameManager* hub = gm.get();
  const CatalogBox* catalog = CatalogOf(hub);
  // Without a catalog every entry is still to be bought.
  return catalog == nullptr || !catalog->AllBought();
}

void CashierUI::ShowReward() {
  const SaveData* d = Data();
  if (d == nullptr || numCoin > 0 || d->cashMoney <= 0) return;
  const long long cash = d->cashMoney;
  // Doubled in 64 bits, since twice a large balance can leave the int range; the result is cut to
  // the int maximum below.
  const long long amount = CatalogListsEntries() ? 2 * cash : cash;
  TransferMoney(static_cast<int>(std::min<long long>(amount, std::numeric_limits<int>::max())));
}

void CashierUI::TransferMoney(int numMoney) {
  const int t = numMoney;
  SaveData* d = Data();
  if (d == nullptr || t <= 0 || numCoin > 0) return;
  int full = t / kCoinValue;
  int each = kCoinValue;
  int rest = t % kCoinValue;
  // Larger sums keep twenty coins and raise their value: 1234 would need 24 coins, so it becomes
  // twenty of 61 and a rest of 14. From 1050 on, each is at least 52 while twenty coins leave less
  // than 20 over, so t % each is exactly the missing part.
  if (full > kMaxFullCoins) {
    full = kMaxFullCoins;
    each = t / kMaxFullCoins;
    rest = t % each;
  }
  // Holds the planned count while coins are sent, which decides between one sound per coin and a
  // single sound for many. cashOut_ must also be set before the first send, because a value
  // without a coin to carry it is taken from the register right there.
  numCoin = full;
  cashOut_ = std::min(t, d->cashMoney);
  ProductManager* maker = product.get();
  // Each coin's value is committed to the wallet at once; the shown balance follows as it lands.
  const auto send = [&](int value) {
    d->moneyTmp = AddToBalance(d->moneyTmp, value);
    Coin* c = maker != nullptr ? maker->CreateCoin() : nullptr;
    if (c != nullptr) {
      c->OnCollect(value);
      return true;
    }
    // No coin to fly: the value lands at once.
    const GameManager* hub = gm.get();
    if (MoneyUI* wallet = WalletOf(hub)) wallet->AddMoney(value);
    AddCoin(-value);
    return false;
  };
  int flying = 0;
  for (int i = 0; i < full; ++i) {
    if (send(each)) ++flying;
    if (numCoin <= 9) PlaySound("coin3", 0.5F);
  }
  if (rest > 0) {
    if (send(rest)) ++flying;
    if (numCoin <= 9) PlaySound("coin3", 0.5F);
    numCoin += 1;
  }
  // The wallet's committed balance already holds the whole sum, so the register's must be empty
  // too; otherwise a restart during the flight would bring the cash back.
  d->cashMoneyTmp = 0;
  if (engine::GameObject* sign = alertSign.get()) sign->SetActive(false);
  if (numCoin > 10) PlaySound("coins", 1);
  // Only coins that really fly come back through ReturnCoin. Counting the others would keep
  // numCoin above zero and block later transfers.
  numCoin = flying;
}

void CashierUI::ReturnCoin(Coin* coin) {
  if (engine::ObjectPool* pool = coinPool.get(); pool != nullptr && coin != nullptr)
    pool->Despawn(coin->gameObject());
  if (numCoin <= 0) return;
  numCoin -= 1;
  // The follow-up checks run once per transfer, at its last landing, and not for each coin.
  if (numCoin > 0) return;
  const GameManager* hub = gm.get();
  if (ShopManager* shop = ShopOf(hub)) shop->CheckCoinsOnTable();
  if (CatalogBox* catalog = CatalogOf(hub)) catalog->CheckAvailableBuying();
  if (Tutorial* tut = TutorialOf(hub)) tut->Step22();
}

}  // namespace brew
