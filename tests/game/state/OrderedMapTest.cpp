#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/state/OrderedMap.h"

namespace brew {
namespace {

using Map = OrderedMap<std::string, std::vector<std::string>>;

std::vector<std::string> KeysOf(const Map& m) {
  std::vector<std::string> out;
  for (const auto& [k, v] : m) out.push_back(k);
  return out;
}

TEST(OrderedMapTest, EnumeratesInInsertionOrder) {
  Map m;
  for (const char* k : {"zeta", "alpha", "PlantSpot10", "PlantSpot2", "mid"}) m.Set(k, {});
  EXPECT_EQ(KeysOf(m), (std::vector<std::string>{"zeta", "alpha", "PlantSpot10", "PlantSpot2", "mid"}));
  m.Set("alpha", {"x"});  // replacing keeps the place
  EXPECT_EQ(m.KeyAt(1), "alpha");
  EXPECT_EQ(m.At("alpha"), std::vector<std::string>{"x"});
  EXPECT_TRUE(m.Remove("PlantSpot10"));
  EXPECT_FALSE(m.Remove("PlantSpot10"));
  EXPECT_EQ(KeysOf(m), (std::vector<std::string>{"zeta", "alpha", "PlantSpot2", "mid"}));
  EXPECT_EQ(m.At("mid"), std::vector<std::string>{});  // the index follows the removal
  m["new"].push_back("y");
  EXPECT_EQ(m.KeyAt(4), "new");
  EXPECT_THROW(m.Add("zeta", {}), std::invalid_argument);
  EXPECT_THROW((void)m.At("nope"), std::out_of_range);
  EXPECT_EQ(m.Find("nope"), nullptr);
}

// Scene objects keep the entry they show while the map grows: the reference stays the record's entry.
TEST(OrderedMapTest, EntriesStayPutWhileTheMapGrows) {
  Map m;
  m.Set("PotionTableSpot1", std::vector<std::string>(8, ""));
  std::vector<std::string>& shown = m.At("PotionTableSpot1");
  const std::shared_ptr<std::vector<std::string>> handle = m.Share("PotionTableSpot1");
  for (int i = 0; i < 1000; ++i) m.Set("k" + std::to_string(i), {});
  shown[3] = "potion2";
  EXPECT_EQ(m.At("PotionTableSpot1")[3], "potion2");
  EXPECT_EQ(handle.get(), &shown);
  // A later replacement under the key leaves the old holder with its own object.
  m.Set("PotionTableSpot1", std::vector<std::string>(8, ""));
  EXPECT_EQ((*handle)[3], "potion2");
  EXPECT_EQ(m.At("PotionTableSpot1")[3], "");
}

TEST(OrderedMapTest, CopyIsDeep) {
  Map a;
  a.Set("k", {"1"});
  Map b = a;
  b.At("k")[0] = "2";
  EXPECT_EQ(a.At("k")[0], "1");
  EXPECT_FALSE(a == b);
  b.At("k")[0] = "1";
  EXPECT_TRUE(a == b);
}

}  // namespace
}  // namespace brew
