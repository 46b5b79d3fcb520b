#pragma once
// CatalogBooks: the catalog's promises, checked between frames. Every bought entry is in `unlocked`
// once, appended after the earlier ones, and applied (its object on its spot, its level on the
// record); the money a purchase takes is the entry's price; the gem balance shown plus the gems still
// flying is the committed one; the input block always comes down; and outside the tutorial camera
// panning always comes back once no panel holds it.
#include <string>
#include <vector>

namespace brew::soak {

class CatalogBooks {
 public:
  // Game seconds the block or a panning switched off may last before it counts as stuck: the longest
  // sequence (an unlock with the new-recipes box) takes 5.5 s.
  static constexpr double kStuckSeconds = 12;

  // Takes the purchases on the record as the starting point.
  void Open();
  // Checks the promises after a frame of frameSeconds; the prices of new purchases leave `money`
  // (the committed money the shop's books expect). Empty when all hold, else what broke.
  [[nodiscard]] std::string Check(long long& money, double frameSeconds);
  // The prices paid since the start (for the summary).
  [[nodiscard]] long long spent() const { return spent_; }
  [[nodiscard]] std::size_t bought() const { return bought_; }

 private:
  // The gems shown plus those flying are the committed ones, but for the reward of the newest purchase
  // until its gem leaves at the end of the sequence.
  [[nodiscard]] std::string CheckGems(double frameSeconds);

  std::vector<std::string> seen_;  // `unlocked` at the last look
  long long pendingGems_ = 0;      // the reward of the newest purchase, until its gem flies
  double pendingFor_ = 0;
  double blockedFor_ = 0;
  double unpannedFor_ = 0;
  long long spent_ = 0;
  std::size_t bought_ = 0;
};

}  // namespace brew::soak
