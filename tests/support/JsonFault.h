#pragma once
// The message of the JSON fault a read raises, for tests that pin faults word for word.
#include <functional>
#include <string>

#include "engine/json/JsonReader.h"

namespace brew::testing {

// What the read's JsonError says, or "(accepted)" when it raises none.
inline std::string JsonFaultOf(const std::function<void()>& read) {
  try {
    read();
  } catch (const engine::JsonError& e) {
    return e.what();
  }
  return "(accepted)";
}

}  // namespace brew::testing
