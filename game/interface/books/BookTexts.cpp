/*
 * Picks the books' titles and the settings words by comparing the language code with the three
 * translated ones, English being the last return.
 */
#include "game/interface/books/BookTexts.h"

namespace brew {

namespace {

// With a string_view on the left, == compares characters, not pointers, and is case-sensitive.
bool Is(std::string_view lang, const char* code) { return lang == code; }

}  // namespace

std::string RecipeTitle(std::string_view lang) {
  if (Is(lang, "TH")) return "~ สูตรปรุงยา ~";
  if (Is(lang, "ES")) return "~ Recetas ~";
  if (Is(lang, "FR")) return "~ Recettes ~";
  return "~ Recipes ~";
}

std::string CustomerTitle(std::string_view lang) {
  if (Is(lang, "TH")) return "~ ลูกค้า ~";
  if (Is(lang, "ES")) return "~ Clientes ~";
  if (Is(lang, "FR")) return "~ Clients ~";
  return "~ Customers ~";
}

// The braces fill SettingTexts by position: volume, quality, high, medium, low, language.
// Reordering its members would silently mix up the labels.
SettingTexts SettingWords(std::string_view lang) {
  if (Is(lang, "TH")) return {"ปรับระดับเสียง", "คุณภาพกราฟิก", "สูง", "กลาง", "ต่ำ", "ภาษา"};
  if (Is(lang, "ES")) return {"Ajuste de volumen", "Calidad gráfica", "Alto", "Medio", "Bajo", "Idioma"};
  if (Is(lang, "FR")) return {"Réglage du volume", "Qualité graphique", "Élevé", "Moyen", "Bas", "Langue"};
  return {"Volume adjustment", "Graphic quality", "High", "Medium", "Low", "Language"};
}

}  // namespace brew
