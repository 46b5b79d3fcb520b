/*
 * Reads the fitting values into a CameraSizeScaler, checking each before it is used. The optional
 * orientation and debug switch come first, then the group ids are compared with the fitter's own
 * table in both directions, and last each group's pair of numbers is read. Values are written as
 * they are reached, so a fault thrown midway leaves the earlier ones set.
 */
#include "game/interface/screen/ScreenFitContent.h"

#include <nlohmann/json.hpp>

#include "game/interface/screen/CameraSizeScaler.h"
#include "game/state/ContentFile.h"

namespace brew {

void LoadScreenFitting(CameraSizeScaler& fitter, const std::string& folder) {
  const ContentFile file(folder, "screen.json");
  const auto& root = file.Object(file.root, "");
  file.Keys(root, "", {"orientation", "showDebug", "groups"});
  if (root.contains("orientation")) {
    const std::string o = file.String(root["orientation"], "/orientation");
    if (o == "PORTRAIT")
      fitter.orientation = CameraSizeScaler::ORIENT::PORTRAIT;
    else if (o == "LANDSCAPE")
      fitter.orientation = CameraSizeScaler::ORIENT::LANDSCAPE;
    else
      file.Fail("/orientation", "expected \"PORTRAIT\" or \"LANDSCAPE\"");
  }
  if (root.contains("showDebug")) fitter.showDebug = file.Bool(root["showDebug"], "/showDebug");
  if (!root.contains("groups")) file.Fail("", "missing \"groups\"");
  const auto& groups = file.Object(root["groups"], "/groups");
  // The loop after this one asks just for the known ids, so without this pass an extra or misspelt
  // group in the file would go unnoticed.
  for (const auto& [id, value] : groups.items()) {
    bool known = false;
    for (const auto& g : CameraSizeScaler::Groups()) known = known || g.id == id;
    if (!known) file.Fail(ContentFile::Child("/groups", id), "unknown aspect group");
  }
  for (const auto& g : CameraSizeScaler::Groups()) {
    const std::string id(g.id);
    const std::string path = ContentFile::Child("/groups", id);
    if (!groups.contains(id)) file.Fail("/groups", "missing aspect group \"" + id + "\"");
    const auto& pair = file.Object(groups[id], path);
    file.Keys(pair, path, {"scale", "camSize"});
    if (!pair.contains("scale") || !pair.contains("camSize"))
      file.Fail(path, "needs \"scale\" and \"camSize\"");
    const float scale = file.Number(pair["scale"], path + "/scale");
    const float camSize = file.Number(pair["camSize"], path + "/camSize");
    if (scale <= 0) file.Fail(path + "/scale", "must be positive");
    if (camSize <= 0) file.Fail(path + "/camSize", "must be positive");
    // The table entry holds pointers to members, so it decides which two fields of the fitter this
    // group fills.
    fitter.*g.scale = scale;
    fitter.*g.camSize = camSize;
  }
}

}  // namespace brew
