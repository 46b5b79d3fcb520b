#pragma once
// SaveData: the one persisted record of a running game, and the five small records inside it.
//
// The field names, types and nesting are the layout of the save file: each field is stored under its
// own name, in declared order. Plots, storage slots and potion-table lists are shared by reference with
// the scene objects that show them, so they live in shared objects (OrderedMap values, shared_ptr slots).
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/storage/SaveFileError.h"
#include "game/state/OrderedMap.h"

namespace brew {

// One customer in the shop.
class PersonSaveData {
 public:
  explicit PersonSaveData(std::string _name = "", std::string _pickedItem = "", bool _paid = false,
                          bool _goingOut = false)
      : customerName(std::move(_name)),
        pickedItem(std::move(_pickedItem)),
        paid(_paid),
        goingOut(_goingOut) {}

  std::string customerName;
  std::string pickedItem;
  engine::Vector2 position;
  bool paid = false;
  bool goingOut = false;

  bool operator==(const PersonSaveData&) const = default;
};

// One greenhouse plot. Growth stages: 0 Unplanted, 1 Seeded, 2 Sapling, 3 Grown.
class PlotData {
 public:
  PlotData() = default;

  float growthTime = 0;
  float timeleft = 0;
  int growStep = 0;
  int level = 1;
  std::vector<std::string> tree;

  bool operator==(const PlotData&) const = default;
};

// One storage slot.
class ItemSlotData {
 public:
  explicit ItemSlotData(std::string _name = "", int _num = 1) : name(std::move(_name)), num(_num) {}

  std::string name;
  int num = 1;

  bool operator==(const ItemSlotData&) const = default;
};

// One table coin.
class CoinData {
 public:
  explicit CoinData(int _price = 0) : price(_price) {}

  int price = 0;
  engine::Vector3 position;

  bool operator==(const CoinData&) const = default;
};

// One batch in the brewing queue.
class MethData {
 public:
  explicit MethData(std::string _itemName = "", float _timeMax = 0)
      : itemName(std::move(_itemName)), timeLeft(_timeMax), timeMax(_timeMax) {}

  std::string itemName;
  float timeLeft = 0;
  float timeMax = 0;

  bool operator==(const MethData&) const = default;
};

class SaveData {
 public:
  SaveData() = default;
  // Copies are deep: the copy shares no entry with the original.
  SaveData(const SaveData& o);
  SaveData& operator=(const SaveData& o);
  SaveData(SaveData&&) noexcept = default;
  SaveData& operator=(SaveData&&) noexcept = default;
  ~SaveData() = default;

  std::string saveDate;
  std::string bgm;
  bool tut = true;
  bool upgradeBottle = false;
  int money = 2000;
  int moneyTmp = 2000;
  int gem = 0;
  int gemTmp = 0;
  int cashMoney = 0;
  int cashMoneyTmp = 0;
  int cashMaxLV = 0;
  int bottles = 16;
  int methLV = 3;
  int plantLV = 0;
  int themeInd = 0;
  float waitBottle = 0;
  OrderedMap<std::string, std::string> unlockedSpot;
  std::vector<std::string> unlocked;
  std::vector<std::string> unlockedCustomer;
  std::vector<std::string> visibleCustomer;
  OrderedMap<std::string, std::string> itemTable;
  std::vector<PersonSaveData> customers;
  std::vector<std::shared_ptr<ItemSlotData>> storage;
  OrderedMap<std::string, PlotData> plot;
  std::vector<CoinData> coins;
  std::vector<MethData> meth;
  OrderedMap<std::string, std::vector<std::string>> potionTable;

  // Same content (slot records compared by value).
  bool operator==(const SaveData& o) const;

  // A new game's record: a constructed record with the starting layout, customer kinds, plots,
  // storage slots and potion tables.
  static SaveData NewGame();
};

// The stored graph does not fit SaveData; the message names the JSON path and the reason.
// A save-file error, like every other failure of reading the record.
class SaveDataError : public engine::SaveFileError {
 public:
  using engine::SaveFileError::SaveFileError;
};

using OrderedJson = nlohmann::ordered_json;

// Field by field under the field names, in declared order.
void to_json(OrderedJson& j, const SaveData& d);
// Every field must be present with its type, and no other key; otherwise throws SaveDataError.
void from_json(const OrderedJson& j, SaveData& d);

// Reads a stored record; throws SaveDataError naming the path and reason when it does not fit.
SaveData ReadSaveData(const OrderedJson& j);
// The same check without throwing (for the fuzzer): true when j fits SaveData.
bool ParseSaveData(const OrderedJson& j);
// Parses JSON text, then checks it fits SaveData; any failure returns false (never throws).
bool ParseSaveDataText(std::string_view text);

}  // namespace brew
