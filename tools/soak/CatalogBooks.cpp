/*
 * Compares the save record and the live scene with what was seen at the last look, and returns the
 * first broken promise as text. Open takes the baseline; Check then handles the entries appended
 * since, taking their prices off the caller's money and adding placed entries' gem rewards to a
 * pending sum, which CheckGems weighs against the gems in flight. Timers add up frame seconds
 * while a state lasts and drop to zero when it ends, so only an unbroken stretch counts as stuck.
 * Open has to come before the first Check, or purchases already on the record would be charged as
 * new.
 */
#include "tools/soak/CatalogBooks.h"

#include <algorithm>
#include <set>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "game/interface/catalog/CatalogBox.h"
#include "game/interface/panels/UIManager.h"
#include "game/interface/panels/UnlockBox.h"
#include "game/interface/screen/PanScreen.h"
#include "game/simulation/hub/GameManager.h"
#include "game/simulation/money/Coin.h"
#include "game/state/Database.h"
#include "game/state/SaveData.h"
#include "game/state/SaveManager.h"
#include "tools/soak/PanelPlay.h"

namespace brew::soak {

namespace {

bool ShownObject(const engine::GameObject* o) { return o != nullptr && o->activeInHierarchy(); }

// Whether the entry's grant is on the record: its object on its spot, its level, its upgrade.
std::string Applied(const UnlockData& u, const SaveData& d) {
  switch (u.upgradeType) {
    case NameList::UnlockType::Decoration:
    case NameList::UnlockType::Meth:
    case NameList::UnlockType::Storage:
    case NameList::UnlockType::Plant: {
      const std::string* on = d.unlockedSpot.Find(u.spotName);
      const std::string item = u.item != nullptr ? u.item->name : std::string();
      if (on == nullptr || *on != item) return u.name + " did not place " + item + " on " + u.spotName;
      // Only this type is also held to a level, after the spot check that all four share.
      if (u.upgradeType == NameList::UnlockType::Meth && d.methLV != u.levelReward)
        return u.name + " left the recipe level at " + std::to_string(d.methLV);
      return {};
    }
    case NameList::UnlockType::Cashier:
      return d.cashMaxLV == u.levelReward ? std::string() : u.name + " left the register at its old level";
    case NameList::UnlockType::Bottle:
      return d.upgradeBottle ? std::string() : u.name + " did not upgrade the bottle rack";
    // A theme passes without any field of the record being compared.
    case NameList::UnlockType::Theme:
      return {};
  }
  return {};
}

}  // namespace

// The spent and bought totals are not reset here, so they run on across a second Open.
void CatalogBooks::Open() {
  const SaveData* d = RecordOf(SaveManager::Ins);
  seen_ = d != nullptr ? d->unlocked : std::vector<std::string>{};
  pendingGems_ = 0;
  pendingFor_ = 0;
  blockedFor_ = 0;
  unpannedFor_ = 0;
}

std::string CatalogBooks::CheckGems(double frameSeconds) {
  const SaveData* d = RecordOf(SaveManager::Ins);
  engine::Scene* scene = engine::SceneManager::active();
  engine::GameObject* coins = scene != nullptr ? scene->Find("Main/Canvas/Coins") : nullptr;
  // With no record or no Coins object there is nothing to compare, and the pending timer stands
  // still.
  if (d == nullptr || coins == nullptr) return {};
  long long flying = 0;
  for (const Coin* c : coins->GetComponentsInChildren<Coin>())
    if (!c->isCoin()) flying += c->value;
  // Cleared before the comparison, or a reward in flight would count twice. With 10 shown, 13 held
  // and 3 pending, 10 + 0 + 3 fits; once the gem flies, 10 + 3 already makes 13 and the pending 3
  // must go. The reward has to leave as a whole: 1 of the 3 flying would give 14 and be reported.
  if (d->gem + flying == d->gemTmp) pendingGems_ = 0;
  if (d->gem + flying + pendingGems_ != d->gemTmp)
    return "the gem counter shows " + std::to_string(d->gem) + " with " + std::to_string(flying) +
           " flying and " + std::to_string(pendingGems_) + " to come, but holds " + std::to_string(d->gemTmp);
  pendingFor_ = pendingGems_ != 0 ? pendingFor_ + frameSeconds : 0;
  if (pendingFor_ > kStuckSeconds) return "an unlock's gem reward never left for the gem counter";
  return {};
}

std::string CatalogBooks::Check(long long& money, double frameSeconds) {
  const GameManager* hub = GameManager::Ins.get();
  const SaveData* d = RecordOf(SaveManager::Ins);
  if (hub == nullptr || d == nullptr) return {};
  const std::vector<std::string>& now = d->unlocked;
  // The old list must be a prefix of the new one: after [a, b], [a, b, c] passes and [a, c, b]
  // fails. The size test comes first so that the comparison cannot run past the end of the shorter
  // list.
  if (now.size() < seen_.size() || !std::equal(seen_.begin(), seen_.end(), now.begin()))
    return "the bought entries changed: an earlier purchase left `unlocked`";
  if (std::set<std::string>(now.begin(), now.end()).size() != now.size())
    return "an entry is in `unlocked` twice";
  const Database* db = hub->database.get();
  // Several entries may have been added since the last look, and each is charged once, because the
  // baseline moves up after the loop.
  for (std::size_t i = seen_.size(); i < now.size(); ++i) {
    const UnlockData* u = db != nullptr ? db->catalog.Find(now[i]) : nullptr;
    if (u == nullptr) return "`unlocked` holds " + now[i] + ", which is no catalog entry";
    // Only the newest purchase is looked at for its grant: a later one may replace it on its spot.
    if (i + 1 == now.size())
      if (std::string e = Applied(*u, *d); !e.empty()) return e;
    // The other three types add no gem reward to the pending sum.
    const bool placing = u->upgradeType != NameList::UnlockType::Cashier &&
                         u->upgradeType != NameList::UnlockType::Bottle &&
                         u->upgradeType != NameList::UnlockType::Theme;
    if (placing) pendingGems_ += u->gemReward;
    money -= u->coin;
    spent_ += u->coin;
    ++bought_;
  }
  seen_ = now;
  // Runs after the loop so that a reward bought in this frame is already pending when the balance
  // is compared.
  if (std::string e = CheckGems(frameSeconds); !e.empty()) return e;

  const UIManager* ui = hub->uiManager.get();
  const bool blocked = ui != nullptr && ShownObject(ui->block.get());
  blockedFor_ = blocked ? blockedFor_ + frameSeconds : 0;
  // While the hub's thank flag is set, the block is measured against the separate thanks limit.
  if (blockedFor_ > (hub->thank ? kThanksSeconds : kStuckSeconds))
    return "the input block stayed up for " + std::to_string(blockedFor_) + " s";
  const PanScreen* pan = hub->panCamera.get();
  const CatalogBox* catalog = ui != nullptr ? ui->catalog.get() : nullptr;
  const UnlockBox* box = ui != nullptr ? ui->unlockBox.get() : nullptr;
  // Each of these is an accepted reason for panning to be off.
  const bool held = blocked || hub->tut || (catalog != nullptr && ShownObject(catalog->gameObject())) ||
                    (box != nullptr && ShownObject(box->gameObject())) || AnyBookPanelOpen();
  // Any holder resets the count: 7 s off, then one frame with a panel open, starts again from
  // zero.
  unpannedFor_ = pan != nullptr && !pan->panable() && !held ? unpannedFor_ + frameSeconds : 0;
  if (unpannedFor_ > kStuckSeconds)
    return "camera panning stayed off for " + std::to_string(unpannedFor_) + " s with no panel open";
  return {};
}

}  // namespace brew::soak
