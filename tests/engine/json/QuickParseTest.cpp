#include <gtest/gtest.h>

#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "engine/json/JsonDocument.h"
#include "engine/json/QuickParse.h"

namespace {

using engine::Json;
using engine::QuickParse;

// The same tree: the same kinds (an unsigned 1 is not a signed 1 nor 1.0), values and member order.
void ExpectSameTree(const Json& got, const Json& want, const std::string& at = "") {
  ASSERT_EQ(got.type(), want.type()) << at;
  if (got.is_object()) {
    ASSERT_EQ(got.size(), want.size()) << at;
    auto g = got.items().begin();
    for (const auto& [key, value] : want.items()) {
      ASSERT_EQ(g.key(), key) << at;
      ExpectSameTree(g.value(), value, at + "/" + key);
      ++g;
    }
  } else if (got.is_array()) {
    ASSERT_EQ(got.size(), want.size()) << at;
    for (std::size_t i = 0; i < got.size(); ++i)
      ExpectSameTree(got[i], want[i], at + "/" + std::to_string(i));
  } else {
    EXPECT_EQ(got, want) << at;
  }
}

TEST(QuickParse, BuildsWhatTheLibraryBuilds) {
  const std::vector<std::string> texts = {
      R"({})",
      R"([])",
      R"(  {"a": 1, "b": [true, false, null], "c": {"d": "e"}}  )",
      "\t\r\n[1, -1, 0, -0, 18446744, -92233720368547758, 123456789012345678]",
      R"([0.5, -0.25, 1e3, 1E-3, 2.5e+2, 0.1, 3.14159265358979, 1e308, 4.9e-324, 0.0, -0.0, 0e5])",
      R"(["", "plain", "a\"b", "back\\slash", "sl\/ash", "\b\f\n\r\t"])",
      "[\"\xe0\xb8\x81\xe0\xb8\xb2\", \"caf\xc3\xa9\", \"\xf0\x9f\x8c\xbf\", \"\xef\xbf\xbd\"]",
      "[\"\xe0\xb8\x80\xe0\xb9\xbf\", \"\xe0\xb7\xbf\xe0\xba\x80\", \"\xe0\xb8\x81\\n\xe0\xb8\x81\"]",
      R"({"nested": [[[{"deep": [{"deeper": {}}]}]]]})",
      R"("a lone string")",
      R"(42)",
      R"(true)",
      R"(null)",
  };
  for (const auto& text : texts) {
    SCOPED_TRACE(text);
    const auto quick = QuickParse::Parse(text);
    ASSERT_TRUE(quick.has_value());
    ExpectSameTree(*quick, Json::parse(text));
  }
}

// A key given twice keeps its first place and its last value, in small objects and in large ones
// (found through the table of keys), also when one of the two writes it with an escape.
TEST(QuickParse, AKeyGivenTwiceIsAsTheLibraryKeepsIt) {
  std::string large = "{";
  for (int i = 0; i < 30; ++i) large += "\"k" + std::to_string(i) + "\": " + std::to_string(i) + ", ";
  large += R"("k3": "again", "k29": [1], "k0": {"x": 1}})";
  std::string escaped = "{";
  for (int i = 0; i < 20; ++i) escaped += "\"k" + std::to_string(i) + "\": " + std::to_string(i) + ", ";
  escaped += R"("k\/1": 5, "k/1": 6, "k5": 7})";
  for (const std::string& text : {std::string(R"({"a": 1, "b": 2, "a": 3})"), large, escaped}) {
    SCOPED_TRACE(text);
    const auto quick = QuickParse::Parse(text);
    ASSERT_TRUE(quick.has_value());
    ExpectSameTree(*quick, Json::parse(text));
  }
}

// Every text the library refuses is given up on (so that the library names the fault), and so is the
// text this reader leaves to the library: "\u" escapes, numbers that may not fit, a byte order mark.
TEST(QuickParse, GivesUpOnFaultsAndOnWhatItLeavesToTheLibrary) {
  const std::vector<std::string> refused = {
      "",
      " ",
      "{",
      "[1,]",
      R"({"a":1,})",
      R"({"a" 1})",
      R"({a: 1})",
      "01",
      "1.",
      ".5",
      "-",
      "1e",
      "+1",
      "tru",
      "nul",
      "[1] [2]",
      "{} x",
      "\"open",
      "\"tab\there\"",
      "\"\\x\"",
      "'single'",
      "[1 2]",
      "{\"a\":}",
      "\"\xc0\x80\"",
      "\"\xed\xa0\x80\"",
      "\"\xf5\x80\x80\x80\"",
      "\"\xe0\xb8\"",
      "\"\xe0\xb8\x81\xe0\"",
      "\"\xe0\xb8\x41\"",
      "\"\xe0\x9f\x80\"",
      "\"\xe0\xb8\x81\x01\"",
      "\"\x80\"",
      "1e400",
      "-1e400",
      "NaN",
      "[Infinity]",
  };
  for (const auto& text : refused) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(QuickParse::Parse(text).has_value());
    EXPECT_THROW([&] { const Json j = Json::parse(text); }(), Json::exception);
  }
  const std::vector<std::string> left = {
      R"("\u0041")", "12345678901234567890", "-12345678901234567890",
      "1e-400",      "\xef\xbb\xbf{}",       std::string(300, '[') + std::string(300, ']'),
  };
  for (const auto& text : left) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(QuickParse::Parse(text).has_value());
    EXPECT_NO_THROW([&] { const Json j = Json::parse(text); }());
  }
}

// The keys of one member's object come as the library's tree lists them, from texts that Parse takes and
// that hold the member once, with an object for each key; on anything else it gives up, so that the caller
// reads the whole text (and names its fault).
TEST(QuickParse, TheKeysOfAMembersObjectAreTheTreesKeys) {
  const std::vector<std::string> taken = {
      R"({"sprites": {}})",
      R"({"sprites": {"a": {}, "b": {"x": [1, 2.5, "s", null, true]}, "c\"d": {}}})",
      R"({"before": [{"sprites": 1}, "x"], "sprites": {"a": {"sprites": {}}}, "after": -0.5e3})",
      R"( {"sprites": {"k\/1": {"n": {"m": {}}}, "k/2": {}}} )",
  };
  for (const std::string& text : taken) {
    SCOPED_TRACE(text);
    ASSERT_TRUE(QuickParse::Parse(text).has_value());
    const auto keys = QuickParse::KeysOfMember(text, "sprites");
    ASSERT_TRUE(keys.has_value());
    const Json tree = Json::parse(text);
    std::vector<std::string> want;
    for (const auto& [key, value] : tree.at("sprites").items()) want.push_back(key);
    EXPECT_EQ(*keys, want);
  }
  const std::vector<std::string> refused = {
      R"([{"sprites": {}}])",
      R"({"other": {}})",
      R"({"sprites": []})",
      R"({"sprites": {"a": {}}, "sprites": {"b": {}}})",
      R"({"sprites": {"a": {}, "b": "art"}})",
      R"({"sprites": {"a": {}}, "x": [1,]})",
      R"({"sprites": {"a": {"emoji": "\x"}}})",
      R"({"sprites": {"a": {}}} x)",
      R"({"sprites": {"a": {}}, "u": "\u0041"})",
      R"({"sprites": {"a": {}}, "n": 12345678901234567890})",
      R"({"sprites": {"a": )" + std::string(300, '[') + std::string(300, ']') + "}}",
      "{\"sprites\": {\"a\": {\"b\": \"\xc0\x80\"}}}",
  };
  for (const std::string& text : refused) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(QuickParse::KeysOfMember(text, "sprites").has_value());
  }
}

// The numbers that the keys' reader passes over are the ones that Parse takes, whether it converts them
// or not: a number that Parse leaves to the library makes the keys' reader give up too.
TEST(QuickParse, TheKeysReaderTakesTheNumbersThatParseTakes) {
  const std::string tiny = "0." + std::string(330, '0') + "1";
  const std::string manyZeros = "0." + std::string(400, '0');
  const std::string longFraction = "1." + std::string(400, '5');
  const std::vector<std::string> numbers = {
      "0",
      "-0",
      "7",
      "-7",
      "123456789012345678",
      "-12345678901234567",
      "1234567890123456789",
      "-123456789012345678",
      "12345678901234567890",
      "0.5",
      "-0.25",
      "1.5e3",
      "1E-2",
      "2e+8",
      "1e400",
      "-1e400",
      "1e-400",
      "0e-400",
      "0.0",
      "-0.0e5",
      tiny,
      manyZeros,
      longFraction,
      "01",
      "1.",
      ".5",
      "-",
      "1e",
      "1.e5",
      "-01.5",
      "0x10",
      "+1",
  };
  for (const std::string& n : numbers) {
    SCOPED_TRACE(n);
    const std::string text = R"({"sprites": {"a": {"n": )" + n + R"(}}, "after": [)" + n + "]}";
    EXPECT_EQ(QuickParse::KeysOfMember(text, "sprites").has_value(), QuickParse::Parse(text).has_value());
  }
}

// The document reads both kinds of text the same: the watch sees each key once, with the depth the
// library's parser gives it, whether the quick reader took the text or left it.
TEST(QuickParse, TheDocumentsWatchSeesTheKeysAsTheLibraryTellsThem) {
  for (const std::string text : {R"({"a": {"b": [{"c": 1}, {"c": 2, "c": 3}]}, "d": 4, "a": 5})",
                                 R"({"a": {"b": [{"c": 1}]}, "u": "\u0041"})"}) {
    SCOPED_TRACE(text);
    std::vector<std::pair<int, std::string>> want;
    const Json library = Json::parse(text, [&](int depth, Json::parse_event_t event, Json& parsed) {
      if (event == Json::parse_event_t::key) want.emplace_back(depth, parsed.get<std::string>());
      return true;
    });
    std::vector<std::pair<int, std::string>> seen;
    const auto doc = engine::JsonDocument::FromText(text, "t.json");
    const auto watched = [&] {
      const std::string path = ::testing::TempDir() + "quick_parse_watch.json";
      {
        FILE* f = std::fopen(path.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        std::fwrite(text.data(), 1, text.size(), f);
        std::fclose(f);
      }
      const auto file = engine::JsonDocument::FromFile(
          path, "t.json", nullptr, [&](int depth, const std::string& key) { seen.emplace_back(depth, key); });
      ExpectSameTree(file.root(), library);
      std::remove(path.c_str());
    };
    watched();
    EXPECT_EQ(seen, want);
    ExpectSameTree(doc.root(), library);
  }
}

}  // namespace
