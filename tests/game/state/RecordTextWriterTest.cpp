// The record written straight to text is the document's text to the byte, and what the document
// refuses to write the writer declines.
#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cstring>
#include <limits>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <vector>

#include "game/state/RecordTextWriter.h"

namespace brew {
namespace {

// What the document writes for the record, or "refused" with nothing written.
std::string ThroughDocument(const SaveData& d) {
  try {
    return OrderedJson(d).dump();
  } catch (const OrderedJson::exception&) {
    return "refused";
  }
}

std::string Direct(const SaveData& d) { return RecordTextWriter::Record(d).value_or("refused"); }

// Every part of the record filled: lists and maps of every kind, the texts and numbers given.
SaveData Stocked(const std::vector<std::string>& texts, const std::vector<float>& numbers) {
  SaveData d = SaveData::NewGame();
  d.tut = false;
  d.money = INT_MAX;
  d.moneyTmp = INT_MIN;
  d.gem = -1;
  d.saveDate = "2024-03-05 125909";
  for (std::size_t i = 0; i < texts.size(); ++i) {
    const std::string& t = texts[i];
    const float f = numbers[i % numbers.size()];
    d.bgm = t;
    d.unlockedSpot.Set("Spot" + t, t);
    d.unlocked.push_back(t);
    d.itemTable.Set(t + std::to_string(i), "potion" + t);
    PersonSaveData p(t, t, i % 2 == 0, i % 3 == 0);
    p.position = {f, -f};
    d.customers.push_back(p);
    d.storage.push_back(std::make_shared<ItemSlotData>(t, static_cast<int>(i)));
    CoinData c(static_cast<int>(i));
    c.position = {f, 0.5F, -0.0F};
    d.coins.push_back(c);
    d.meth.emplace_back(t, f);
    d.potionTable.Set("Table" + t, std::vector<std::string>{t, "", t});
  }
  for (auto [name, plot] : d.plot) {
    plot.growthTime = numbers.front();
    plot.timeleft = numbers.back();
    plot.tree = {texts.front(), "", texts.back()};
  }
  d.waitBottle = numbers.back();
  return d;
}

TEST(RecordTextWriter, WritesTheDocumentsText) {
  const float inf = std::numeric_limits<float>::infinity();
  const std::vector<float> numbers = {0.0F,        -0.0F,
                                      1.0F,        -1.0F,
                                      0.37F,       0.1F,
                                      42.5F,       1e7F,
                                      1e15F,       1e16F,
                                      1e20F,       1e-4F,
                                      1e-5F,       123456.789F,
                                      FLT_MAX,     FLT_MIN,
                                      -FLT_MAX,    1e-45F,
                                      16777216.0F, 3.0e38F,
                                      2.5e-3F,     std::numeric_limits<float>::quiet_NaN(),
                                      inf,         -inf};
  const std::vector<std::string> texts = {
      "",
      "plain",
      "\"quoted\" and \\back\\slashed\\",
      "tab\tnew\nline\rreturn\bback\fform/",
      std::string("\x01\x02\x1f\x7f zero:\0!", 13),
      "\u0e2a\u0e27\u0e31\u0e2a\u0e14\u0e35",  // Thai, three bytes each
      "caf\u00e9 \u00f1",                      // two bytes
      "\U0001F9EA \U0010FFFF",                 // four bytes, up to the last code point
      "\xef\xbb\xbf"
      "after a byte-order mark",
  };
  const SaveData cases[] = {SaveData(), SaveData::NewGame(), Stocked(texts, numbers),
                            Stocked({"one"}, {0.25F})};
  for (const SaveData& d : cases) {
    ASSERT_NE(ThroughDocument(d), "refused");
    EXPECT_EQ(Direct(d), ThroughDocument(d));
  }
}

// The document's digits for any float: random bit patterns and the neighbours of powers of ten.
TEST(RecordTextWriter, WritesEveryNumberAsTheDocument) {
  std::mt19937 random(7);
  std::vector<float> numbers;
  for (int i = 0; i < 20000; ++i) {
    const std::uint32_t bits = random();
    float f = 0;
    std::memcpy(&f, &bits, sizeof f);
    numbers.push_back(f);
  }
  for (float p = 1e-8F; p < 1e30F; p *= 10.0F)
    for (const float f : {p, std::nextafter(p, 0.0F), std::nextafter(p, FLT_MAX)}) {
      numbers.push_back(f);
      numbers.push_back(-f);
    }
  for (const float f : numbers) {
    std::string direct;
    RecordTextWriter::AppendNumber(direct, f);
    ASSERT_EQ(direct, OrderedJson(f).dump()) << "bits of " << f;
  }
}

std::string Hex(const std::string& text) {
  std::string hex;
  for (const char c : text) {
    static constexpr char kDigits[] = "0123456789abcdef";
    hex += kDigits[static_cast<unsigned char>(c) >> 4];
    hex += kDigits[static_cast<unsigned char>(c) & 0xF];
    hex += ' ';
  }
  return hex;
}

// A text is taken exactly when the document writes it, and then written as the document writes it:
// every sequence of up to four bytes whose first two come from a set that covers each boundary of
// UTF-8's ranges and whose others are in or just outside the continuation bytes.
TEST(RecordTextWriter, TakesTheTextsTheDocumentWrites) {
  const std::vector<unsigned char> leads = {0x00, 0x1f, 0x22, 0x41, 0x5c, 0x7f, 0x80, 0x8f, 0x90, 0x9f,
                                            0xa0, 0xbf, 0xc0, 0xc1, 0xc2, 0xdf, 0xe0, 0xe1, 0xec, 0xed,
                                            0xee, 0xef, 0xf0, 0xf1, 0xf3, 0xf4, 0xf5, 0xff};
  const std::vector<unsigned char> tails = {0x41, 0x7f, 0x80, 0xbf, 0xc0};
  const auto check = [](std::initializer_list<unsigned char> sequence) {
    std::string text;
    for (const unsigned char b : sequence) text += static_cast<char>(b);
    std::string document;
    try {
      document = OrderedJson(text).dump();
    } catch (const OrderedJson::exception&) {
      document = "refused";
    }
    std::string direct = "kept";
    const bool taken = RecordTextWriter::AppendString(direct, text);
    EXPECT_EQ(taken ? direct.substr(4) : "refused", document) << "bytes " << Hex(text);
    if (!taken) {
      EXPECT_EQ(direct, "kept") << "bytes " << Hex(text);  // nothing appended
    }
  };
  for (const unsigned char a : leads) {
    check({a});
    for (const unsigned char b : leads) {
      check({a, b});
      for (const unsigned char c : tails) {
        check({a, b, c});
        for (const unsigned char e : tails) check({a, b, c, e});
      }
    }
  }
  for (unsigned char c = 0; c < 0x80; ++c) check({'x', c, 'y'});
}

// A record the document refuses to write is declined, wherever the broken text is.
TEST(RecordTextWriter, DeclinesWhatTheDocumentRefuses) {
  const std::string broken = "bad \xff text";
  std::vector<SaveData> cases(5, SaveData::NewGame());
  cases[0].bgm = broken;
  cases[1].unlockedSpot.Set(broken, "table1");  // a map's key
  cases[2].customers.emplace_back("c1", broken);
  cases[3].potionTable.Set("PotionTableSpot1", {"", "\xe0\x80\x80"});  // an overlong form
  cases[4].meth.emplace_back("\xed\xa0\x80", 1.0F);                    // a surrogate
  for (const SaveData& d : cases) {
    EXPECT_EQ(ThroughDocument(d), "refused");
    EXPECT_EQ(RecordTextWriter::Record(d), std::nullopt);
  }
  SaveData empty = SaveData::NewGame();
  empty.storage.push_back(nullptr);  // a slot with no entry is never written
  EXPECT_EQ(RecordTextWriter::Record(empty), std::nullopt);
}

}  // namespace
}  // namespace brew
