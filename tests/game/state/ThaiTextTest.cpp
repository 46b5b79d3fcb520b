#include <gtest/gtest.h>

#include <string>

#include "game/state/ThaiText.h"

namespace {

using brew::ThaiTextFault;

// Ko kai (a consonant), sara i (an upper vowel), sara a (a vowel that takes no tone mark), mai ek and
// mai tho (tone marks), and the digit zero of the Thai block.
#define KO "\u0e01"
#define SARA_I "\u0e34"
#define SARA_A "\u0e32"
#define EK "\u0e48"
#define THO "\u0e49"
#define ZERO "\u0e50"

TEST(ThaiText, ToneMarksStandOnlyOnAConsonantOrItsUpperOrLowerVowel) {
  const struct {
    std::string text;
    const char* fault;  // the start of the fault; "" for none
  } cases[] = {
      {"", ""},
      {KO, ""},
      {KO EK, ""},
      {KO SARA_I EK " " KO THO SARA_A, ""},
      {"ok " KO EK " 12", ""},
      {ZERO, ""},  // a sign of the block counts as Thai
      {EK KO, "a tone mark in an odd place in \""},
      {" " EK, "a tone mark in an odd place in \""},
      {KO SARA_A EK, "a tone mark in an odd place in \""},
      {KO EK THO, "two tone marks in a row in \""},
      {KO SARA_I EK EK, "two tone marks in a row in \""},
      {"Hello", "a Thai text without Thai letters: \"Hello\""},
      {" ", "a Thai text without Thai letters: \" \""},
      // A malformed byte stands for itself: it neither carries a tone mark nor hides the one after it.
      {"\xe0\xb8" EK, "a tone mark in an odd place in \""},
      {KO "\xff", ""},
      {"\xff", "a Thai text without Thai letters: \"\xff\""},
      {"\xe0\xb8", "a Thai text without Thai letters: \""},
      {"\xe0\xb8\x41", "a Thai text without Thai letters: \""},
      // The block's bounds: its last sign is Thai, the code points on either side of it are not.
      {"\u0e7f", ""},
      {"\u0e00", ""},
      {"\u0dff", "a Thai text without Thai letters: \""},
      {"\u0e80", "a Thai text without Thai letters: \""},
      {KO "\u0e4b", ""},  // the last tone mark
      {KO "\u0e4b\u0e4b", "two tone marks in a row in \""},
      {KO "\u0e47\u0e48", ""},                                // on the last vowel sign that carries one
      {"\u0e2f\u0e48", "a tone mark in an odd place in \""},  // after the last consonant
      {"\u0e2e\u0e48", ""},                                   // on the last consonant
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const std::string fault = ThaiTextFault(c.text);
    if (*c.fault == '\0') {
      EXPECT_EQ(fault, "");
    } else {
      EXPECT_EQ(fault.rfind(c.fault, 0), 0U) << fault;
      // The fault quotes the whole text as it stands.
      EXPECT_NE(fault.find("\"" + c.text + "\""), std::string::npos) << fault;
    }
  }
}

}  // namespace
