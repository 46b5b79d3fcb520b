#pragma once
// The spelling rules of a Thai text that a typing slip breaks: where its tone marks may stand.
#include <string>
#include <string_view>

namespace brew {

// Why the UTF-8 text is misspelt as Thai, or "" when it is not: a tone mark must follow a consonant
// (or a consonant with an upper or lower vowel) and never come twice in a row, and a text that is not
// empty holds at least one Thai letter.
std::string ThaiTextFault(std::string_view text);

}  // namespace brew
