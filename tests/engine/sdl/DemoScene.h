#pragma once
// The small demo scene the screenshot tests draw, and where the test data lives.
#include <string>

namespace engine {
class Scene;
}

namespace brew::testing {

// content/ of the source tree (BREWHOLLOW_CONTENT when set).
std::string ContentDir();
// tests/engine/sdl/ of the source tree.
std::string SdlTestDir();
// A dusk shop corner: emoji sprites (one faded to alpha 0.4), a lantern glow, a panel with a Latin
// and a Thai line, an enabled and a disabled button, fill bars, a masked strip of icons that
// scrolls across ("Canvas/strip", its icons under "content") and a list of eight recipe rows that
// scrolls up and down ("Canvas/list/content/row0".."row7"; a tapped row turns green).
void BuildDemoScene(engine::Scene& scene);

}  // namespace brew::testing
