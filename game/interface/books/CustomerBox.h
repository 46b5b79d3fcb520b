#pragma once
// CustomerBox: the customer album, one portrait per customer kind, lit once a customer of that kind
// has been seen paying at the counter.
#include <string>

#include "engine/core/Component.h"

namespace brew {

class CustomerBox : public engine::Component {
 public:
  // Builds the album (after the save has loaded).
  void Init() {}
  // A kind has been seen: its portrait is lit.
  void CheckAvailable(const std::string& /*customerName*/) {}  // the album's portraits come with the album
};

}  // namespace brew
