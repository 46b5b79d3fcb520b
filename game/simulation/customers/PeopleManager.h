#pragma once
// PeopleManager: the customers of the shop, the pool of kinds that may come, and their save record.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/state/AuthoredData.h"

namespace brew {

class Character;
class Database;
class GameManager;
class SaveManager;

class PeopleManager : public engine::Component {
 public:
  std::string customerPrefab;  // name of the customer template
  std::vector<CustomerUnlock> unlock;
  engine::Ref<GameManager> gm;
  engine::Ref<Database> database;
  engine::Ref<SaveManager> save;
  int numCustomer = 0;
  std::vector<engine::Ref<Character>> customers;
  std::vector<std::string> customer_available;
  int tutN = 0;
  int curentI = 0;
  int gem = 20;

  // Builds the pool and brings the saved customers back.
  void Init() {}  // the customers' visits are not built yet
  // Writes the customers present into the save record.
  void SaveData() {}  // no customer comes yet, so there is nothing to write
};

}  // namespace brew
