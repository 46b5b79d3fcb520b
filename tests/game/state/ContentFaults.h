#pragma once
// Broken content files: a table of edits to a content file's JSON, each written over the file and
// loaded, and the fault the loader must name for it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "game/state/ContentLoader.h"

namespace brew::testing {

using ContentJson = nlohmann::ordered_json;

// One broken file: what is broken, the edit that breaks it, and a text the fault must contain.
struct JsonFault {
  const char* what;
  std::function<void(ContentJson&)> edit;
  const char* message;
};

// For every fault: the original with its edit is written to `file`, and `load` must throw a
// ContentError whose text contains the fault's message.
inline void ExpectJsonFaults(const ContentJson& original, const std::filesystem::path& file,
                             const std::function<void()>& load, const std::vector<JsonFault>& faults) {
  for (const JsonFault& f : faults) {
    SCOPED_TRACE(f.what);
    ContentJson j = original;
    f.edit(j);
    std::ofstream(file) << j.dump(1);
    try {
      load();
      ADD_FAILURE() << "loaded";
    } catch (const ContentError& e) {
      EXPECT_NE(std::string(e.what()).find(f.message), std::string::npos) << e.what();
    }
  }
}

}  // namespace brew::testing
