#pragma once
// Database: every authored record of the game, on the hub object beside GameManager.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/state/AuthoredData.h"
#include "game/state/OrderedMap.h"

namespace brew {

// The authored tables as loaded from content/*.json (LoadContent, ContentLoader.h). Move-only: the
// plant list and the catalog share their records with `items`.
struct ContentTables {
  ContentTables() = default;
  ContentTables(const ContentTables&) = delete;
  ContentTables& operator=(const ContentTables&) = delete;
  ContentTables(ContentTables&&) noexcept = default;
  ContentTables& operator=(ContentTables&&) noexcept = default;
  ~ContentTables() = default;

  OrderedMap<std::string, ItemData> items;  // plant kinds are TreeData
  OrderedMap<std::string, PersonData> people;
  OrderedMap<std::string, ConversationScript> messages;
  CustomerMessageScript messageLow;
  CustomerMessageScript messageMid;
  CustomerMessageScript messageHigh;
  std::vector<std::shared_ptr<const TreeData>> tree;  // the same records as in `items`
  std::vector<RecipeData> recipe;
  OrderedMap<std::string, UnlockData> catalog;
  std::vector<std::string> unlock;
  // The new game's layout: spot name -> item name (SaveData::NewGame's unlockedSpot).
  OrderedMap<std::string, std::string> newGameLayout;

  // Authored tables that other components read; the scene assembly hands them over:
  // the customer gem table (PeopleManager.unlock) in rising order of gemRequire,
  std::vector<CustomerUnlock> customerUnlock;
  // the themes' objects (ThemeBox.themes): spot name -> one item per theme (null: leave the spot),
  OrderedMap<std::string, std::vector<std::shared_ptr<const ItemData>>> themes;
  // the font style of each language code,
  OrderedMap<std::string, FontStyleDatabase> fonts;
  // the cash register's cap per register level (CashierUI.levelCoinMax),
  std::vector<int> levelCoinMax;
  // the theme thank-you's first and second message in every language (ThankBox).
  ThanksTexts thanks;
  // and the tutorial's messages by field name ("TH1" ... "FR4": the fields of Tutorial).
  OrderedMap<std::string, DescriptionData> tutorialTexts;
};

class Database : public engine::Component, public ContentTables {
 public:
  // Takes the given tables (for a scene built with content already loaded); the creation step then
  // loads nothing.
  void Assign(ContentTables tables);
  [[nodiscard]] bool loaded() const { return loaded_; }

 protected:
  // Loads content/*.json unless tables were assigned; a content fault throws ContentError.
  void Awake() override;

 private:
  bool loaded_ = false;
};

}  // namespace brew
