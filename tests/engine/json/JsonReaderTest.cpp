/*
 * Checks how JSON values are read by type, how pointers to them are built, and how a document is
 * loaded and gives up members. A refused read throws a message made of the document's label, the
 * pointer and the reason, joined by colons. The tests run such a call inside JsonFaultOf and
 * compare the text it hands back, so a change of wording in the reader breaks them. The reader is
 * given a value and a pointer separately, and the pointer serves only to name the place in the
 * fault.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/json/JsonDocument.h"
#include "engine/json/JsonReader.h"
#include "tests/support/JsonFault.h"

namespace {

using engine::Json;
using engine::JsonDocument;
using engine::JsonError;
using engine::JsonReader;

using brew::testing::JsonFaultOf;

TEST(JsonReader, TypedReadsTakeTheirOwnTypeOnly) {
  const JsonReader r("data.json");
  const Json doc =
      Json::parse(R"({"i": -7, "u": 2147483647, "f": 0.1, "b": true, "s": "x", "o": {}, "a": []})");
  EXPECT_EQ(r.Int(doc["i"], "/i"), -7);
  // The largest 32-bit int still passes; the fault table in the next test refuses 2147483648, one
  // above it.
  EXPECT_EQ(r.Int(doc["u"], "/u"), 2147483647);
  // The double 0.1 and 0.1F differ, so this holds only when the result has been narrowed to float.
  EXPECT_EQ(r.Float(doc["f"], "/f"), 0.1F);
  EXPECT_EQ(r.Float(doc["i"], "/i"), -7.0F);  // a whole number is a number too
  EXPECT_TRUE(r.Bool(doc["b"], "/b"));
  EXPECT_EQ(r.String(doc["s"], "/s"), "x");
  EXPECT_TRUE(r.Object(doc["o"], "/o").empty());
  EXPECT_TRUE(r.Array(doc["a"], "/a").empty());
  EXPECT_EQ(r.Number(doc["f"], "/f", 0, 1), 0.1F);
}

TEST(JsonReader, AFaultNamesTheDocumentThePointerAndTheReason) {
  const JsonReader r("data.json");
  // Each case parses its text as a lone value, hands it to one read, and expects the whole
  // message. The pointer in the read is made up, since nothing is looked up by it.
  struct Case {
    const char* json;
    std::function<void(const Json&)> read;
    const char* fault;
  };
  // The integer cases stand one step outside the 32-bit range on both sides. An empty pointer is
  // printed as "/", as the Object case shows.
  const std::vector<Case> cases = {
      {"1.5", [&](const Json& j) { r.Int(j, "/n"); }, "data.json: /n: expected an integer, found number"},
      {"\"1\"", [&](const Json& j) { r.Int(j, "/n"); }, "data.json: /n: expected an integer, found string"},
      {"2147483648", [&](const Json& j) { r.Int(j, "/n"); }, "data.json: /n: integer out of range"},
      {"-2147483649", [&](const Json& j) { r.Int(j, "/n"); }, "data.json: /n: integer out of range"},
      {"1e300", [&](const Json& j) { r.Float(j, "/n"); }, "data.json: /n: number out of range"},
      {"true", [&](const Json& j) { r.Float(j, "/n"); }, "data.json: /n: expected a number, found boolean"},
      {"1", [&](const Json& j) { r.Bool(j, "/b"); }, "data.json: /b: expected true or false, found number"},
      {"null", [&](const Json& j) { r.String(j, "/s"); }, "data.json: /s: expected a string, found null"},
      {"[]", [&](const Json& j) { r.Object(j, ""); }, "data.json: /: expected an object, found array"},
      {"{}", [&](const Json& j) { r.Array(j, "/a/0"); }, "data.json: /a/0: expected an array, found object"},
      {"1.5", [&](const Json& j) { r.Number(j, "/v", 0, 1); },
       "data.json: /v: expected a number from 0 to 1"},
      {"-0.01", [&](const Json& j) { r.Number(j, "/v", 0.05F, 20000); },
       "data.json: /v: expected a number from 0.05 to 20000"},
      {R"({"a": 1})", [&](const Json& j) { r.Member(j, "/rec", "b"); },
       "data.json: /rec/b: missing required key"},
      {R"({"a": 1, "c/d": 2})",
       [&](const Json& j) {
         // "b" is allowed but absent, which is no fault here; only a key outside the list is one.
         // The slash in "c/d" comes out as ~1, so it can't be taken for a step in the pointer.
         r.Keys(j, "", {"a", "b"});
       },
       "data.json: /c~1d: unknown key"},
      {"[]", [&](const Json& j) { r.Find(j, "/x", "k"); }, "data.json: /x: expected an object, found array"},
  };
  for (const Case& c : cases) {
    const Json j = Json::parse(c.json);
    EXPECT_EQ(JsonFaultOf([&] { c.read(j); }), c.fault) << c.json;
  }
}

TEST(JsonReader, PointersEscapeTheirKeys) {
  EXPECT_EQ(JsonReader::Child("", "plot"), "/plot");
  EXPECT_EQ(JsonReader::Child("/plot", "a/b~c"), "/plot/a~1b~0c");
  // The std::size_t picks the form of Child that appends an array index instead of a key.
  EXPECT_EQ(JsonReader::Child("/list", std::size_t{3}), "/list/3");
  // Without a label the message starts at the pointer.
  EXPECT_EQ(JsonFaultOf([] { JsonReader().Fail("/money", "too much"); }), "/money: too much");
}

TEST(JsonReader, PointersEscapeEveryTildeAndSlashWhereverItStands) {
  // The "/" and "~1" rows guard the order of escaping: if slashes were replaced before tildes, "/"
  // would become "~1" and then "~01", the same pointer that the key "~1" gets.
  const struct {
    std::string_view key;
    const char* pointer;
  } cases[] = {
      {"", "/at/"},
      {"~", "/at/~0"},
      {"/", "/at/~1"},
      {"~~//", "/at/~0~0~1~1"},
      {"a~", "/at/a~0"},
      {"/a", "/at/~1a"},
      {"~1", "/at/~01"},
      {"a b.c", "/at/a b.c"},
      {"\u00e9t\u00e9", "/at/\u00e9t\u00e9"},
  };
  for (const auto& c : cases) EXPECT_EQ(JsonReader::Child("/at", c.key), c.pointer) << c.key;
  EXPECT_EQ(JsonReader::Child("", std::size_t{0}), "/0");
  // The largest 64-bit index must be written out in full, with no sign and no wrap.
  EXPECT_EQ(JsonReader::Child("/a/b", std::size_t{18446744073709551615ULL}), "/a/b/18446744073709551615");
}

// A type of its own lets the test tell the owner's exception from the reader's default one.
struct OwnError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

TEST(JsonReader, AReaderThrowsTheErrorOfItsOwner) {
  // The handler receives the finished message, label and pointer included, and decides what is
  // thrown.
  const JsonReader r("save", [](const std::string& m) { throw OwnError(m); });
  try {
    r.Int(Json("x"), "/money");
    // Reached only if Int returns normally. An exception of another type passes the catch below
    // and fails the test as well.
    FAIL() << "accepted";
  } catch (const OwnError& e) {
    EXPECT_STREQ(e.what(), "save: /money: expected an integer, found string");
  }
}

// A number too large for a double is a fault of the text like any other: it names the document.
TEST(JsonDocument, ANumberOutOfRangeIsNamedAsTheDocumentsFault) {
  // The largest double is about 1.8e308, so 2e308 is only just too large, and the faults sit in an
  // object, alone in an array, and after a good element.
  for (const char* text : {R"({"volume": 1e400})", "[-1e999]", "[0, 2e308]"}) {
    SCOPED_TRACE(text);
    // rfind with position 0 tries the start of the string only, so 0 means the message begins with
    // this prefix. The library's own wording after it is left unchecked.
    EXPECT_EQ(JsonFaultOf([&] {
                (void)JsonDocument::FromText(text, "t.json");
              }).rfind("t.json: not valid JSON: ", 0),
              0U);
  }
}

TEST(JsonDocument, ParsesTextAndFilesAndNamesThemInFaults) {
  const JsonDocument text = JsonDocument::FromText(R"({"b": 1, "a": 2})", "t.json");
  EXPECT_EQ(text.root().begin().key(), "b");  // members keep the document's order
  EXPECT_EQ(
      JsonFaultOf([] { (void)JsonDocument::FromText("{", "t.json"); }).rfind("t.json: not valid JSON: ", 0),
      0U);

  // The process id keeps test runs at the same time from sharing one file.
  const std::filesystem::path file = std::filesystem::temp_directory_path() /
                                     ("brewhollow_json_reader_test-" + std::to_string(::getpid()) + ".json");
  // The temporary stream is closed at the end of this statement, so the text is on disk before
  // FromFile opens it.
  std::ofstream(file) << R"({"sprites": {"a": 1}})";
  JsonDocument moved = JsonDocument::FromFile(file.string(), "content/sprites.json");
  // The move must carry the label along with the tree: the fault below still names
  // content/sprites.json.
  const JsonDocument doc = std::move(moved);
  EXPECT_EQ(doc.root()["sprites"]["a"], 1);
  EXPECT_EQ(JsonFaultOf([&] { doc.Int(doc.root()["sprites"], "/sprites"); }),
            "content/sprites.json: /sprites: expected an integer, found object");
  std::filesystem::remove(file);

  // The file is gone by now. With a label the message starts with it and gives the path at the
  // end; without one the path itself is the label.
  EXPECT_EQ(JsonFaultOf([&] { (void)JsonDocument::FromFile(file.string(), "content/sprites.json"); }),
            "content/sprites.json: cannot open " + file.string());
  EXPECT_EQ(JsonFaultOf([&] { (void)JsonDocument::FromFile(file.string()); }),
            file.string() + ": cannot open");
}

// A member taken out keeps its value and leaves the others in their order; anything else gives null.
TEST(JsonDocument, TakeMemberMovesOneMemberOutOfTheRoot) {
  JsonDocument doc = JsonDocument::FromText(R"({"a": [1, {"b": "x"}], "c": 2, "d": {}})", "t.json");
  EXPECT_EQ(doc.TakeMember("a"), engine::Json::parse(R"([1, {"b": "x"}])"));
  // Comparing the dumped text checks the order of the remaining members too.
  EXPECT_EQ(doc.root().dump(), R"({"c":2,"d":{}})");
  EXPECT_TRUE(doc.TakeMember("a").is_null());  // taken once
  EXPECT_TRUE(doc.TakeMember("").is_null());
  EXPECT_EQ(doc.TakeMember("d"), engine::Json::object());
  EXPECT_EQ(doc.root().dump(), R"({"c":2})");
  // A root that is no object has no members to take, so the call gives null and must leave the
  // root as it was. The string "a" equals the key asked for and still does not match.
  for (const char* text : {"[1, 2]", "3", "\"a\""}) {
    SCOPED_TRACE(text);
    JsonDocument other = JsonDocument::FromText(text, "t.json");
    EXPECT_TRUE(other.TakeMember("a").is_null());
    EXPECT_EQ(other.root(), engine::Json::parse(text));
  }
}

}  // namespace
