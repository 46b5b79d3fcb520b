#include "game/simulation/apothecary/Messages.h"

#include "engine/core/Log.h"

namespace brew {

void ShowMessage(const std::string& key) {
  // The message box arrives with the panels; until then the message goes to the log.
  engine::Log::Info("Message: " + key);
}

}  // namespace brew
