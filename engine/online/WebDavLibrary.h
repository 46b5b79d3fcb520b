#pragma once
// WebDavLibrary: the OnlineLibrary of the WebDAV services and ICU's dates. The online module returns it
// from its entry point; tests that link the code directly install it (OnlineLibrary::Install).
#include "engine/online/OnlineLibrary.h"

namespace engine {

[[nodiscard]] const OnlineLibrary& WebDavLibrary();

}  // namespace engine
