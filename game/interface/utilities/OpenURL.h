#pragma once
// OpenURL: a button's component that opens an authored link with the link opener (http and https
// only, started without a shell).
#include <string>

#include "engine/core/Component.h"

namespace brew {

class OpenURL : public engine::Component {
 public:
  std::string url_android;  // the link Open opens
  std::string url_ios;      // the other mobile platform's link; never read here

  void Open();
};

}  // namespace brew
