/*
 * Checks how the player's language is worked out from the environment and that the build carries a
 * well-formed version. LanguageFromLocale maps one locale string, and DetectSystemLanguage picks
 * the variable to map, through a reader passed in so that the real environment plays no part.
 */
#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <string>

#include "engine/platform/AppVersion.h"
#include "engine/platform/SystemLanguage.h"

namespace {

using engine::SystemLanguage;

TEST(SystemLanguageTest, LocaleStringsMapToTheGamesLanguages) {
  // The language code counts in either case, while region, encoding and modifier do not. Anything
  // unknown, empty or too short becomes English.
  const struct {
    const char* locale;
    SystemLanguage language;
  } rows[] = {
      {"th_TH.UTF-8", SystemLanguage::Thai},  {"th", SystemLanguage::Thai},
      {"TH_th", SystemLanguage::Thai},        {"es_ES.UTF-8", SystemLanguage::Spanish},
      {"es_MX", SystemLanguage::Spanish},     {"fr_FR.UTF-8", SystemLanguage::French},
      {"fr_CA@euro", SystemLanguage::French}, {"en_US.UTF-8", SystemLanguage::English},
      {"en_GB", SystemLanguage::English},     {"de_DE.UTF-8", SystemLanguage::English},
      {"C", SystemLanguage::English},         {"C.UTF-8", SystemLanguage::English},
      {"POSIX", SystemLanguage::English},     {"", SystemLanguage::English},
      {"t", SystemLanguage::English},         {"pt_BR", SystemLanguage::English},
  };
  for (const auto& r : rows) EXPECT_EQ(engine::LanguageFromLocale(r.locale), r.language) << r.locale;
}

TEST(SystemLanguageTest, TheFirstSetVariableDecidesInLocaleOrder) {
  using Env = std::map<std::string, std::string>;
  // An empty LC_ALL counts as unset and passes the choice on, but "C" is a set value: it gives
  // English even with a Thai LANG. LANGUAGE is not consulted.
  const struct {
    Env env;
    SystemLanguage language;
  } rows[] = {
      {{{"LC_ALL", "es_ES.UTF-8"}, {"LC_MESSAGES", "fr_FR"}, {"LANG", "th_TH"}}, SystemLanguage::Spanish},
      {{{"LC_ALL", ""}, {"LC_MESSAGES", "fr_FR"}, {"LANG", "th_TH"}}, SystemLanguage::French},
      {{{"LANG", "th_TH.UTF-8"}}, SystemLanguage::Thai},
      {{{"LC_ALL", "C"}, {"LANG", "th_TH.UTF-8"}}, SystemLanguage::English},
      {{{"LANGUAGE", "fr"}}, SystemLanguage::English},
      {{}, SystemLanguage::English},
  };
  for (const auto& r : rows) {
    const auto reader = [&r](const char* name) -> const char* {
      auto it = r.env.find(name);
      // Null stands for an unset variable, as with getenv.
      return it == r.env.end() ? nullptr : it->second.c_str();
    };
    EXPECT_EQ(engine::DetectSystemLanguage(reader), r.language);
  }
  EXPECT_EQ(engine::ToString(SystemLanguage::Thai), "Thai");
  EXPECT_EQ(engine::ToString(SystemLanguage::English), "English");
}

TEST(AppVersionTest, IsTheBuildsProjectVersion) {
  const std::string version(engine::AppVersion());
  // At least two numbers are needed: "1.2" and "1.2.3" match, "1" does not.
  EXPECT_TRUE(std::regex_match(version, std::regex(R"(\d+\.\d+(\.\d+)*)"))) << version;
}

}  // namespace
