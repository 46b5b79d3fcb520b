#pragma once
// RecipeBox: the recipe book. Its rows come with the book itself.
#include "engine/core/Component.h"

namespace brew {

class RecipeBox : public engine::Component {
 public:
  // Lights the recipe rows up to the stored recipe level.
  void CheckAvailable() {}
};

}  // namespace brew
