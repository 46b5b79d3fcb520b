/*
 * Builds the record a new game starts with and converts a record to and from a JSON document. Both
 * directions are overload sets, Write and Read, that pick the handling by C++ type and recurse
 * through records, lists, maps and shared entries down to plain values. Records are walked with
 * ForEachField, so a field listed in Fields() is written and read with no code of its own here.
 * Reading carries the JSON path along for error messages and ends at the first fault with a
 * SaveDataError, which the Parse functions turn into false.
 */
#include "game/state/SaveData.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "engine/json/JsonReader.h"

namespace brew {

SaveData SaveData::NewGame(const OrderedMap<std::string, std::string>& layout) {
  SaveData d;
  for (const auto& [spot, item] : layout) d.unlockedSpot.Set(spot, item);
  d.unlockedCustomer = {"c1", "c2", "c3", "c4", "c5"};
  d.visibleCustomer = {"c1", "c2", "c3", "c4", "c5"};
  for (int i = 1; i <= 10; ++i) {
    PlotData p;
    // A new plot has three empty tree entries and otherwise PlotData's defaults: growStep 0 and
    // level 1. The loop names the plots PlantSpot1 to PlantSpot10, counting from 1.
    p.tree = {"", "", ""};
    d.plot.Set("PlantSpot" + std::to_string(i), std::move(p));
  }
  // Each slot needs its own object: one pointer pushed four times would make a change to one slot
  // show in all of them.
  for (int i = 0; i < 4; ++i) d.storage.push_back(std::make_shared<ItemSlotData>("", 1));
  d.potionTable.Set("PotionTableSpot1", std::vector<std::string>(8, ""));
  d.potionTable.Set("PotionTableSpot2", std::vector<std::string>(8, ""));
  return d;
}

// ---- the save file's form, driven by the field lists ----

namespace {

using engine::JsonReader;

void Write(OrderedJson& j, const std::string& v) { j = v; }
void Write(OrderedJson& j, bool v) { j = v; }
void Write(OrderedJson& j, int v) { j = v; }
void Write(OrderedJson& j, float v) { j = v; }
// The templates are declared before their bodies because they call each other: a list of shared
// entries holding records needs all three. Argument lookup would not find these overloads for
// standard types such as std::vector<std::string>.
template <Record T>
void Write(OrderedJson& j, const T& record);
template <class T>
void Write(OrderedJson& j, const std::shared_ptr<T>& entry);
template <class T>
void Write(OrderedJson& j, const std::vector<T>& list);
template <class V>
void Write(OrderedJson& j, const OrderedMap<std::string, V>& map);

// An object of the fields under their names, in declared order.
template <Record T>
void Write(OrderedJson& j, const T& record) {
  j = OrderedJson::object();
  ForEachField<T>([&](const auto& field) { Write(j[std::string(field.name)], record.*field.member); });
}
template <class T>
void Write(OrderedJson& j, const std::shared_ptr<T>& entry) {
  Write(j, *entry);
}
template <class T>
void Write(OrderedJson& j, const std::vector<T>& list) {
  // Set before the loop so that an empty list is written as [] and not as null.
  j = OrderedJson::array();
  for (const T& v : list) Write(j.emplace_back(), v);
}
// An object in the map's insertion order.
template <class V>
void Write(OrderedJson& j, const OrderedMap<std::string, V>& map) {
  j = OrderedJson::object();
  for (const auto& [key, value] : map) Write(j[key], value);
}

// Reading: every field present with its type, and nothing else.
void Read(const JsonReader& r, const OrderedJson& j, const std::string& at, std::string& out) {
  out = r.String(j, at);
}
void Read(const JsonReader& r, const OrderedJson& j, const std::string& at, bool& out) {
  out = r.Bool(j, at);
}
void Read(const JsonReader& r, const OrderedJson& j, const std::string& at, int& out) { out = r.Int(j, at); }
void Read(const JsonReader& r, const OrderedJson& j, const std::string& at, float& out) {
  out = r.Float(j, at);
}
template <Record T>
void Read(const JsonReader& r, const OrderedJson& j, const std::string& at, T& out);
template <class T>
void Read(const JsonReader& r, const OrderedJson& j, const std::string& at, std::shared_ptr<T>& out);
template <class T>
void Read(const JsonReader& r, const OrderedJson& j, const std::string& at, std::vector<T>& out);
template <class V>
void Read(const JsonReader& r, const OrderedJson& j, const std::string& at, OrderedMap<std::string, V>& out);

template <Record T>
void Read(const JsonReader& r, const OrderedJson& j, const std::string& at, T& out) {
  ForEachField<T>([&](const auto& field) {
    Read(r, r.Member(j, at, field.name), JsonReader::Child(at, field.name), out.*field.member);
  });
  // The fields have all been found by now, so an equal count rules out extra keys. An ItemSlotData
  // object with three members fails the test against its two fields, and the loop then finds the
  // key to name.
  if (j.size() == FieldCount<T>()) return;
  for (const auto& member : j.items()) {
    const std::string& key = member.key();
    bool known = false;
    ForEachField<T>([&](const auto& field) { known = known || field.name == key; });
    if (!known) r.Fail(JsonReader::Child(at, key), "unknown key");
  }
}
template <class T>
void Read(const JsonReader& r, const OrderedJson& j, const std::string& at, std::shared_ptr<T>& out) {
  // Every entry read gets a new object, so handles on the entry held before do not see the loaded
  // values.
  auto entry = std::make_shared<T>();
  Read(r, j, at, *entry);
  out = std::move(entry);
}
template <class T>
void Read(const JsonReader& r, const OrderedJson& j, const std::string& at, std::vector<T>& out) {
  const OrderedJson& list = r.Array(j, at);
  out.clear();
  out.reserve(list.size());
  for (std::size_t i = 0; i < list.size(); ++i)
    Read(r, list[i], JsonReader::Child(at, i), out.emplace_back());
}
template <class V>
void Read(const JsonReader& r, const OrderedJson& j, const std::string& at, OrderedMap<std::string, V>& out) {
  out.Clear();
  for (const auto& [key, value] : r.Object(j, at).items()) {
    V entry{};
    Read(r, value, JsonReader::Child(at, key), entry);
    out.Set(key, std::move(entry));
  }
}

void RaiseSaveDataError(const std::string& message) { throw SaveDataError(message); }

}  // namespace

void to_json(OrderedJson& j, const SaveData& d) { Write(j, d); }

// The record is read in full before the assignment, so d keeps its old content when reading
// throws.
void from_json(const OrderedJson& j, SaveData& d) { d = ReadSaveData(j); }

SaveData ReadSaveData(const OrderedJson& j, const std::string& file) {
  const JsonReader reader(file, RaiseSaveDataError);
  SaveData out;
  Read(reader, j, "", out);
  return out;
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
  // With exceptions off, a syntax error comes back as a discarded value, which has to be caught
  // before the fields are read.
  OrderedJson j = OrderedJson::parse(text, nullptr, /*allow_exceptions=*/false);
  if (j.is_discarded()) return false;
  return ParseSaveData(j);
}

}  // namespace brew
