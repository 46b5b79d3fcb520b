#pragma once
// Words: one text of the game's own in its four languages, and the one a language code reads: "TH",
// "ES" and "FR" their own, every other code English.
#include <string>
#include <string_view>

namespace brew {

struct Words {
  const char* th;
  const char* es;
  const char* fr;
  const char* en;

  [[nodiscard]] std::string In(std::string_view lang) const {
    if (lang == "TH") return th;
    if (lang == "ES") return es;
    if (lang == "FR") return fr;
    return en;
  }
};

}  // namespace brew
