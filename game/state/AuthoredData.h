#pragma once
// The authored records: items, plant kinds, recipes, catalog entries, customer kinds, alert messages,
// customer remarks and font styles. Read-only while the game runs.
//
// Pictures (`image`) are sprite names and placed objects (`obj`, `tree`) are names of object templates;
// the renderer and the template registry resolve them. Every asset knows its own asset name (`name`).
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/state/NameList.h"

namespace brew {

// A title and a body of text in one language.
struct DescriptionData {
  std::string name;
  std::string desc;
  bool operator==(const DescriptionData&) const = default;
};

// The theme thank-you's two messages in each language (content/thanks.json); only `desc` is shown.
struct ThanksTexts {
  DescriptionData TH, TH2, EN, EN2, ES, ES2, FR, FR2;
  bool operator==(const ThanksTexts&) const = default;
};

// The field of a per-language record whose name equals the language code ("TH", "EN", "ES", "FR"),
// or nullptr for any other code.
template <class R>
auto ByLanguage(R& record, std::string_view code) -> decltype(&record.TH) {
  if (code == "TH") return &record.TH;
  if (code == "EN") return &record.EN;
  if (code == "ES") return &record.ES;
  if (code == "FR") return &record.FR;
  return nullptr;
}

// The field of a per-language record for the language code, English for any other code.
template <class R>
const auto& InLanguage(const R& record, std::string_view code) {
  const auto* field = ByLanguage(record, code);
  return field != nullptr ? *field : record.EN;
}

class DescriptionDatabase {
 public:
  virtual ~DescriptionDatabase() = default;
  std::string name;  // asset name
  std::string image;
  DescriptionData TH, EN, ES, FR;
};

// One customer kind; its image dresses the customer and its album slot.
class PersonData : public DescriptionDatabase {};

class ItemData {
 public:
  virtual ~ItemData() = default;
  std::string name;  // asset name: the key in Database.items and in the save record
  std::string image;
  NameList::ItemType type = NameList::ItemType::Decoration;
  DescriptionData TH, EN, ES, FR;
  int price = 1;
  int value = 1;
  NameList::ValueType valueType = NameList::ValueType::Fame;
  int addValue = 1;
  std::string obj;
};

// A plant kind: an item that also names the grown plant's template.
class TreeData : public ItemData {
 public:
  std::string tree;
};

class RecipeData {
 public:
  std::string name;        // asset name
  std::string potionName;  // the potion made; the loader replaces "" by the asset name
  std::vector<std::string> ingredients;
  int time = 60;
  // The potion made, falling back to the asset name when potionName is "".
  [[nodiscard]] const std::string& PotionName() const { return potionName.empty() ? name : potionName; }
};

class UnlockData {
 public:
  std::string name;  // asset name: the key in Database.catalog and the name in Database.unlock
  NameList::UnlockType upgradeType = NameList::UnlockType::Decoration;
  std::shared_ptr<const ItemData> item;  // null for Cashier and Theme entries authored without one
  std::string image;
  DescriptionData TH, EN, ES, FR;
  int coin = 0;
  int gem = 0;
  std::string spotName;
  int gemReward = 0;
  int levelReward = 0;
  NameList::CameraFocus camera = NameList::CameraFocus::Shop;
  bool scanPathFinding = false;
};

// One alert message in the four languages.
class ConversationScript {
 public:
  std::string name;
  std::string TH, EN, ES, FR;
};

// The remarks of one price tier: one array of lines per language.
class CustomerMessageScript {
 public:
  std::string name;
  std::vector<std::string> TH, EN, ES, FR;
};

// The font style of one language (asset named by the language code).
class FontStyleDatabase {
 public:
  std::string name;
  std::string font;
  int size = 30;
};

struct TitleNameData {
  std::string TH, EN, ES, FR;
};

// One row of the customer gem table: the kind joins the game at this gem total.
struct CustomerUnlock {
  std::string customerName;
  int gemRequire = 0;
};

}  // namespace brew
