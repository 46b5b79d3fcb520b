/*
 * Hands url_android to the engine's link opener when Open is called.
 */
#include "game/interface/utilities/OpenURL.h"

#include "engine/platform/OpenLink.h"

namespace brew {

void OpenURL::Open() { engine::OpenLink(url_android); }

}  // namespace brew
