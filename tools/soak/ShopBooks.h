#pragma once
// ShopBooks: the shop's promises, checked between frames of a running game. Every good is in a chest
// slot, on a table, in a customer's hand, or was carried out by a customer who paid for it; every price
// paid is on the counter, flying to the register, in the register or in the wallet (a register tap that
// doubles adds the register's cash once more); every shown balance plus what flies to it is its
// committed one; the shop floor's registers hold what their rules say; and no chest slot is claimed for
// goods that never come.
//
// Goods include the herbs growing on the greenhouse plots and the goods flying to the chest; a sowing
// adds its three herbs to the goods there are and takes its price from the money, a plot's level-up
// its price.
//
// New subsystems add their holders of goods to Goods() and their money to Committed().
#include <map>
#include <set>
#include <string>

#include "tools/soak/CatalogBooks.h"

namespace brew {
class Character;
class PointTarget;
}  // namespace brew

namespace brew::soak {

class ShopBooks {
 public:
  // Takes the goods and the money as they stand now as the starting point.
  void Open();
  // Just before a restart: notes what is held where, for the report of a restart that changes it.
  void BeforeRestart() { before_ = Holdings(); }
  // After a restart: the same goods and money must be there; then watching starts afresh.
  [[nodiscard]] std::string Reopen();
  // Checks every promise; empty when all hold, else what broke.
  [[nodiscard]] std::string Check();

  // Before a tap on the register: remembers whether the tap would send the cash doubled.
  void BeforeRegisterTap();
  // After the frame of that tap.
  void AfterRegisterTap();

  // Goods by item name in the chest, on the tables, in hands, on the potion tables, in the brewing
  // queue, flying to the chest and growing on the plots, each potion a recipe makes counted as its two
  // ingredients.
  [[nodiscard]] static std::map<std::string, int> Goods();
  // The counter's coins, the register's committed cash and the wallet's committed money.
  [[nodiscard]] static long long Committed();
  [[nodiscard]] long long expectedMoney() const { return money_; }
  [[nodiscard]] const CatalogBooks& catalog() const { return catalog_; }
  // The balances, shown and committed, and the coins on the counter and in flight, as one line.
  [[nodiscard]] static std::string Holdings();

 private:
  [[nodiscard]] std::string CheckGoodsAndMoney();
  [[nodiscard]] static std::string CheckBalances();
  [[nodiscard]] std::string CheckRegisters();
  // Every stocked chest slot counts at least one, and every claimed empty one has goods flying to it.
  [[nodiscard]] static std::string CheckChest();
  // Sowings and level-ups since the last look: their herbs join the goods, their prices leave the money.
  void CountPlotWork();

  std::map<std::string, int> start_;  // every good there is: at the start, sold ones included
  std::map<std::string, int> sold_;
  std::map<const Character*, std::pair<std::string, bool>> seen_;  // good in hand, paid
  long long money_ = 0;  // committed at the start, plus every price paid and every bonus since
  std::set<const PointTarget*> buyPoints_;            // every buy point of the counter
  std::map<std::string, std::pair<int, int>> plots_;  // growth stage and level by plot, at the last look
  std::string before_;
  CatalogBooks catalog_;  // the purchases: their prices leave money_
  bool tapDoubles_ = false;
  long long tapCash_ = 0;
};

}  // namespace brew::soak
