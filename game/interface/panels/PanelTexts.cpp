/*
 * Holds fixed panel words and returns the one a language code selects. Each function builds a
 * temporary Words, and the result is a std::string copy, so nothing refers to the temporary
 * afterwards.
 */
#include "game/interface/panels/PanelTexts.h"

#include "game/interface/language/Words.h"

namespace brew {

namespace {

// Callers' braced lists fill Words in its field order, th, es, fr, en; swapped entries would still
// compile and show the wrong language.
std::string Pick(const Words& w, std::string_view lang) { return w.In(lang); }

}  // namespace

std::string SavedNotice(std::string_view lang) {
  return Pick({"~ บันทึกเกมแล้ว ~", "~ Juego guardado ~", "~ Jeu sauvegardé ~", "~ Game Saved ~"}, lang);
}

std::string UnlockedTitle(std::string_view lang) {
  return Pick({"ปลดล็อคแล้ว", "Desbloqueado", "Déverrouillé", "Unlocked"}, lang);
}

std::string NewRecipesTitle(std::string_view lang) {
  return Pick({"ได้รับสูตรยาใหม่", "Obtener nuevas recetas", "Obtenez de nouvelles recettes", "Get new recipes"},
              lang);
}

std::string PlantLabel(std::string_view lang) { return Pick({"ปลูก", "Plantar", "Planter", "Plant"}, lang); }

std::string UpgradeLabel(std::string_view lang) {
  return Pick({"อัพเกรด", "Mejorar", "Améliorer", "Upgrade"}, lang);
}

}  // namespace brew
