/*
 * Finds a potion's colour word by searching its name, and looks up how a title in a given language
 * writes that word.
 */
#include "game/state/PotionColour.h"

namespace brew {

// List order decides, not position in the name: "blue red" gives "red", and so does "scattered",
// since parts of words match.
std::string PotionColourWord(const std::string& potionName) {
  for (std::string_view word : kPotionColourWords)
    if (potionName.find(word) != std::string::npos) return std::string(word);
  return std::string(kPotionFallbackColour);
}

std::string_view PotionColourInTitle(std::string_view word, std::string_view language) {
  struct Row {
    std::string_view word, TH, EN, ES, FR;
  };
  // Green has a row though the search list lacks it, because it is the fallback word.
  static constexpr Row kRows[] = {
      {"red", "สีแดง", "Red", "roj", "rouge"},
      {"blue", "สีฟ้า", "Blue", "azul", "bleu"},
      {"purple", "สีม่วง", "Purple", "morad", "violet"},
      {"orange", "สีส้ม", "Orange", "naranja", "orange"},
      {"yellow", "สีเหลือง", "Yellow", "amarill", "jaune"},
      {"green", "สีเขียว", "Green", "verde", "vert"},
  };
  for (const Row& r : kRows) {
    if (r.word != word) continue;
    if (language == "TH") return r.TH;
    if (language == "EN") return r.EN;
    if (language == "ES") return r.ES;
    if (language == "FR") return r.FR;
  }
  return "";
}

}  // namespace brew
