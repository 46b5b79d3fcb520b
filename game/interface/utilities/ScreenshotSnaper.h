#pragma once
// ScreenshotSnaper: a developer's aid that writes the screen into a folder when a key goes down:
// path + "/Screenshot-" + the local date and time as "dd-MMMM-yyyy HHmmss" + ".jpg", the capture as a
// JPEG by the front-end's encoder (engine::EncodeJpeg). The scene gives it its key and folder from the
// settings and leaves it out of release builds unless a setting asks for it (ScreenshotSettings).
#include <ctime>
#include <string>

#include "engine/core/Component.h"

namespace brew {

class ScreenshotSnaper : public engine::Component {
 public:
  std::string path;           // the folder, without a trailing separator
  std::string key = "space";  // the key's name as the input gives it

  // The file a capture taken at `when` goes to.
  [[nodiscard]] std::string FileFor(std::time_t when) const;

 protected:
  void Update() override;
};

}  // namespace brew
