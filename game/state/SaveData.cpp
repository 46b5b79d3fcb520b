#include "game/state/SaveData.h"

#include <cfloat>
#include <climits>
#include <cmath>
#include <initializer_list>

#include "game/state/JsonPath.h"

namespace brew {

SaveData::SaveData(const SaveData& o) { *this = o; }

SaveData& SaveData::operator=(const SaveData& o) {
  if (this == &o) return *this;
  saveDate = o.saveDate;
  bgm = o.bgm;
  tut = o.tut;
  upgradeBottle = o.upgradeBottle;
  money = o.money;
  moneyTmp = o.moneyTmp;
  gem = o.gem;
  gemTmp = o.gemTmp;
  cashMoney = o.cashMoney;
  cashMoneyTmp = o.cashMoneyTmp;
  cashMaxLV = o.cashMaxLV;
  bottles = o.bottles;
  methLV = o.methLV;
  plantLV = o.plantLV;
  themeInd = o.themeInd;
  waitBottle = o.waitBottle;
  unlockedSpot = o.unlockedSpot;
  unlocked = o.unlocked;
  unlockedCustomer = o.unlockedCustomer;
  visibleCustomer = o.visibleCustomer;
  itemTable = o.itemTable;
  customers = o.customers;
  storage.clear();
  storage.reserve(o.storage.size());
  for (const auto& slot : o.storage) storage.push_back(std::make_shared<ItemSlotData>(*slot));
  plot = o.plot;
  coins = o.coins;
  meth = o.meth;
  potionTable = o.potionTable;
  return *this;
}

bool SaveData::operator==(const SaveData& o) const {
  if (storage.size() != o.storage.size()) return false;
  for (std::size_t i = 0; i < storage.size(); ++i)
    if (!(*storage[i] == *o.storage[i])) return false;
  return saveDate == o.saveDate && bgm == o.bgm && tut == o.tut && upgradeBottle == o.upgradeBottle &&
         money == o.money && moneyTmp == o.moneyTmp && gem == o.gem && gemTmp == o.gemTmp &&
         cashMoney == o.cashMoney && cashMoneyTmp == o.cashMoneyTmp && cashMaxLV == o.cashMaxLV &&
         bottles == o.bottles && methLV == o.methLV && plantLV == o.plantLV && themeInd == o.themeInd &&
         waitBottle == o.waitBottle && unlockedSpot == o.unlockedSpot && unlocked == o.unlocked &&
         unlockedCustomer == o.unlockedCustomer && visibleCustomer == o.visibleCustomer &&
         itemTable == o.itemTable && customers == o.customers && plot == o.plot && coins == o.coins &&
         meth == o.meth && potionTable == o.potionTable;
}

SaveData SaveData::NewGame() {
  SaveData d;
  d.unlockedSpot.Set("Counter", "counter1");
  d.unlockedSpot.Set("DoorSpot", "door1");
  d.unlockedSpot.Set("FloorSpot", "floor1_1");
  d.unlockedSpot.Set("WallSpot", "wall1");
  d.unlockedSpot.Set("Spot7", "web");
  d.unlockedSpot.Set("Spot8", "web1");
  d.unlockedCustomer = {"c1", "c2", "c3", "c4", "c5"};
  d.visibleCustomer = {"c1", "c2", "c3", "c4", "c5"};
  for (int i = 1; i <= 10; ++i) {
    PlotData p;
    p.tree = {"", "", ""};
    d.plot.Set("PlantSpot" + std::to_string(i), std::move(p));
  }
  for (int i = 0; i < 4; ++i) d.storage.push_back(std::make_shared<ItemSlotData>("", 1));
  d.potionTable.Set("PotionTableSpot1", std::vector<std::string>(8, ""));
  d.potionTable.Set("PotionTableSpot2", std::vector<std::string>(8, ""));
  return d;
}

// ---- writing ----

namespace {

OrderedJson Vec2(engine::Vector2 v) { return OrderedJson{{"x", v.x}, {"y", v.y}}; }
OrderedJson Vec3(engine::Vector3 v) { return OrderedJson{{"x", v.x}, {"y", v.y}, {"z", v.z}}; }

OrderedJson StringMap(const OrderedMap<std::string, std::string>& m) {
  OrderedJson j = OrderedJson::object();
  for (const auto& [k, v] : m) j[k] = v;
  return j;
}

}  // namespace

void to_json(OrderedJson& j, const SaveData& d) {
  j = OrderedJson::object();
  j["saveDate"] = d.saveDate;
  j["bgm"] = d.bgm;
  j["tut"] = d.tut;
  j["upgradeBottle"] = d.upgradeBottle;
  j["money"] = d.money;
  j["moneyTmp"] = d.moneyTmp;
  j["gem"] = d.gem;
  j["gemTmp"] = d.gemTmp;
  j["cashMoney"] = d.cashMoney;
  j["cashMoneyTmp"] = d.cashMoneyTmp;
  j["cashMaxLV"] = d.cashMaxLV;
  j["bottles"] = d.bottles;
  j["methLV"] = d.methLV;
  j["plantLV"] = d.plantLV;
  j["themeInd"] = d.themeInd;
  j["waitBottle"] = d.waitBottle;
  j["unlockedSpot"] = StringMap(d.unlockedSpot);
  j["unlocked"] = d.unlocked;
  j["unlockedCustomer"] = d.unlockedCustomer;
  j["visibleCustomer"] = d.visibleCustomer;
  j["itemTable"] = StringMap(d.itemTable);
  OrderedJson customers = OrderedJson::array();
  for (const auto& c : d.customers)
    customers.push_back(OrderedJson{{"customerName", c.customerName},
                                    {"pickedItem", c.pickedItem},
                                    {"position", Vec2(c.position)},
                                    {"paid", c.paid},
                                    {"goingOut", c.goingOut}});
  j["customers"] = std::move(customers);
  OrderedJson storage = OrderedJson::array();
  for (const auto& s : d.storage) storage.push_back(OrderedJson{{"name", s->name}, {"num", s->num}});
  j["storage"] = std::move(storage);
  OrderedJson plot = OrderedJson::object();
  for (const auto& [k, p] : d.plot)
    plot[k] = OrderedJson{{"growthTime", p.growthTime},
                          {"timeleft", p.timeleft},
                          {"growStep", p.growStep},
                          {"level", p.level},
                          {"tree", p.tree}};
  j["plot"] = std::move(plot);
  OrderedJson coins = OrderedJson::array();
  for (const auto& c : d.coins)
    coins.push_back(OrderedJson{{"price", c.price}, {"position", Vec3(c.position)}});
  j["coins"] = std::move(coins);
  OrderedJson meth = OrderedJson::array();
  for (const auto& m : d.meth)
    meth.push_back(OrderedJson{{"itemName", m.itemName}, {"timeLeft", m.timeLeft}, {"timeMax", m.timeMax}});
  j["meth"] = std::move(meth);
  OrderedJson potionTable = OrderedJson::object();
  for (const auto& [k, list] : d.potionTable) potionTable[k] = list;
  j["potionTable"] = std::move(potionTable);
}

// ---- reading: every field present with its type, nothing else ----

namespace {

[[noreturn]] void Fail(const std::string& path, const std::string& reason) {
  throw SaveDataError((path.empty() ? std::string("/") : path) + ": " + reason);
}

const char* TypeName(const OrderedJson& j) { return j.type_name(); }

// Checks that j is an object with exactly these keys.
void Fields(const OrderedJson& j, const std::string& path, std::initializer_list<const char*> names) {
  if (!j.is_object()) Fail(path, std::string("expected an object, found ") + TypeName(j));
  for (const char* n : names)
    if (!j.contains(n)) Fail(JsonChild(path, n), "missing field");
  if (j.size() != names.size()) {
    for (const auto& [k, v] : j.items()) {
      bool known = false;
      for (const char* n : names) known = known || k == n;
      if (!known) Fail(JsonChild(path, k), "unknown field");
    }
  }
}

int Int(const OrderedJson& j, const std::string& path) {
  if (j.is_number_unsigned()) {
    if (j.get<std::uint64_t>() > static_cast<std::uint64_t>(INT_MAX)) Fail(path, "integer out of range");
    return static_cast<int>(j.get<std::uint64_t>());
  }
  if (j.is_number_integer()) {
    const auto v = j.get<std::int64_t>();
    if (v < INT_MIN || v > INT_MAX) Fail(path, "integer out of range");
    return static_cast<int>(v);
  }
  Fail(path, std::string("expected an int, found ") + TypeName(j));
}

float Float(const OrderedJson& j, const std::string& path) {
  if (!j.is_number()) Fail(path, std::string("expected a number, found ") + TypeName(j));
  const double v = j.get<double>();
  if (!std::isfinite(v) || std::fabs(v) > FLT_MAX) Fail(path, "number out of range");
  return static_cast<float>(v);
}

bool Bool(const OrderedJson& j, const std::string& path) {
  if (!j.is_boolean()) Fail(path, std::string("expected a bool, found ") + TypeName(j));
  return j.get<bool>();
}

std::string String(const OrderedJson& j, const std::string& path) {
  if (!j.is_string()) Fail(path, std::string("expected a string, found ") + TypeName(j));
  return j.get<std::string>();
}

const OrderedJson& Array(const OrderedJson& j, const std::string& path) {
  if (!j.is_array()) Fail(path, std::string("expected an array, found ") + TypeName(j));
  return j;
}

const OrderedJson& Object(const OrderedJson& j, const std::string& path) {
  if (!j.is_object()) Fail(path, std::string("expected an object, found ") + TypeName(j));
  return j;
}

std::vector<std::string> Strings(const OrderedJson& j, const std::string& path) {
  std::vector<std::string> out;
  out.reserve(Array(j, path).size());
  for (std::size_t i = 0; i < j.size(); ++i) out.push_back(String(j[i], JsonChild(path, i)));
  return out;
}

OrderedMap<std::string, std::string> StringMap(const OrderedJson& j, const std::string& path) {
  OrderedMap<std::string, std::string> out;
  for (const auto& [k, v] : Object(j, path).items()) out.Set(k, String(v, JsonChild(path, k)));
  return out;
}

engine::Vector2 Vec2(const OrderedJson& j, const std::string& path) {
  Fields(j, path, {"x", "y"});
  return {Float(j["x"], JsonChild(path, "x")), Float(j["y"], JsonChild(path, "y"))};
}

engine::Vector3 Vec3(const OrderedJson& j, const std::string& path) {
  Fields(j, path, {"x", "y", "z"});
  return {Float(j["x"], JsonChild(path, "x")), Float(j["y"], JsonChild(path, "y")),
          Float(j["z"], JsonChild(path, "z"))};
}

}  // namespace

void from_json(const OrderedJson& j, SaveData& d) {
  const std::string root;
  Fields(j, root,
         {"saveDate",
          "bgm",
          "tut",
          "upgradeBottle",
          "money",
          "moneyTmp",
          "gem",
          "gemTmp",
          "cashMoney",
          "cashMoneyTmp",
          "cashMaxLV",
          "bottles",
          "methLV",
          "plantLV",
          "themeInd",
          "waitBottle",
          "unlockedSpot",
          "unlocked",
          "unlockedCustomer",
          "visibleCustomer",
          "itemTable",
          "customers",
          "storage",
          "plot",
          "coins",
          "meth",
          "potionTable"});
  auto at = [&](const char* name) -> const OrderedJson& { return j[name]; };
  auto p = [&](const char* name) { return JsonChild(root, name); };
  SaveData out;
  out.saveDate = String(at("saveDate"), p("saveDate"));
  out.bgm = String(at("bgm"), p("bgm"));
  out.tut = Bool(at("tut"), p("tut"));
  out.upgradeBottle = Bool(at("upgradeBottle"), p("upgradeBottle"));
  out.money = Int(at("money"), p("money"));
  out.moneyTmp = Int(at("moneyTmp"), p("moneyTmp"));
  out.gem = Int(at("gem"), p("gem"));
  out.gemTmp = Int(at("gemTmp"), p("gemTmp"));
  out.cashMoney = Int(at("cashMoney"), p("cashMoney"));
  out.cashMoneyTmp = Int(at("cashMoneyTmp"), p("cashMoneyTmp"));
  out.cashMaxLV = Int(at("cashMaxLV"), p("cashMaxLV"));
  out.bottles = Int(at("bottles"), p("bottles"));
  out.methLV = Int(at("methLV"), p("methLV"));
  out.plantLV = Int(at("plantLV"), p("plantLV"));
  out.themeInd = Int(at("themeInd"), p("themeInd"));
  out.waitBottle = Float(at("waitBottle"), p("waitBottle"));
  out.unlockedSpot = StringMap(at("unlockedSpot"), p("unlockedSpot"));
  out.unlocked = Strings(at("unlocked"), p("unlocked"));
  out.unlockedCustomer = Strings(at("unlockedCustomer"), p("unlockedCustomer"));
  out.visibleCustomer = Strings(at("visibleCustomer"), p("visibleCustomer"));
  out.itemTable = StringMap(at("itemTable"), p("itemTable"));

  const std::string cPath = p("customers");
  const OrderedJson& customers = Array(at("customers"), cPath);
  for (std::size_t i = 0; i < customers.size(); ++i) {
    const std::string e = JsonChild(cPath, i);
    const OrderedJson& c = customers[i];
    Fields(c, e, {"customerName", "pickedItem", "position", "paid", "goingOut"});
    PersonSaveData person(String(c["customerName"], JsonChild(e, "customerName")),
                          String(c["pickedItem"], JsonChild(e, "pickedItem")),
                          Bool(c["paid"], JsonChild(e, "paid")),
                          Bool(c["goingOut"], JsonChild(e, "goingOut")));
    person.position = Vec2(c["position"], JsonChild(e, "position"));
    out.customers.push_back(std::move(person));
  }

  const std::string sPath = p("storage");
  const OrderedJson& storage = Array(at("storage"), sPath);
  for (std::size_t i = 0; i < storage.size(); ++i) {
    const std::string e = JsonChild(sPath, i);
    Fields(storage[i], e, {"name", "num"});
    out.storage.push_back(std::make_shared<ItemSlotData>(String(storage[i]["name"], JsonChild(e, "name")),
                                                         Int(storage[i]["num"], JsonChild(e, "num"))));
  }

  const std::string plPath = p("plot");
  for (const auto& [k, v] : Object(at("plot"), plPath).items()) {
    const std::string e = JsonChild(plPath, k);
    Fields(v, e, {"growthTime", "timeleft", "growStep", "level", "tree"});
    PlotData plot;
    plot.growthTime = Float(v["growthTime"], JsonChild(e, "growthTime"));
    plot.timeleft = Float(v["timeleft"], JsonChild(e, "timeleft"));
    plot.growStep = Int(v["growStep"], JsonChild(e, "growStep"));
    plot.level = Int(v["level"], JsonChild(e, "level"));
    plot.tree = Strings(v["tree"], JsonChild(e, "tree"));
    out.plot.Set(k, std::move(plot));
  }

  const std::string coPath = p("coins");
  const OrderedJson& coins = Array(at("coins"), coPath);
  for (std::size_t i = 0; i < coins.size(); ++i) {
    const std::string e = JsonChild(coPath, i);
    Fields(coins[i], e, {"price", "position"});
    CoinData coin(Int(coins[i]["price"], JsonChild(e, "price")));
    coin.position = Vec3(coins[i]["position"], JsonChild(e, "position"));
    out.coins.push_back(coin);
  }

  const std::string mPath = p("meth");
  const OrderedJson& meth = Array(at("meth"), mPath);
  for (std::size_t i = 0; i < meth.size(); ++i) {
    const std::string e = JsonChild(mPath, i);
    Fields(meth[i], e, {"itemName", "timeLeft", "timeMax"});
    MethData batch(String(meth[i]["itemName"], JsonChild(e, "itemName")),
                   Float(meth[i]["timeMax"], JsonChild(e, "timeMax")));
    batch.timeLeft = Float(meth[i]["timeLeft"], JsonChild(e, "timeLeft"));
    out.meth.push_back(std::move(batch));
  }

  const std::string ptPath = p("potionTable");
  for (const auto& [k, v] : Object(at("potionTable"), ptPath).items())
    out.potionTable.Set(k, Strings(v, JsonChild(ptPath, k)));

  d = std::move(out);
}

SaveData ReadSaveData(const OrderedJson& j) {
  SaveData d;
  from_json(j, d);
  return d;
}

bool ParseSaveData(const OrderedJson& j) {
  try {
    SaveData d;
    from_json(j, d);
    return true;
  } catch (const SaveDataError&) {
    return false;
  }
}

bool ParseSaveDataText(std::string_view text) {
  OrderedJson j = OrderedJson::parse(text, nullptr, /*allow_exceptions=*/false);
  if (j.is_discarded()) return false;
  return ParseSaveData(j);
}

}  // namespace brew
