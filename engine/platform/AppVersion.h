#pragma once
// The app's version string, as the build's project version gives it ("0.1.0").
#include <string_view>

namespace engine {

[[nodiscard]] std::string_view AppVersion();

}  // namespace engine
