#pragma once
// The colour a potion brews in: the pot lights up in it, and every title of the potion says it.
#include <array>
#include <string>
#include <string_view>

namespace brew {

// The colour words the pot looks for in a potion's name, in the order it tests them.
inline constexpr std::array<std::string_view, 5> kPotionColourWords{"red", "blue", "purple", "orange",
                                                                    "yellow"};
// The colour of a potion whose name holds none of them.
inline constexpr std::string_view kPotionFallbackColour = "green";

// The first of kPotionColourWords in the potion's name (case-sensitive), else "green".
std::string PotionColourWord(const std::string& potionName);

// The colour as each language's title of a potion says it ("" for another word or language): the
// English, French and Thai words, and the Spanish stem before its masculine or feminine ending.
std::string_view PotionColourInTitle(std::string_view word, std::string_view language);

}  // namespace brew
