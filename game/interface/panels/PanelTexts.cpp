#include "game/interface/panels/PanelTexts.h"

namespace brew {

namespace {

struct Words {
  const char* th;
  const char* es;
  const char* fr;
  const char* en;
};

std::string Pick(const Words& w, std::string_view lang) {
  if (lang == "TH") return w.th;
  if (lang == "ES") return w.es;
  if (lang == "FR") return w.fr;
  return w.en;
}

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
