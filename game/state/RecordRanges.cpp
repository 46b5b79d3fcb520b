/*
 * Checks a save record field by field against fixed limits and the sizes of the content tables,
 * changing nothing. CheckRecordRanges builds a JSON path for each value and passes it to AtLeast
 * or Within, which throw through Refuse, so the first bad field ends the check and is the only one
 * reported.
 */
#include "game/state/RecordRanges.h"

#include <string>

#include "engine/json/JsonReader.h"
#include "game/state/Database.h"

namespace brew {

namespace {

using engine::JsonReader;

[[noreturn]] void Refuse(const std::string& at, const std::string& reason) {
  throw SaveDataError(at + ": " + reason);
}

template <class T>
void AtLeast(const std::string& at, T value, T lowest) {
  if (value < lowest) Refuse(at, std::to_string(value) + " is below " + std::to_string(lowest));
}

template <class T>
void Within(const std::string& at, T value, T lowest, T highest) {
  if (value < lowest || value > highest)
    Refuse(at, std::to_string(value) + " is outside " + std::to_string(lowest) + " to " +
                   std::to_string(highest));
}

// The size of the first spot's list stands for all spots; with no spots the result is 0, so only
// theme index 0 passes.
std::size_t ThemeCount(const ContentTables& content) {
  for (const auto& [spot, themes] : content.themes) return themes.size();
  return 0;
}

}  // namespace

void CheckRecordRanges(const SaveData& d, const ContentTables& content) {
  const std::pair<const char*, int> counts[] = {
      {"/money", d.money},         {"/moneyTmp", d.moneyTmp},   {"/gem", d.gem},
      {"/gemTmp", d.gemTmp},       {"/cashMoney", d.cashMoney}, {"/cashMoneyTmp", d.cashMoneyTmp},
      {"/cashMaxLV", d.cashMaxLV}, {"/bottles", d.bottles},     {"/methLV", d.methLV},
      {"/plantLV", d.plantLV}};
  for (const auto& [at, value] : counts) AtLeast(at, value, 0);
  // themeInd counts the themes from 1 as the chooser numbers them; 0 stands for "none chosen".
  Within("/themeInd", d.themeInd, 0, static_cast<int>(ThemeCount(content)));
  // The limit is written 0.0F because AtLeast deduces one type from both arguments; a plain 0
  // would not compile beside a float.
  AtLeast("/waitBottle", d.waitBottle, 0.0F);
  for (std::size_t i = 0; i < d.storage.size(); ++i) {
    if (!d.storage[i]) continue;
    const ItemSlotData& slot = *d.storage[i];
    const std::string at = JsonReader::Child(JsonReader::Child("/storage", i), "num");
    // An unnamed slot may hold 0, but a named one needs at least 1, so a name with num 0 is
    // refused.
    AtLeast(at, slot.num, slot.name.empty() ? 0 : 1);
  }
  const int levels = static_cast<int>(content.tree.size());
  for (const auto& [name, plot] : d.plot) {
    const std::string at = JsonReader::Child("/plot", name);
    // With 5 entries in content.tree, levels 1 to 5 pass; with none the limit falls back to 1,
    // since a range of 1 to 0 would refuse every level.
    Within(JsonReader::Child(at, "level"), plot.level, 1, levels > 0 ? levels : 1);
    Within(JsonReader::Child(at, "growStep"), plot.growStep, 0, 3);
    AtLeast(JsonReader::Child(at, "growthTime"), plot.growthTime, 0.0F);
    AtLeast(JsonReader::Child(at, "timeleft"), plot.timeleft, 0.0F);
    if (plot.tree.size() > 3)
      Refuse(JsonReader::Child(at, "tree"),
             "holds " + std::to_string(plot.tree.size()) + " places; a plot has 3");
  }
  for (std::size_t i = 0; i < d.coins.size(); ++i)
    AtLeast(JsonReader::Child(JsonReader::Child("/coins", i), "price"), d.coins[i].price, 0);
  for (std::size_t i = 0; i < d.meth.size(); ++i) {
    const std::string at = JsonReader::Child("/meth", i);
    AtLeast(JsonReader::Child(at, "timeLeft"), d.meth[i].timeLeft, 0.0F);
    AtLeast(JsonReader::Child(at, "timeMax"), d.meth[i].timeMax, 0.0F);
  }
}

}  // namespace brew
