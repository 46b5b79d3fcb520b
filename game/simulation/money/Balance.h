#pragma once
// Sums of the record's balances, held in their 32-bit range.
#include <algorithm>
#include <limits>

namespace brew {

// balance + amount, at the ends of the 32-bit range when it would leave it.
inline int AddToBalance(int balance, long long amount) {
  return static_cast<int>(std::clamp<long long>(balance + amount, std::numeric_limits<int>::min(),
                                                std::numeric_limits<int>::max()));
}

}  // namespace brew
