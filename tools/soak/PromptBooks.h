#pragma once
// The promises of the rating prompt and the theme thank-you, checked between frames: the
// prompt's count stays in its range and a prompt shows only with the count ended (-1), one at a time;
// a thank-you shows only while the hub holds it, and the input block is up for as long as it does.
#include <string>

namespace brew::soak {

// Empty when every promise holds, else what broke.
std::string CheckPrompts();

}  // namespace brew::soak
