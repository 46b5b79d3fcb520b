#pragma once
// CashierUI: the cash register's panel, floating over the register in the shop. It shows the
// register's cash, keeps the register's cap by its level with the "full" sign, and on a tap moves the
// whole cash (doubled while the catalog still lists entries) into the wallet as flying coins.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class ObjectPool;
class Text;
class Transform;
}  // namespace engine

namespace brew {

class Coin;
class GameManager;
class ProductManager;
class SaveData;
class SaveManager;

class CashierUI : public engine::Component {
 public:
  engine::Ref<engine::Text> txt;
  // The register object that the panel follows.
  engine::Ref<engine::Transform> cashier;
  // The "full" sign.
  engine::Ref<engine::GameObject> alertSign;
  // The register's cap per register level (index: cashMaxLV).
  std::vector<int> levelCoinMax;
  // Screen to canvas factor, taken when the panel opens and again at each placing, so that it follows
  // a resized screen.
  float mul = 1;
  engine::Ref<GameManager> gm;
  engine::Ref<SaveManager> save;
  // Wallet coins of the current transfer not yet landed.
  int numCoin = 0;
  int maxCoin = 0;
  engine::Ref<engine::ObjectPool> coinPool;
  engine::Ref<ProductManager> product;

  void Init();
  // The cap of the record's register level.
  void SetMaxCoin();
  // Whether money more in the register would reach its cap; shows the sign exactly then.
  bool CheckIsFull(int money);
  // A table coin's value landing in the register, or minus a wallet coin's value leaving it.
  void AddCoin(int price);
  // The player's tap on the register.
  void Toggle();
  void Show();
  void Hide();
  void ShowReward();
  // Sends numMoney to the wallet as at most 21 flying coins.
  void TransferMoney(int numMoney);
  // A wallet coin has landed and credited the wallet.
  void ReturnCoin(Coin* coin);

  [[nodiscard]] bool shown() const { return gameObject()->activeSelf(); }

 protected:
  void LateUpdate() override;

 private:
  [[nodiscard]] SaveData* Data();
  void Place();
  void ShowCash();
  // Whether the catalog still lists an entry to buy (so that a transfer counts double).
  [[nodiscard]] bool CatalogListsEntries() const;

  // The shown register cash that the running transfer still takes away as its coins land. It keeps a
  // table coin landing during the transfer in the register, and stops a doubled transfer from taking
  // more than the register held.
  int cashOut_ = 0;
};

}  // namespace brew
