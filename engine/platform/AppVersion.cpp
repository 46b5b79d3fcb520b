/*
 * Returns the version text compiled in by the build; without it compilation stops.
 */
#include "engine/platform/AppVersion.h"

#ifndef BREWHOLLOW_APP_VERSION
#error "the build passes the project version as BREWHOLLOW_APP_VERSION"
#endif

namespace engine {

std::string_view AppVersion() { return BREWHOLLOW_APP_VERSION; }

}  // namespace engine
