/*
 * Holds a direct text reader of save records to the result of parsing the same text with
 * nlohmann/json and reading the record from the tree. Seeded random records, chains of small text
 * changes, a table of edge values and the fuzz corpus supply the texts. Each goes through one
 * comparison that is deliberately one-sided: the direct reader may decline a text, but what it
 * takes must come out equal to the document path's record. Because declining passes that
 * comparison, the tests separately assert which texts must be taken, or that a run took or read at
 * least one.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "game/state/RecordTextReader.h"

namespace brew {
namespace {

// What the document reader makes of a text: the record's JSON form, or "refused".
std::string ThroughDocument(std::string_view text, bool file) {
  // With exceptions off, a syntax error yields a discarded value instead of a throw, so broken
  // input ends as "refused" like a bad record does.
  const OrderedJson j = OrderedJson::parse(text, nullptr, /*allow_exceptions=*/false);
  if (j.is_discarded()) return "refused";
  const OrderedJson* record = &j;
  if (file) {
    // A file text must be an object holding "system" and nothing else. Equal keys collapse during
    // parsing, so {"system":A,"system":B} still has size 1 here and gives B.
    if (!j.is_object() || j.size() != 1 || !j.contains("system")) return "refused";
    record = &j["system"];
  }
  try {
    // Reading and then dumping again puts the result in one form: spacing and the way a number was
    // spelled in the input drop out, so two results can be compared as strings.
    return OrderedJson(ReadSaveData(*record)).dump();
  } catch (const SaveDataError&) {
    return "refused";
  }
}

// The text reader takes a text only when the document reader reads the same record from it.
// Returns whether it took it.
bool AgreesWithTheDocument(const std::string& text, bool file) {
  const std::optional<SaveData> direct =
      file ? RecordTextReader::File(text, "system") : RecordTextReader::Record(text);
  // Declining returns before the document is consulted, so a caller that needs the text to be read
  // must check the return value.
  if (!direct) return false;
  const std::string dom = ThroughDocument(text, file);
  // A mismatch, including a text the document refuses, is recorded as a test failure here while
  // the function still returns true. Comparing dumps also tells -0.0 from 0.0, which a float
  // comparison treats as equal.
  EXPECT_EQ(OrderedJson(*direct).dump(), dom) << ::testing::PrintToString(text);
  return true;
}

// ---- records to read ----

class Maker {
 public:
  explicit Maker(unsigned seed) : rng_(seed) {}

  int Int() {
    // Each limit of int comes up in about a quarter of the draws, far more often than a uniform
    // draw would give it; the rest split between 0 to 99 and the whole range.
    switch (Pick(4)) {
      case 0:
        return INT_MIN;
      case 1:
        return INT_MAX;
      case 2:
        return static_cast<int>(Pick(100));
      default:
        return std::uniform_int_distribution<int>(INT_MIN, INT_MAX)(rng_);
    }
  }
  float Float() {
    static const float special[] = {0.0F, -0.0F, FLT_MAX, -FLT_MAX, FLT_MIN, 1e-45F, 16777217.0F, 0.1F};
    if (Pick(3) == 0) return special[Pick(std::size(special))];
    // Random bits reach subnormals and extreme exponents that a uniform range would hardly touch.
    // Infinities and NaNs are drawn again because the library dumps them as null, which would not
    // come back as the same number.
    for (;;) {
      const auto bits = static_cast<std::uint32_t>(rng_());
      float f = 0;
      std::memcpy(&f, &bits, sizeof f);
      if (std::isfinite(f)) return f;
    }
  }
  std::string Text() {
    // The pieces mix characters that JSON must escape with UTF-8 sequences of two, three and four
    // bytes. Between 0 and 5 are joined, so empty strings occur too.
    static const char* pieces[] = {"a",  "Z",    "7",  " ",    "\"", "\\",  "/", "~",
                                   "\n", "\x01", "\t", "\x7f", "é",  "ไทย", "😀", "herb"};
    std::string s;
    const std::size_t n = Pick(6);
    for (std::size_t i = 0; i < n; ++i) s += pieces[Pick(std::size(pieces))];
    return s;
  }
  SaveData Record() {
    SaveData d;
    d.saveDate = Text();
    d.bgm = Text();
    d.tut = Pick(2) == 0;
    d.upgradeBottle = Pick(2) == 0;
    for (int* v : {&d.money, &d.moneyTmp, &d.gem, &d.gemTmp, &d.cashMoney, &d.cashMoneyTmp, &d.cashMaxLV,
                   &d.bottles, &d.methLV, &d.plantLV, &d.themeInd})
      *v = Int();
    d.waitBottle = Float();
    // The counter as last character keeps the keys of one map distinct even when the random texts
    // match: three entries end in 3, 2 and 1. Without it a repeated key would replace an earlier
    // entry and shrink the map.
    for (std::size_t i = Pick(4); i > 0; --i) d.unlockedSpot.Set(Text() + std::to_string(i), Text());
    for (std::size_t i = Pick(4); i > 0; --i) d.unlocked.push_back(Text());
    for (std::size_t i = Pick(3); i > 0; --i) d.unlockedCustomer.push_back(Text());
    for (std::size_t i = Pick(3); i > 0; --i) d.visibleCustomer.push_back(Text());
    for (std::size_t i = Pick(3); i > 0; --i) d.itemTable.Set(Text() + std::to_string(i), Text());
    for (std::size_t i = Pick(3); i > 0; --i) {
      PersonSaveData p(Text(), Text(), Pick(2) == 0, Pick(2) == 0);
      p.position = {Float(), Float()};
      d.customers.push_back(p);
    }
    for (std::size_t i = Pick(4); i > 0; --i)
      d.storage.push_back(std::make_shared<ItemSlotData>(Text(), Int()));
    for (std::size_t i = Pick(4); i > 0; --i) {
      PlotData plot;
      plot.growthTime = Float();
      plot.timeleft = Float();
      plot.growStep = Int();
      plot.level = Int();
      for (std::size_t k = Pick(4); k > 0; --k) plot.tree.push_back(Text());
      d.plot.Set("PlantSpot" + Text() + std::to_string(i), plot);
    }
    for (std::size_t i = Pick(3); i > 0; --i) {
      CoinData c(Int());
      c.position = {Float(), Float(), Float()};
      d.coins.push_back(c);
    }
    for (std::size_t i = Pick(3); i > 0; --i) {
      MethData batch(Text(), Float());
      batch.timeLeft = Float();
      d.meth.push_back(batch);
    }
    for (std::size_t i = Pick(3); i > 0; --i)
      d.potionTable.Set(Text() + std::to_string(i), std::vector<std::string>(Pick(4), Text()));
    return d;
  }

  // The text changed in one place: a byte changed, dropped or doubled, a stretch cut, or a token put in.
  std::string Mutate(std::string text) {
    // Each token can turn valid text into a borderline case: numbers at or past a type's limits,
    // lone surrogates, malformed UTF-8, or extra members. For example, "money":5, put right after
    // an opening brace leaves the record with two money keys.
    static const char* tokens[] = {"1.0",
                                   "-0",
                                   "1e39",
                                   "1e400",
                                   "-1e-400",
                                   "null",
                                   "true",
                                   "false",
                                   "\"\\u00e9\"",
                                   "\"\\ud83d\\ude00\"",
                                   "\"\\udc00\"",
                                   "\"\\ud800x\"",
                                   "[]",
                                   "{}",
                                   ",",
                                   " ",
                                   "\xef\xbb\xbf",
                                   "\xc0\x80",
                                   "\xed\xa0\x80",
                                   "00",
                                   "01",
                                   "2147483648",
                                   "-2147483649",
                                   "18446744073709551616",
                                   "9223372036854775808",
                                   "\"money\":5,",
                                   "\"x\":1,",
                                   "1E5",
                                   "-",
                                   ".5"};
    // Repeated erasing can empty the text, and then there is no position to change, so a token
    // starts it afresh.
    if (text.empty()) return tokens[Pick(std::size(tokens))];
    const std::size_t at = Pick(text.size());
    switch (Pick(5)) {
      case 0:
        // The random byte can equal the old one, so a round may leave the text as it was.
        text[at] = static_cast<char>(rng_());
        break;
      case 1:
        text.erase(at, 1);
        break;
      case 2:
        text.insert(at, 1, text[at]);
        break;
      case 3:
        // Cuts 1 to 12 bytes; erase stops at the end of the string, so a cut near the end is
        // simply shorter.
        text.erase(at, 1 + Pick(12));
        break;
      default:
        text.insert(at, tokens[Pick(std::size(tokens))]);
        break;
    }
    return text;
  }

  std::size_t Pick(std::size_t n) {
    // Gives 0 to n - 1. Zero is handled apart because n - 1 would wrap round to the largest
    // size_t.
    return n == 0 ? 0 : std::uniform_int_distribution<std::size_t>(0, n - 1)(rng_);
  }

 private:
  // Every draw advances this one engine, so adding or reordering draws changes all later records
  // and mutations of the same seed.
  std::mt19937 rng_;
};

// The inner pair starts with a string, so the library builds an object, giving {"system":{...}}
// rather than an array.
std::string Wrapped(const SaveData& d) { return OrderedJson{{"system", OrderedJson(d)}}.dump(); }

// ---- tests ----

TEST(RecordTextReaderTest, ReadsEveryRecordTheGameWritesAsTheDocumentDoes) {
  Maker make(7);
  for (int i = 0; i < 400; ++i) {
    const SaveData d = make.Record();
    const std::string text = OrderedJson(d).dump();
    ASSERT_TRUE(AgreesWithTheDocument(text, false)) << text;
    ASSERT_TRUE(AgreesWithTheDocument(Wrapped(d), true)) << text;
    ASSERT_TRUE(AgreesWithTheDocument(OrderedJson(d).dump(2), false)) << "indented";
    // Compares with the source record itself: a value that both readers lost in the same way would
    // pass the comparison of their dumps.
    EXPECT_TRUE(*RecordTextReader::Record(text) == d);
  }
  EXPECT_TRUE(RecordTextReader::File(Wrapped(SaveData::NewGame()), "system") == SaveData::NewGame());
}

// Whatever the change, the text reader never reads a record the document does not give, nor another one.
TEST(RecordTextReaderTest, ChangedTextsAreReadAsTheDocumentReadsThemOrLeftToIt) {
  Maker make(11);
  int taken = 0;
  int total = 0;
  for (int i = 0; i < 300; ++i) {
    const SaveData d = make.Record();
    const std::string texts[] = {OrderedJson(d).dump(), Wrapped(d)};
    for (int file = 0; file < 2; ++file) {
      std::string text = texts[file];
      for (int round = 0; round < 12; ++round) {
        // Changes pile up, since each round starts from the previous round's text; the twelfth
        // carries up to twelve of them.
        text = make.Mutate(text);
        taken += AgreesWithTheDocument(text, file == 1) ? 1 : 0;
        ++total;
      }
    }
  }
  // Some changes keep a record (white space, another value of the same type): those are read here too.
  EXPECT_GT(taken, 0) << total;
}

// The numbers and strings of the record as JSON gives them; a number too small for a double is left to
// the document.
TEST(RecordTextReaderTest, NumbersAndStringsAsTheDocumentGivesThem) {
  struct Case {
    const char* field;
    const char* value;
    bool taken;
  };
  // The third column is whether the text reader takes the value; false does not say that the
  // document refuses it. The float limit applies to the value as a double: 3.4028234663852886e38
  // is FLT_MAX and is taken, while 3.4028235e38 lies just above it and is declined, though it
  // would round to FLT_MAX. Integers beyond 64 bits are still taken for a float field.
  const Case cases[] = {
      {"money", "-0", true},
      {"money", "2147483647", true},
      {"money", "-2147483648", true},
      {"money", "2147483648", false},
      {"money", "1.0", false},
      {"money", "1e2", false},
      {"money", "01", false},
      {"money", "true", false},
      {"money", "\"1\"", false},
      {"waitBottle", "-0", true},
      {"waitBottle", "-0.0", true},
      {"waitBottle", "7", true},
      {"waitBottle", "1E-3", true},
      {"waitBottle", "3.4028234663852886e38", true},
      {"waitBottle", "3.4028235e38", false},
      {"waitBottle", "3.5e38", false},
      {"waitBottle", "1e400", false},
      {"waitBottle", "1e-400", false},
      {"waitBottle", "18446744073709551617", true},
      {"waitBottle", "-9223372036854775809", true},
      {"waitBottle", ".5", false},
      {"waitBottle", "5.", false},
      {"waitBottle", "NaN", false},
      {"bgm", "\"\\u0000\\u00e9\\ud83d\\ude00\\/\\b\\f\\n\\r\\t\"", true},
      {"bgm", "\"\\ud83d\"", false},
      {"bgm", "\"\\ude00\"", false},
      {"bgm", "\"\\x\"", false},
      {"bgm", "\"\x01\"", false},
      {"bgm", "\"\xc3\xa9\xe0\xb9\x84\xf0\x9f\x98\x80\"", true},
      {"bgm", "\"\xc0\xaf\"", false},
      {"bgm", "\"\xed\xa0\x80\"", false},
      {"bgm", "\"\xf4\x90\x80\x80\"", false},
      {"bgm", "\"\xe0\x80\xaf\"", false},
      {"bgm", "\"\xc3\"", false},
      {"tut", "true", true},
      {"tut", "1", false},
      {"tut", "null", false},
  };
  const std::string base = OrderedJson(SaveData::NewGame()).dump();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.field) + " = " + c.value);
    OrderedJson j = OrderedJson::parse(base);
    // The placeholder is swapped for the raw value in the dumped text, because forms such as 01 or
    // broken UTF-8 could not be produced by the library. The four characters replaced include the
    // quotes, so "money":"@@" becomes "money":01.
    j[c.field] = "@@";
    std::string text = j.dump();
    text.replace(text.find("\"@@\""), 4, c.value);
    EXPECT_EQ(AgreesWithTheDocument(text, false), c.taken);
    if (c.taken) {
      EXPECT_NE(ThroughDocument(text, false), "refused");
    }
  }
}

// Texts the document reads in its own way (the last of two equal keys, a byte-order mark, other
// keys beside the record) are left to it.
TEST(RecordTextReaderTest, LeavesToTheDocumentWhatItReadsInItsOwnWay) {
  const std::string record = OrderedJson(SaveData::NewGame()).dump();
  // Dropping the record's opening brace and putting a new one with a money member in front gives a
  // record with two money keys, the original one last.
  const std::string twice = "{\"money\":1," + record.substr(1);
  const std::string texts[] = {"\xef\xbb\xbf{\"system\":" + record + "}",
                               "{\"system\":" + twice + "}",
                               "{\"system\":" + record + ",\"system\":" + record + "}",
                               "{\"other\":1,\"system\":" + record + "}",
                               "{}",
                               "{\"system\":" + record + "} x"};
  for (const std::string& text : texts) EXPECT_FALSE(RecordTextReader::File(text, "system")) << text;
  // Shows that declining is not a verdict on the text: this one is still readable through the
  // document.
  EXPECT_NE(ThroughDocument(texts[1], true), "refused");  // the document takes the last money
}

std::filesystem::path CorpusFolder() {
  std::filesystem::path folder("tools/fuzz/corpus");
  // The first path works when the tests run from the project root. Otherwise the folder is found
  // from this source file, three levels above its own directory; if that is missing too, the
  // directory iterator throws and the test fails.
  if (!std::filesystem::exists(folder))
    folder = std::filesystem::path(__FILE__).parent_path() / "../../../tools/fuzz/corpus";
  return folder;
}

// The save-file fuzzer's seeds, each as it is and changed many times over.
TEST(RecordTextReaderTest, TheFuzzCorpusReadsAsTheDocumentReadsIt) {
  Maker make(3);
  int files = 0;
  // The listing order is unspecified and one generator serves all files, so the changes a given
  // seed file receives depend on that order.
  for (const auto& entry : std::filesystem::directory_iterator(CorpusFolder())) {
    // Binary mode keeps line endings and other bytes exactly as stored.
    std::ifstream in(entry.path(), std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    ++files;
    // Each seed is tried both as a whole file and as a bare record, whichever it was meant to be;
    // the return value is ignored because either may rightly be declined.
    for (bool file : {true, false}) {
      std::string text = bytes.str();
      AgreesWithTheDocument(text, file);
      for (int round = 0; round < 200; ++round) {
        // About one round in eight goes back to the original bytes, so the text does not drift
        // through 200 piled-up changes into something that both readers reject at once.
        text = make.Pick(8) == 0 ? bytes.str() : make.Mutate(text);
        AgreesWithTheDocument(text, file);
      }
    }
  }
  // An empty corpus folder would otherwise let the test pass without reading anything.
  EXPECT_GT(files, 0);
}

}  // namespace
}  // namespace brew
