#pragma once
// The recipe book's, the customer album's and the settings panel's own words, by language code: "TH",
// "ES" and "FR", and English for every other code.
#include <string>
#include <string_view>

namespace brew {

// The titles of the two books.
std::string RecipeTitle(std::string_view lang);
std::string CustomerTitle(std::string_view lang);

// The settings panel's six texts in one language.
struct SettingTexts {
  std::string volume;   // the heading of the volume sliders
  std::string quality;  // the heading of the quality toggles
  std::string high;     // the three toggles' labels
  std::string medium;
  std::string low;
  std::string language;  // the heading of the language buttons
};
SettingTexts SettingWords(std::string_view lang);

}  // namespace brew
