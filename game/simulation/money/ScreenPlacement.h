#pragma once
// Where interface icons go when they float over, or fly from, objects of the world.
#include "engine/core/Math.h"

namespace engine {
class Transform;
}

namespace brew {

// The world position of a transform, an interface rectangle's layout brought up to date first.
engine::Vector3 WorldPositionOf(const engine::Transform* transform);

// The anchored position, in canvas units from the screen's lower-left corner, of an icon over the
// world point (x, y, 0): the main camera's screen point times the screen fitting's MultiplyScale.
engine::Vector2 CanvasPointOver(engine::Vector2 world);
// The same with a factor the caller keeps (a floating panel keeps the MultiplyScale of its last placing).
engine::Vector2 CanvasPointOver(engine::Vector2 world, float multiplyScale);

// The screen fitting's factor from screen pixels to canvas units (1 when the scene has none).
float CanvasMultiplyScale();

}  // namespace brew
