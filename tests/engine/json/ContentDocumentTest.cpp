#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/json/ContentDocument.h"
#include "engine/json/JsonDocument.h"
#include "engine/json/JsonReader.h"
#include "tests/support/JsonFault.h"

namespace {

using engine::ContentDocument;
using engine::Json;
using engine::JsonDocument;
using engine::JsonError;
using engine::JsonReader;
using engine::JsonValue;

// The same document: the same kinds (an unsigned 1 is neither a signed 1 nor 1.0), values, keys and order.
void ExpectSame(const JsonValue& got, const Json& want, const std::string& at = "") {
  ASSERT_STREQ(got.type_name(), want.type_name()) << at;
  ASSERT_EQ(got.is_number_unsigned(), want.is_number_unsigned()) << at;
  ASSERT_EQ(got.is_number_integer(), want.is_number_integer()) << at;
  ASSERT_EQ(got.is_number_float(), want.is_number_float()) << at;
  ASSERT_EQ(got.size(), want.size()) << at;
  if (want.is_object()) {
    std::size_t n = 0;
    for (const auto& [key, value] : want.items()) {
      ASSERT_LT(n, got.items().size()) << at;
      const JsonValue::Member& m = got.items()[n++];
      ASSERT_EQ(m.key, key) << at;
      ExpectSame(m.value, value, at + "/" + key);
      ASSERT_EQ(got.Find(key), &m.value) << at;
    }
  } else if (want.is_array()) {
    for (std::size_t i = 0; i < want.size(); ++i) ExpectSame(got[i], want[i], at + "/" + std::to_string(i));
  } else if (want.is_string()) {
    EXPECT_EQ(got.str(), want.get<std::string>()) << at;
  } else if (want.is_boolean()) {
    EXPECT_EQ(got.get<bool>(), want.get<bool>()) << at;
  } else if (want.is_number_unsigned()) {
    EXPECT_EQ(got.get<std::uint64_t>(), want.get<std::uint64_t>()) << at;
  } else if (want.is_number_integer()) {
    EXPECT_EQ(got.get<std::int64_t>(), want.get<std::int64_t>()) << at;
  } else if (want.is_number_float()) {
    const double g = got.get<double>();
    const double w = want.get<double>();
    EXPECT_EQ(g, w) << at;
    EXPECT_EQ(std::signbit(g), std::signbit(w)) << at;  // -0.0 stays negative
  }
}

using brew::testing::JsonFaultOf;

std::string ManyKeys(int n, const std::string& tail) {
  std::string text = "{";
  for (int i = 0; i < n; ++i) text += "\"k" + std::to_string(i) + "\": " + std::to_string(i) + ", ";
  return text + tail + "}";
}

// The texts the quick reader takes and those it leaves to the library, read into both documents.
const std::vector<std::string>& Texts() {
  static const std::vector<std::string> texts = {
      R"({})",
      R"([])",
      R"(  {"a": 1, "b": [true, false, null], "c": {"d": "e"}, "e": {}, "f": []}  )",
      "\t\r\n[1, -1, 0, -0, 18446744, -92233720368547758, 123456789012345678]",
      R"([0.5, -0.25, 1e3, 1E-3, 2.5e+2, 0.1, 3.14159265358979, 1e308, 4.9e-324, 0.0, -0.0, 0e5])",
      R"(["", "plain", "a\"b", "back\\slash", "sl\/ash", "\b\f\n\r\t", "mid\nline and more"])",
      "[\"\xe0\xb8\x81\xe0\xb8\xb2\", \"caf\xc3\xa9\", \"\xf0\x9f\x8c\xbf\", \"\xef\xbf\xbd\"]",
      R"({"nested": [[[{"deep": [{"deeper": {"x": "y"}}]}]]]})",
      R"({"a\nb": 1, "tab\tkey": {"in\"ner": [2]}})",
      R"({"a": 1, "b": 2, "a": 3})",
      ManyKeys(30, R"("k3": "again", "k29": [1], "k0": {"x": 1})"),
      ManyKeys(20, R"("k\/1": 5, "k/1": 6, "k5": 7)"),
      R"("a lone string")",
      R"(42)",
      R"(true)",
      R"(null)",
      // Left to the library, then copied.
      R"({"u": "\u0041\u00e9", "\u0062": [1, "x"]})",
      R"([12345678901234567890, -1234567890123456789, 1e-400])",
      "\xef\xbb\xbf{\"bom\": true}",
      std::string(300, '[') + "\"deep\"" + std::string(300, ']'),
      R"({"a": 1, "u": "\u0041", "a": {"b": 2}})",
  };
  return texts;
}

TEST(ContentDocument, ReadsWhatTheLibraryDocumentReads) {
  for (const std::string& text : Texts()) {
    SCOPED_TRACE(text);
    const ContentDocument doc = ContentDocument::FromText(text, "t.json");
    ExpectSame(doc.root(), JsonDocument::FromText(text, "t.json").root());
  }
}

// The values live in the document's own store: they read the same once the text given is gone and after
// the document has moved, also for a text short enough to live inside a string.
TEST(ContentDocument, ValuesStayWithTheDocumentAsItMoves) {
  for (const std::string& text : Texts()) {
    SCOPED_TRACE(text);
    std::vector<ContentDocument> docs;
    {
      std::string copy = text;
      docs.push_back(ContentDocument::FromText(std::move(copy), "t.json"));
      copy.assign(copy.size(), 'x');
    }
    for (int i = 0; i < 8; ++i) docs.push_back(ContentDocument::FromText("[1]", "other.json"));  // regrows
    ContentDocument moved = std::move(docs.front());
    docs.clear();
    ExpectSame(moved.root(), Json::parse(text));
    ContentDocument assigned = ContentDocument::FromText("{}", "x.json");
    assigned = std::move(moved);
    ExpectSame(assigned.root(), Json::parse(text));
    EXPECT_EQ(assigned.label(), "t.json");
  }
}

// A document larger than the store's first block, with strings of its own (written with escapes) between
// the values, reads whole.
TEST(ContentDocument, ALargeDocumentSpansSeveralBlocks) {
  std::string text = "{\"list\": [";
  for (int i = 0; i < 20000; ++i) {
    if (i > 0) text += ", ";
    text += "{\"n\": " + std::to_string(i) + ", \"s\": \"line\\n" + std::to_string(i) + "\", \"f\": [0.5, -" +
            std::to_string(i) + "]}";
  }
  text += "], \"long\": \"" + std::string(100000, 'a') + "\\t\"}";
  const ContentDocument doc = ContentDocument::FromText(text, "big.json");
  ExpectSame(doc.root(), Json::parse(text));
}

// Every fault is the library document's, word for word: text that is not JSON, and a file that is not there.
TEST(ContentDocument, FaultsAreTheLibraryDocumentsWordForWord) {
  const std::vector<std::string> refused = {
      "",
      " ",
      "{",
      "[1,]",
      R"({"a":1,})",
      R"({"a" 1})",
      "01",
      "1.",
      "-",
      "tru",
      "[1] [2]",
      "\"open",
      "\"\\x\"",
      "\"\xc0\x80\"",
      "1e400",
      "-1e400",
      "NaN",
      "{\"a\":}",
      "\"\\u12\"",
      "\"\\ud800\"",
      "[1 2]",
      "\"\x80\"",
      "\"tab\there\"",
      R"({"u": "\u0041", "x": })",
  };
  for (const std::string& text : refused) {
    SCOPED_TRACE(text);
    const std::string want = JsonFaultOf([&] { (void)JsonDocument::FromText(text, "bad.json"); });
    ASSERT_NE(want, "(accepted)");
    EXPECT_EQ(JsonFaultOf([&] { (void)ContentDocument::FromText(text, "bad.json"); }), want);
  }
  const std::string missing = ::testing::TempDir() + "no_such_content.json";
  for (const std::string& label : {std::string(), missing, std::string("content/x.json")}) {
    SCOPED_TRACE(label);
    EXPECT_EQ(JsonFaultOf([&] { (void)ContentDocument::FromFile(missing, label); }),
              JsonFaultOf([&] { (void)JsonDocument::FromFile(missing, label); }));
  }
}

// Letters of the Thai block, at its edges and beside it, in values and keys, whole, cut short or broken,
// next to escapes and control bytes: each text reads as the library document reads it, or fails with its
// words.
TEST(ContentDocument, TextsAroundTheThaiLettersReadAsTheLibraryReadsThem) {
  const std::vector<std::string> texts = {
      "\"\xe0\xb8\x80\"",                                  // the block's first code point
      "\"\xe0\xb9\xbf\"",                                  // and its last
      "\"\xe0\xb7\xbf\xe0\xba\x80\"",                      // the code points either side of it
      "\"\xe0\xa0\x80 \xef\xbf\xbf\"",                     // other three-byte letters
      "{\"\xe0\xb8\x81\xe0\xb8\xb2\": \"\xe0\xb9\x88\"}",  // a key
      "\"\xe0\xb8\x81\\n\xe0\xb8\x81\\\"\"",               // escapes after the letters, kept in the store
      "\"a\xe0\xb8\x81\xc3\xa9\xf0\x9f\x8c\xbf\xe0\xb8\x81z\"",
      "\"\xe0\xb8\"",  // cut short before the quote
      "\"\xe0\xb8\x81\xe0\"",
      "\"\xe0\xb8\x81\xe0\xb8",  // and at the end of the text
      "\"\xe0\xb8\x41\"",        // a third byte that continues nothing
      "\"\xe0\xb8\xc0\"",
      "\"\xe0\xc8\x81\"",
      "\"\xe0\x9f\x80\"",      // an overlong form
      "\"\xe0\xb8\x81\x01\"",  // a control byte after a letter
      "\"\xe0\xb8\x81\\x\"",   // a broken escape after a letter
      "{\"\xe0\xb8\": 1}",
  };
  for (const std::string& text : texts) {
    SCOPED_TRACE(text);
    const std::string want = JsonFaultOf([&] { (void)JsonDocument::FromText(text, "thai.json"); });
    if (want != "(accepted)") {
      EXPECT_EQ(JsonFaultOf([&] { (void)ContentDocument::FromText(text, "thai.json"); }), want);
      continue;
    }
    const ContentDocument doc = ContentDocument::FromText(text, "thai.json");
    ExpectSame(doc.root(), Json::parse(text));
  }
}

// A fault is thrown the document's way when it has a way of its own.
TEST(ContentDocument, AFaultIsRaisedTheDocumentsWay) {
  struct Own : std::runtime_error {
    using std::runtime_error::runtime_error;
  };
  const auto raise = [](const std::string& message) { throw Own(message); };
  for (const std::string text : {"[1,]", R"({"u": "\u0041", "x": })"}) {
    SCOPED_TRACE(text);
    try {
      (void)ContentDocument::FromText(text, "own.json", raise);
      ADD_FAILURE() << "accepted";
    } catch (const Own& e) {
      EXPECT_EQ(std::string(e.what()).rfind("own.json: not valid JSON: ", 0), 0U) << e.what();
    }
  }
}

// The watch sees each key once, with the library's depth, whether the quick reader took the text or left it.
TEST(ContentDocument, TheWatchSeesTheKeysAsTheLibraryTellsThem) {
  for (const std::string text : {R"({"a": {"b": [{"c": 1}, {"c": 2, "c": 3}]}, "d": 4, "a": 5})",
                                 R"({"a": {"b": [{"c": 1}]}, "u": "\u0041"})"}) {
    SCOPED_TRACE(text);
    std::vector<std::pair<int, std::string>> want;
    (void)JsonDocument::FromText(text, "t.json", nullptr,
                                 [&](int depth, const std::string& key) { want.emplace_back(depth, key); });
    ASSERT_FALSE(want.empty());
    std::vector<std::pair<int, std::string>> seen;
    const std::string path = ::testing::TempDir() + "content_document_watch.json";
    {
      FILE* f = std::fopen(path.c_str(), "wb");
      ASSERT_NE(f, nullptr);
      std::fwrite(text.data(), 1, text.size(), f);
      std::fclose(f);
    }
    const ContentDocument doc = ContentDocument::FromFile(
        path, "t.json", nullptr, [&](int depth, const std::string& key) { seen.emplace_back(depth, key); });
    std::remove(path.c_str());
    EXPECT_EQ(seen, want);
    EXPECT_EQ(doc.label(), "t.json");
    ExpectSame(doc.root(), Json::parse(text));
  }
}

// The reader takes and refuses a content value as it does the library's, with the same words.
TEST(ContentDocument, TheReaderReadsItsValuesAsTheLibrarysValues) {
  const std::vector<std::string> values = {"0",
                                           "-7",
                                           "2147483647",
                                           "2147483648",
                                           "-2147483649",
                                           "1.5",
                                           "1e300",
                                           "0.25",
                                           "true",
                                           "null",
                                           "\"s\"",
                                           "{}",
                                           "[]",
                                           R"({"k": 1, "b": "x"})",
                                           R"({"k~/x": 1})",
                                           "[1, 2]",
                                           "18446744073709551615"};
  const JsonReader r("data.json");
  const auto reads = [&](const auto& v) {
    std::vector<std::string> out;
    out.push_back(JsonFaultOf([&] { out.push_back(std::to_string(r.Int(v, "/v"))); }));
    out.push_back(JsonFaultOf([&] { out.push_back(std::to_string(r.Float(v, "/v"))); }));
    out.push_back(JsonFaultOf([&] { out.push_back(std::to_string(r.Number(v, "/v", 0, 1))); }));
    out.push_back(JsonFaultOf([&] { out.push_back(std::to_string(r.Bool(v, "/v"))); }));
    out.push_back(JsonFaultOf([&] { out.push_back(r.String(v, "/v")); }));
    out.push_back(JsonFaultOf([&] { out.push_back(std::to_string(r.Object(v, "/v").size())); }));
    out.push_back(JsonFaultOf([&] { out.push_back(std::to_string(r.Array(v, "/v").size())); }));
    out.push_back(JsonFaultOf([&] { out.push_back(std::to_string(r.Find(v, "/v", "k") != nullptr)); }));
    out.push_back(JsonFaultOf([&] { out.push_back(std::to_string(r.Int(r.Member(v, "/v", "k"), "/v/k"))); }));
    out.push_back(JsonFaultOf([&] { r.Keys(v, "/v", {"k"}); }));
    out.push_back(JsonFaultOf([&] { r.Keys(v, "/v", {"k", "b"}); }));
    return out;
  };
  for (const std::string& text : values) {
    SCOPED_TRACE(text);
    const ContentDocument doc = ContentDocument::FromText(text, "data.json");
    EXPECT_EQ(reads(doc.root()), reads(Json::parse(text)));
  }
}

// A member that is not there, or asked of a value that is no object, reads as null; [0] is an element.
TEST(ContentDocument, AMissingMemberReadsAsNull) {
  const ContentDocument doc = ContentDocument::FromText(R"({"a": [5, {"b": "c"}], "n": 1})", "t.json");
  const JsonValue& root = doc.root();
  EXPECT_TRUE(root["missing"].is_null());
  EXPECT_TRUE(root["n"]["b"].is_null());
  EXPECT_TRUE(root["a"]["b"].is_null());
  EXPECT_FALSE(root.contains("missing"));
  EXPECT_FALSE(root["n"].contains("b"));
  EXPECT_EQ(root["a"][0].get<int>(), 5);
  EXPECT_EQ(root["a"][1]["b"].str(), "c");
  EXPECT_EQ(root.at("n").get<double>(), 1.0);
  EXPECT_EQ(root["a"].begin() + 2, root["a"].end());
  EXPECT_EQ(root["n"].begin(), root["n"].end());  // no elements
  EXPECT_TRUE(root["n"].items().empty());
}

}  // namespace
