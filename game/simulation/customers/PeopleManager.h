#pragma once
// PeopleManager: the customers of the shop, the pool of kinds that may come (one customer of each kind
// at a time), their save record, and the kinds that join as the player's gem total grows.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/state/AuthoredData.h"

namespace brew {

class Character;
class Database;
class GameManager;
class PersonSaveData;
class SaveManager;

class PeopleManager : public engine::Component {
 public:
  static constexpr int kMaxCustomers = 20;

  std::string customerPrefab;  // name of the customer template
  // The gem table of new kinds, in rising order of gemRequire.
  std::vector<CustomerUnlock> unlock;
  engine::Ref<GameManager> gm;
  engine::Ref<Database> database;
  engine::Ref<SaveManager> save;
  // Customers present: created and not yet removed.
  int numCustomer = 0;
  std::vector<engine::Ref<Character>> customers;
  // The pool: unlocked kinds that are not in the shop now.
  std::vector<std::string> customer_available;
  // Customers attracted while the tutorial stands at step 17.
  int tutN = 0;
  // Row of `unlock` from which the next gem check starts.
  int curentI = 0;
  // Gem step of the authoring tool Calculate.
  int gem = 20;

  // Fewer than 20 customers and at least one good on a shop table.
  [[nodiscard]] bool IsAvailable() const;
  [[nodiscard]] bool IsZeroCustomer() const { return numCustomer == 0; }
  // Builds the pool and brings the saved customers back.
  void Init();
  // One customer of a random pooled kind at the entrance; returns whether the pool still holds a name.
  bool AttractCustomer();
  // Creates and counts one customer; nullptr (logged) when the kind or the template is missing.
  Character* CreateCustomer(const std::string& customerName);
  // A customer has left: uncounted, and its kind is back in the pool.
  void RemoveCustomer(Character* customer);
  // Writes the customers present into the save record.
  void SaveData();
  // Releases the kinds whose gem requirement the record's gem total meets.
  void CheckNewCustomer();
  // Authoring: spaces the gem requirements 30, 30 + gem, 30 + 2 gem, ...
  void Calculate();

 protected:
  void Start() override;

 private:
  void Services();
  [[nodiscard]] bool KnownKind(const std::string& name) const;
  [[nodiscard]] bool InPool(const std::string& name) const;
  // Badge for a kind never seen, placement, and the good in the hand of a saved customer.
  void Restore(const PersonSaveData& record);
};

}  // namespace brew
