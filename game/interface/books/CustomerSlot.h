#pragma once
// CustomerSlot: one portrait of the customer album. A locked portrait is tinted and marked by its
// effect until a customer of its kind has been seen paying.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

namespace brew {

class CustomerSlot : public engine::Component {
 public:
  engine::Ref<engine::Image> image;                // the portrait
  std::string cName;                               // the customer kind's name
  engine::Ref<engine::Component> fx;               // on while locked
  engine::Color lockColor{0.2F, 0.16F, 0.26F, 1};  // the tint of a locked portrait

  // Tint and effect on.
  void Lock();
  // White and effect off.
  void Unlock();
  void SetImage(const std::string& sprite);
};

}  // namespace brew
