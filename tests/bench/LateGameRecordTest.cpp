// The late game's record holds only what a play can leave in a save, so that the benchmarks and the
// soaks that start from it meet what a player meets. Each rule is also shown to name a fault planted in
// the record, so that a record that passes has been checked.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "bench/support/LateGame.h"
#include "game/state/ContentLoader.h"
#include "game/state/Database.h"
#include "game/state/SaveData.h"

namespace brew {
namespace {

// Checks the late game's record against a table of rules, each pairing a name with a function that
// returns an empty string or a text naming the breach. One test runs the whole table over the
// untouched record and then confirms that the shop is still full and busy. The other damages a new
// record in one place per case and expects the rule of that name, and no other, to object. The
// limits here are what the rules compare against.
constexpr std::size_t kMaxCustomers = 20;
// The limits are also spelled out in the rule names, which the planted cases repeat, so a changed
// limit means changing those texts as well.
constexpr std::size_t kMaxBatches = 30;
constexpr std::size_t kTreesPerPlot = 3;

bool Holds(const std::vector<std::string>& list, const std::string& name) {
  return std::find(list.begin(), list.end(), name) != list.end();
}

// Gives the first name met a second time, or an empty string when all differ: a, b, b, a gives b.
// The set's insert reports false for a name it already holds.
std::string Repeated(const std::vector<std::string>& list) {
  std::set<std::string> seen;
  for (const std::string& name : list)
    if (!seen.insert(name).second) return name;
  return {};
}

// A rule of the saves a play writes: empty when the record keeps it, else what breaks it.
struct Rule {
  // Also the key by which a planted case finds its rule, so the two texts must match exactly.
  const char* name;
  std::function<std::string(const SaveData&, const ContentTables&)> broken;
};

// Built once, on the first call, and shared by both tests. The checks keep no state, so they can
// run over one record after another.
const std::vector<Rule>& Rules() {
  static const std::vector<Rule> rules = {
      // A customer pays and turns to the door in one step, with the good in hand.
      {"a customer who paid is on the way out with the good",
       [](const SaveData& d, const ContentTables&) -> std::string {
         for (std::size_t i = 0; i < d.customers.size(); ++i) {
           const PersonSaveData& p = d.customers[i];
           // The number is the position in the saved list, counted from zero.
           if (p.paid && (!p.goingOut || p.pickedItem.empty())) return "customer " + std::to_string(i);
         }
         return {};
       }},
      // Only one who gave up browsing leaves unpaid, and that one took nothing.
      {"a customer on the way out with a good has paid for it",
       [](const SaveData& d, const ContentTables&) -> std::string {
         for (std::size_t i = 0; i < d.customers.size(); ++i) {
           const PersonSaveData& p = d.customers[i];
           if (p.goingOut && !p.pickedItem.empty() && !p.paid) return "customer " + std::to_string(i);
         }
         return {};
       }},
      {"at most 20 customers, one of each kind, every kind unlocked",
       [](const SaveData& d, const ContentTables&) -> std::string {
         if (d.customers.size() > kMaxCustomers) return std::to_string(d.customers.size()) + " customers";
         std::vector<std::string> kinds;
         for (const PersonSaveData& p : d.customers) {
           if (!Holds(d.unlockedCustomer, p.customerName)) return p.customerName + " is not unlocked";
           kinds.push_back(p.customerName);
         }
         // One customer of each kind means that no name may appear twice among those present.
         const std::string twice = Repeated(kinds);
         return twice.empty() ? std::string() : "two customers of " + twice;
       }},
      {"each kind unlocked once and seen once, and only unlocked kinds seen",
       [](const SaveData& d, const ContentTables&) -> std::string {
         if (std::string n = Repeated(d.unlockedCustomer); !n.empty()) return n + " unlocked twice";
         if (std::string n = Repeated(d.visibleCustomer); !n.empty()) return n + " seen twice";
         for (const std::string& n : d.visibleCustomer)
           if (!Holds(d.unlockedCustomer, n)) return n + " seen but not unlocked";
         return {};
       }},
      {"a sown plot grows three trees of the kinds its level reaches",
       [](const SaveData& d, const ContentTables& content) -> std::string {
         for (const auto& [name, plot] : d.plot) {
           // A plot at step 0 counts as unsown, so neither its trees nor its level are looked at.
           if (plot.growStep == 0) continue;
           if (plot.tree.size() != kTreesPerPlot)
             return name + " has " + std::to_string(plot.tree.size()) + " trees";
           // The level says how many kinds from the front of the content list may grow, held
           // between 0 and the list's size. With 5 kinds, level 2 allows the first two and level 9
           // all five. Without the lower bound a negative level would turn into a huge unsigned
           // number, and without the upper one the search below would run past the end.
           const std::size_t reach =
               std::min<std::size_t>(static_cast<std::size_t>(std::max(plot.level, 0)), content.tree.size());
           for (const std::string& tree : plot.tree) {
             const auto first = content.tree.begin();
             // At level 0 the range is empty and none_of is true, so a sown plot there fails on
             // its first tree.
             if (std::none_of(first, first + static_cast<std::ptrdiff_t>(reach),
                              [&](const auto& kind) { return kind->name == tree; }))
               return name + " grows " + tree + " beyond its level";
           }
         }
         return {};
       }},
      {"at most 30 batches brew",
       [](const SaveData& d, const ContentTables&) -> std::string {
         return d.meth.size() > kMaxBatches ? std::to_string(d.meth.size()) + " batches" : std::string();
       }},
  };
  return rules;
}

class LateGameRecordTest : public ::testing::Test {
 protected:
  // GoogleTest makes a new fixture for each test, so each loads its own tables. The planted tree
  // case reads them through its captured this.
  ContentTables content = LoadContent(ContentFolder());
};

TEST_F(LateGameRecordTest, HoldsOnlyWhatAPlayCanSave) {
  const SaveData d = bench::LateGameRecord();
  for (const Rule& rule : Rules()) EXPECT_EQ(rule.broken(d, content), "") << rule.name;
  // Still the busy late game the benchmarks measure.
  EXPECT_EQ(d.customers.size(), kMaxCustomers);
  // Both kinds of customer are needed, since the paid and unpaid rules would pass unnoticed on a
  // shop without them.
  EXPECT_TRUE(std::any_of(d.customers.begin(), d.customers.end(), [](const auto& p) { return p.paid; }));
  EXPECT_TRUE(std::any_of(d.customers.begin(), d.customers.end(),
                          [](const auto& p) { return !p.paid && !p.pickedItem.empty(); }));
}

TEST_F(LateGameRecordTest, EachRuleNamesItsPlantedFault) {
  struct Case {
    const char* rule;
    std::function<void(SaveData&)> plant;
  };
  // The cases lean on the record's layout: customer 0 has paid, customer 1 holds a good but has
  // neither paid nor turned to leave, and both named plots are sown. Adding one customer or one
  // batch breaks a limit only because the record is already at 20 and 30. The last tree kind is a
  // fault in PlantSpot2 only while that plot's level falls short of it.
  const std::vector<Case> cases = {
      {"a customer who paid is on the way out with the good",
       [](SaveData& d) { d.customers[1].paid = true; }},
      {"a customer who paid is on the way out with the good",
       [](SaveData& d) { d.customers[0].pickedItem.clear(); }},
      {"a customer on the way out with a good has paid for it",
       [](SaveData& d) { d.customers[1].goingOut = true; }},
      {"at most 20 customers, one of each kind, every kind unlocked",
       [](SaveData& d) { d.customers[1].customerName = d.customers[0].customerName; }},
      {"at most 20 customers, one of each kind, every kind unlocked",
       [](SaveData& d) { d.customers.push_back(d.customers.back()); }},
      {"each kind unlocked once and seen once, and only unlocked kinds seen",
       [](SaveData& d) { d.unlockedCustomer.push_back(d.unlockedCustomer.front()); }},
      {"each kind unlocked once and seen once, and only unlocked kinds seen",
       [](SaveData& d) { d.visibleCustomer.push_back(d.visibleCustomer.back()); }},
      {"a sown plot grows three trees of the kinds its level reaches",
       [](SaveData& d) { d.plot.At("PlantSpot1").tree.pop_back(); }},
      {"a sown plot grows three trees of the kinds its level reaches",
       [this](SaveData& d) { d.plot.At("PlantSpot2").tree[1] = content.tree.back()->name; }},
      {"at most 30 batches brew", [](SaveData& d) { d.meth.push_back(d.meth.front()); }},
  };
  for (const Case& c : cases) {
    // A new record for each case keeps one planted fault from showing up in the next.
    SaveData d = bench::LateGameRecord();
    c.plant(d);
    for (const Rule& rule : Rules()) {
      const bool named = !rule.broken(d, content).empty();
      // Comparing the two truths catches both failures: the intended rule staying silent, and
      // another rule objecting to a fault that is not its own.
      EXPECT_EQ(named, std::string(rule.name) == c.rule)
          << "planted for \"" << c.rule << "\", rule \"" << rule.name << "\"";
    }
  }
}

}  // namespace
}  // namespace brew
