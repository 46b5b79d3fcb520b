#pragma once
// SaveData: the one persisted record of a running game, and the five small records inside it.
//
// The field names, types and nesting are the layout of the save file: each field is stored under its
// own name, in declared order. Each record lists its fields once, in Fields() (see RecordFields.h); that
// list drives writing, reading, equality and copying. Plots, storage slots and potion-table lists are
// shared by reference with the scene objects that show them, so they live in shared objects (OrderedMap
// values, shared_ptr slots).
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/core/Math.h"
#include "engine/storage/SaveFileError.h"
#include "game/state/OrderedMap.h"
#include "game/state/RecordFields.h"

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

  static constexpr auto Fields() {
    return std::tuple{Field{"customerName", &PersonSaveData::customerName},
                      Field{"pickedItem", &PersonSaveData::pickedItem},
                      Field{"position", &PersonSaveData::position}, Field{"paid", &PersonSaveData::paid},
                      Field{"goingOut", &PersonSaveData::goingOut}};
  }
  bool operator==(const PersonSaveData& o) const { return SameFields(*this, o); }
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

  static constexpr auto Fields() {
    return std::tuple{Field{"growthTime", &PlotData::growthTime}, Field{"timeleft", &PlotData::timeleft},
                      Field{"growStep", &PlotData::growStep}, Field{"level", &PlotData::level},
                      Field{"tree", &PlotData::tree}};
  }
  bool operator==(const PlotData& o) const { return SameFields(*this, o); }
};

// One storage slot.
class ItemSlotData {
 public:
  explicit ItemSlotData(std::string _name = "", int _num = 1) : name(std::move(_name)), num(_num) {}

  std::string name;
  int num = 1;

  static constexpr auto Fields() {
    return std::tuple{Field{"name", &ItemSlotData::name}, Field{"num", &ItemSlotData::num}};
  }
  bool operator==(const ItemSlotData& o) const { return SameFields(*this, o); }
};

// One table coin.
class CoinData {
 public:
  explicit CoinData(int _price = 0) : price(_price) {}

  int price = 0;
  engine::Vector3 position;

  static constexpr auto Fields() {
    return std::tuple{Field{"price", &CoinData::price}, Field{"position", &CoinData::position}};
  }
  bool operator==(const CoinData& o) const { return SameFields(*this, o); }
};

// One batch in the brewing queue.
class MethData {
 public:
  explicit MethData(std::string _itemName = "", float _timeMax = 0)
      : itemName(std::move(_itemName)), timeLeft(_timeMax), timeMax(_timeMax) {}

  std::string itemName;
  float timeLeft = 0;
  float timeMax = 0;

  static constexpr auto Fields() {
    return std::tuple{Field{"itemName", &MethData::itemName}, Field{"timeLeft", &MethData::timeLeft},
                      Field{"timeMax", &MethData::timeMax}};
  }
  bool operator==(const MethData& o) const { return SameFields(*this, o); }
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

  static constexpr auto Fields() {
    return std::tuple{Field{"saveDate", &SaveData::saveDate},
                      Field{"bgm", &SaveData::bgm},
                      Field{"tut", &SaveData::tut},
                      Field{"upgradeBottle", &SaveData::upgradeBottle},
                      Field{"money", &SaveData::money},
                      Field{"moneyTmp", &SaveData::moneyTmp},
                      Field{"gem", &SaveData::gem},
                      Field{"gemTmp", &SaveData::gemTmp},
                      Field{"cashMoney", &SaveData::cashMoney},
                      Field{"cashMoneyTmp", &SaveData::cashMoneyTmp},
                      Field{"cashMaxLV", &SaveData::cashMaxLV},
                      Field{"bottles", &SaveData::bottles},
                      Field{"methLV", &SaveData::methLV},
                      Field{"plantLV", &SaveData::plantLV},
                      Field{"themeInd", &SaveData::themeInd},
                      Field{"waitBottle", &SaveData::waitBottle},
                      Field{"unlockedSpot", &SaveData::unlockedSpot},
                      Field{"unlocked", &SaveData::unlocked},
                      Field{"unlockedCustomer", &SaveData::unlockedCustomer},
                      Field{"visibleCustomer", &SaveData::visibleCustomer},
                      Field{"itemTable", &SaveData::itemTable},
                      Field{"customers", &SaveData::customers},
                      Field{"storage", &SaveData::storage},
                      Field{"plot", &SaveData::plot},
                      Field{"coins", &SaveData::coins},
                      Field{"meth", &SaveData::meth},
                      Field{"potionTable", &SaveData::potionTable}};
  }
  // Same content (slot records compared by value).
  bool operator==(const SaveData& o) const;

  // A new game's record: a constructed record with the starting layout (spot name -> item name),
  // customer kinds, plots, storage slots and potion tables.
  static SaveData NewGame(const OrderedMap<std::string, std::string>& layout);
  // The same with the starting layout of the content folder (ContentFolder(), new_game.json); a fault
  // of that file throws ContentError.
  static SaveData NewGame();
};

// Defined after the class: inside it, a body written above Fields() cannot use Fields() yet.
inline SaveData::SaveData(const SaveData& o) { CopyFields(*this, o); }
inline SaveData& SaveData::operator=(const SaveData& o) {
  if (this != &o) CopyFields(*this, o);
  return *this;
}
inline bool SaveData::operator==(const SaveData& o) const { return SameFields(*this, o); }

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

// Reads a stored record; throws SaveDataError naming the path and reason when it does not fit, after
// the name of the record's file when one is given: "FILE: /plot/PlantSpot4/level: expected ...".
SaveData ReadSaveData(const OrderedJson& j, const std::string& file = "");
// The same check without throwing (for the fuzzer): true when j fits SaveData.
bool ParseSaveData(const OrderedJson& j);
// Parses JSON text, then checks it fits SaveData; any failure returns false (never throws).
bool ParseSaveDataText(std::string_view text);

}  // namespace brew
