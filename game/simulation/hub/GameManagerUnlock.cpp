// The hub's unlock sequence: a bought catalog entry is recorded, shown and granted behind the input
// block, and every path of it ends with the block lifted.
#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/nav/Pathfinding.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasScaler.h"
#include "game/interface/books/RecipeBox.h"
#include "game/interface/catalog/CatalogBox.h"
#include "game/interface/panels/UIManager.h"
#include "game/interface/panels/UnlockBox.h"
#include "game/interface/screen/CameraSizeScaler.h"
#include "game/interface/screen/PanScreen.h"
#include "game/interface/tutorial/Tutorial.h"
#include "game/simulation/hub/GameManager.h"
#include "game/simulation/money/CashierUI.h"
#include "game/simulation/money/Coin.h"
#include "game/simulation/money/ProductManager.h"
#include "game/simulation/services/ParticlesManager.h"
#include "game/simulation/services/SoundManager.h"
#include "game/simulation/shop/ShopManager.h"
#include "game/simulation/spots/BottleSpot.h"
#include "game/simulation/spots/UpgradeManager.h"
#include "game/simulation/spots/UpgradedSpot.h"
#include "game/simulation/storage/StorageManager.h"
#include "game/state/SaveData.h"

namespace brew {

namespace {

// Both delays count from the same UnlockObject call, so the effect starts 1.1 s before the end
// step. kEndDelay has to stay the larger, or the block lifts before the effect plays.
constexpr float kEffectDelay = 0.4F;
constexpr float kEndDelay = 1.5F;

// The music a decoration brings, by the item it places; "" for every other item.
std::string MusicOf(const std::string& item) {
  if (item == "weird_lantern2") return "mystic";
  if (item == "wall6") return "halloween";
  if (item == "wall7") return "christmas";
  return {};
}

// The new-recipes box's index for a recipe level; -1 when the level has no box.
int RecipeBoxIndex(int levelReward) {
  // The position in this list is the result: 14 gives 0, 28 gives 2, 15 gives -1. The order
  // matters, as the index is handed on to ShowUnlockMeth.
  static constexpr std::array<int, 6> kLevels{14, 22, 28, 34, 40, 48};
  const auto* at = std::find(kLevels.begin(), kLevels.end(), levelReward);
  return at == kLevels.end() ? -1 : static_cast<int>(at - kLevels.begin());
}

// Without a transform the point is counted from a default Vector3, so the effect of a missing
// object still has a place to play.
engine::Vector3 Above(const engine::Transform* t, float up) {
  const engine::Vector3 at = t != nullptr ? t->position() : engine::Vector3{};
  return {at.x, at.y + up, at.z};
}

}  // namespace

// The record is changed at once, before either delayed call runs, so a save made during the wait
// already holds the unlock. What waits is the effect, the path scan, the gem and the release of
// the block.
void GameManager::UnlockObject(UnlockData uData) {
  SaveData& data = Data();
  // This test has to stay ahead of the block and the rewards: a second run would add to plantLV
  // and gemTmp again, and a return after SetBlock(true) would leave the input blocked.
  if (std::find(data.unlocked.begin(), data.unlocked.end(), uData.name) != data.unlocked.end()) return;
  SetBlock(true);
  data.unlocked.push_back(uData.name);

  if (PanScreen* pan = panCamera.get()) {
    switch (uData.camera) {
      case NameList::CameraFocus::Plant:
        pan->SetToPlant();
        break;
      case NameList::CameraFocus::Pot:
        pan->SetToPot();
        break;
      case NameList::CameraFocus::Shop:
        if (tut)
          pan->SetZeroPosition();
        else
          pan->SetToShop();
        break;
    }
  }

  UIManager* ui = uiManager.get();
  switch (uData.upgradeType) {
    // These four kinds put an object on a spot, so they share the placement, the effect and the
    // longer UnlockComplete. The inner switch holds only what differs between them.
    case NameList::UnlockType::Decoration:
    case NameList::UnlockType::Meth:
    case NameList::UnlockType::Storage:
    case NameList::UnlockType::Plant: {
      const std::string itemName = uData.item != nullptr ? uData.item->name : std::string();
      data.unlockedSpot.Set(uData.spotName, itemName);
      UpgradeManager* spots = upgradeManager.get();
      engine::Ref<UpgradedSpot> spot =
          spots != nullptr ? spots->AddObject(uData.spotName, itemName, true) : nullptr;
      // A missing spot is only logged: the levels and gems below are still granted and the end
      // step still runs.
      if (spot == nullptr)
        engine::Log::Warning("unlock " + uData.name + ": no spot \"" + uData.spotName + "\"");
      switch (uData.upgradeType) {
        case NameList::UnlockType::Decoration: {
          const std::string music = MusicOf(itemName);
          if (!music.empty()) {
            // Kept in the record as well as played, because InitGame starts the music from
            // data.bgm.
            data.bgm = music;
            if (SoundManager* s = sound.get()) s->PlayBGM(music, 1);
          }
          break;
        }
        case NameList::UnlockType::Meth:
          data.methLV = uData.levelReward;
          if (RecipeBox* book = ui != nullptr ? ui->recipe.get() : nullptr) book->CheckAvailable();
          break;
        case NameList::UnlockType::Storage:
          if (StorageManager* chest = ui != nullptr ? ui->storage.get() : nullptr)
            chest->AddStorageSlot(uData.levelReward);
          break;
        // Only Plant can get here, since the outer cases admit no other kind.
        default:
          // Plant levels add up, while methLV and cashMaxLV are replaced: a reward of 2 on plantLV
          // 3 gives 5, but a Meth reward of 14 sets methLV to 14.
          data.plantLV += uData.levelReward;
          break;
      }
      // The amount is booked now, although the gem itself is created only by UnlockComplete.
      if (uData.gemReward != 0) data.gemTmp += uData.gemReward;
      const engine::Vector3 p = Above(spot != nullptr ? spot->transform() : nullptr, 0.5F);
      engine::Tweens::DelayedCall(this, kEffectDelay, [this, p] { CreateUnlockFX(p); });
      // uData and the handle are captured by value, as the parameter and the local are gone when
      // the call runs. The spot may be destroyed meanwhile, which UnlockComplete allows for.
      engine::Tweens::DelayedCall(this, kEndDelay, [this, uData, spot] { UnlockComplete(uData, spot); });
      break;
    }
    case NameList::UnlockType::Cashier: {
      data.cashMaxLV = uData.levelReward;
      if (CashierUI* cashier = ui != nullptr ? ui->cashierUI.get() : nullptr) cashier->SetMaxCoin();
      const ShopManager* shop = shopManager.get();
      const engine::Vector3 p = Above(shop != nullptr ? shop->cashier.get() : nullptr, 0.3F);
      engine::Tweens::DelayedCall(this, kEffectDelay, [this, p] { CreateCashierFX(p); });
      // No object was placed, so the plain end is enough; the entry's scanPathFinding and
      // gemReward are not read on this path.
      engine::Tweens::DelayedCall(this, kEndDelay, [this] { UnlockComplete(); });
      break;
    }
    case NameList::UnlockType::Bottle: {
      data.upgradeBottle = true;
      UpgradeManager* spots = upgradeManager.get();
      BottleSpot* rack = spots != nullptr ? spots->UpgradeBottle() : nullptr;
      const engine::Vector3 p = Above(rack != nullptr ? rack->transform() : nullptr, 0.5F);
      engine::Tweens::DelayedCall(this, kEffectDelay, [this, p] { CreateCashierFX(p); });
      engine::Tweens::DelayedCall(this, kEndDelay, [this] { UnlockComplete(); });
      break;
    }
    case NameList::UnlockType::Theme: {
      const CameraSizeScaler* fitter = camSize.get();
      const engine::CanvasScaler* second = fitter != nullptr ? fitter->canvasScaler2.get() : nullptr;
      thank = scene().Instantiate("Thanks", second != nullptr ? second->transform() : nullptr);
      if (SoundManager* s = sound.get()) s->PlaySFX("complete", 1);
      break;
    }
  }

  // Comes after the switch, so that the catalog is calculated with the new levels already in the
  // record.
  if (CatalogBox* catalog = ui != nullptr ? ui->catalog.get() : nullptr) catalog->CalculateCatalog();
  // The thank-you's messages are not typed yet: it closes as soon as it has shown.
  if (uData.upgradeType == NameList::UnlockType::Theme) RemoveThanks();
}

// Ends in one of three ways: a running tutorial gets its next step, a recipe level with a box
// shows that box first, and everything else goes straight to the plain end.
void GameManager::UnlockComplete(const UnlockData& uData, const engine::Ref<UpgradedSpot>& uSpot) {
  const UpgradedSpot* spot = uSpot.get();
  const engine::Vector3 at = spot != nullptr ? spot->transform()->position() : engine::Vector3{};
  if (uData.scanPathFinding) engine::Pathfinding::Scan();
  if (uData.gemReward != 0) {
    if (ProductManager* rewards = productManager.get()) {
      if (Coin* gem = rewards->CreateGem({at.x, at.y})) gem->OnCollect(uData.gemReward);
    }
  }
  // Panning is not switched on in this branch; RemoveTutorial does that when the tutorial ends.
  // The block lifts at once, without waiting for the one-second delay of the next step.
  if (Tutorial* t = tut.get()) {
    switch (t->nStep) {
      case 2:
        engine::Tweens::DelayedCall(this, 1, [this] {
          // The handle is read again because the tutorial may have been removed during the second,
          // which would leave t dangling.
          if (Tutorial* now = tut.get()) now->Step3();
        });
        break;
      case 3:
        engine::Tweens::DelayedCall(this, 1, [this] {
          if (Tutorial* now = tut.get()) now->Step4();
        });
        break;
      case 4:
        engine::Tweens::DelayedCall(this, 1, [this] {
          if (Tutorial* now = tut.get()) now->Step5();
        });
        break;
      case 5:
        // Called without a delay and given the position of the placed object.
        t->Step6(at.x, at.y);
        break;
      default:
        break;
    }
    SetBlock(false);
    return;
  }
  // Meth with level 22 gives box 1. Level 15, or any other kind of unlock, gives -1 and skips the
  // box.
  const int box = uData.upgradeType == NameList::UnlockType::Meth ? RecipeBoxIndex(uData.levelReward) : -1;
  UIManager* ui = uiManager.get();
  if (UnlockBox* celebration = ui != nullptr && box >= 0 ? ui->unlockBox.get() : nullptr) {
    // The block stays up until the box runs its callback. When the box is missing, the code falls
    // through to the plain end, so the block is lifted there too.
    celebration->ShowUnlockMeth(box, this, [this] { UnlockComplete(); });
    return;
  }
  UnlockComplete();
}

void GameManager::UnlockComplete() {
  if (PanScreen* pan = panCamera.get()) pan->SetPanable(true);
  SetBlock(false);
}

void GameManager::CreateUnlockFX(engine::Vector3 p) {
  // The z of p is replaced by a fixed -0.5: p = (2, 1.5, 3) puts the particles at (2, 1.5, -0.5).
  if (ParticlesManager* effects = particles.get()) effects->CreateParticles("magiccircle", {p.x, p.y, -0.5F});
  if (SoundManager* s = sound.get()) s->PlaySFX("reveal", 1);
}

// Serves the Bottle unlock as well as the Cashier one, and fixes z in the same way as
// CreateUnlockFX.
void GameManager::CreateCashierFX(engine::Vector3 p) {
  if (ParticlesManager* effects = particles.get())
    effects->CreateParticles("magicupgrade", {p.x, p.y, -0.5F});
  if (SoundManager* s = sound.get()) s->PlaySFX("upgrade", 1);
}

void GameManager::RemoveThanks() {
  if (engine::GameObject* shown = thank.get()) scene().Destroy(shown);
  thank.reset();
  if (PanScreen* pan = panCamera.get()) pan->SetPanable(true);
  if (SoundManager* s = sound.get()) s->PlaySFX("unlock", 1);
  SetBlock(false);
}

}  // namespace brew
