#pragma once
// ShopManager: the shop floor (tables, goods, buy points and queue) and the table coins.
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class ObjectPool;
class Transform;
}  // namespace engine

namespace brew {

class Character;
class CoinTable;
class Counter;
class Database;
class GameManager;
class PointTarget;
class SaveManager;
class SoundManager;
class TablePlace;

class ShopManager : public engine::Component {
 public:
  engine::Ref<engine::Transform> LB;
  engine::Ref<engine::Transform> RT;
  engine::Ref<engine::Transform> LB2;
  engine::Ref<engine::Transform> RT2;
  engine::Ref<PointTarget> EnterPoint;
  std::vector<engine::Ref<PointTarget>> buyPoints;
  engine::Ref<Counter> counter;
  engine::Ref<engine::Transform> cashier;
  engine::Ref<engine::ObjectPool> coinPool;
  std::map<std::string, engine::Ref<TablePlace>> tables;
  std::vector<engine::Ref<TablePlace>> available;
  std::vector<engine::Ref<TablePlace>> free;
  std::vector<engine::Ref<Character>> queue;
  std::vector<engine::Ref<Character>> waiting;
  std::vector<engine::Ref<CoinTable>> coins;
  engine::Ref<GameManager> gm;
  engine::Ref<Database> db;
  engine::Ref<SaveManager> save;
  engine::Ref<SoundManager> sound;
  int numItems = 0;
  int iTut = -1;

  // Brings the saved table coins back.
  void Init() {}  // the table coins are not built yet
  // Writes the table coins into the save record.
  void SaveData() {}  // no table coin exists yet, so there is nothing to write
};

}  // namespace brew
