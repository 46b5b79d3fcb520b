#pragma once
// What the fuzzers and the corpus generator share: the file name and the password of the fuzz save
// files, and the authored content files the content fuzzer replaces (its input's first byte picks one).

namespace fuzz {

inline constexpr const char* kFileName = "system.pkf";
inline constexpr const char* kKey = "system";
inline constexpr const char* kPassword = "fuzz-save-password";

inline constexpr const char* kContentFiles[] = {
    "items.json",    "trees.json",   "recipes.json",  "catalog.json",  "customers.json", "gems.json",
    "messages.json", "remarks.json", "themes.json",   "fonts.json",    "cashier.json",   "sprites.json",
    "sounds.json",   "effects.json", "new_game.json", "tutorial.json", "thanks.json",    "sprite_names.txt"};

}  // namespace fuzz
