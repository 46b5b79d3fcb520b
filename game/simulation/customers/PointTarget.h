#pragma once
// PointTarget: a marker in the scene that a walk aims at: the shop entrance, a table, a buy point at
// the counter, or one of the witch's and the mole's work places.
#include <optional>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
}

namespace brew {

class PointTarget : public engine::Component {
 public:
  enum class PointTargetType { Enter = 0, Item = 1, Buy = 2, Pot = 3, Plot = 4, Counter = 5, Potion = 6 };

  // Width, in world units, of the horizontal spread of PositionRandom.
  float randomRange = 0;
  PointTargetType type = PointTargetType::Enter;
  engine::Ref<engine::Transform> coinPos;
  bool available = true;

  // The world x and y of the marker.
  [[nodiscard]] engine::Vector2 Position() const;
  // A point on a horizontal stretch of randomRange centred on the marker, so that several walkers
  // spread out along it.
  [[nodiscard]] engine::Vector2 PositionRandom() const;
  // Names the marker's object after its kind (for authoring the scene).
  void PointerTypeChange();
};

// The value name of a kind ("Enter", "Buy", ...), and the kind of a value name.
const char* PointTargetTypeName(PointTarget::PointTargetType type);
std::optional<PointTarget::PointTargetType> ParsePointTargetType(std::string_view name);

}  // namespace brew
