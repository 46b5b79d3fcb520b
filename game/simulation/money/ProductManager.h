#pragma once
// ProductManager: makes the flying rewards: wallet coins and gems from one pool, goods from a template.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/simulation/services/PooledComponents.h"

namespace engine {
class ObjectPool;
class RectTransform;
class Transform;
}  // namespace engine

namespace brew {

class Coin;
class Database;
class GameManager;
class Product;
class UIManager;

class ProductManager : public engine::Component {
 public:
  std::string productPrefab;  // name of the flying-good template
  // The interface layer that holds flying goods.
  engine::Ref<engine::RectTransform> content;
  // The one pool of wallet coins and gems; the register hands landed coins back to it.
  engine::Ref<engine::ObjectPool> coinPool;
  // Where wallet coins start: the register's cash on the panel.
  engine::Ref<engine::Transform> moneyTf;
  // Parent of spawned coins and gems.
  engine::Ref<engine::Transform> containTf;
  engine::Ref<GameManager> gm;
  engine::Ref<Database> db;
  engine::Ref<UIManager> ui;

  // A wallet coin from the pool, at the register's cash.
  Coin* CreateCoin();
  // A gem from the pool, over the world point.
  Coin* CreateGem(engine::Vector2 world);
  // A good of the named item flying from over the world point to the storage chest.
  void CreateProduct(const std::string& productName, engine::Vector2 world);
  // Hands a landed coin or gem back to the pool.
  void ReturnGem(Coin* gem);

  // Lands every good still flying to the chest at once, so that a save finds each of them in its slot.
  void LandGoods();
  // The item names of the goods still flying to the chest, in the order they were made.
  [[nodiscard]] std::vector<std::string> GoodsInFlight() const;

 protected:
  void Start() override;

 private:
  Coin* Spawn(bool coin);

  std::vector<engine::Ref<Product>> goods_;  // goods made and not yet landed
  PooledComponents<Coin> pooledCoins_;       // the coin on each object the pool handed out
};

}  // namespace brew
