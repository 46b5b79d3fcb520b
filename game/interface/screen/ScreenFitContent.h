#pragma once
// The screen fitting's authored values (content/screen.json): the orientation, the debug log switch
// and, for each of the 22 aspect groups, its canvas scale and camera size. A fault throws
// ContentError naming content/screen.json and the JSON path.
#include <string>

namespace brew {

class CameraSizeScaler;

void LoadScreenFitting(CameraSizeScaler& fitter, const std::string& folder);

}  // namespace brew
