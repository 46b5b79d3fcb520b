#pragma once
// ProductManager: makes the flying rewards: coins and gems from one pool, goods from a template.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class ObjectPool;
class RectTransform;
class Transform;
}  // namespace engine

namespace brew {

class Database;
class GameManager;
class UIManager;

class ProductManager : public engine::Component {
 public:
  std::string productPrefab;  // name of the flying-good template
  engine::Ref<engine::RectTransform> content;
  engine::Ref<engine::ObjectPool> coinPool;
  engine::Ref<engine::Transform> moneyTf;
  engine::Ref<engine::Transform> containTf;
  engine::Ref<GameManager> gm;
  engine::Ref<Database> db;
  engine::Ref<UIManager> ui;
};

}  // namespace brew
