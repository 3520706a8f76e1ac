/*
 * Takes a pointer's pixel position through world space into a node's own.
 */
#include "engine/toolkit/Pointer.h"

#include "engine/render/Camera.h"

namespace radever {

Vec2 PointerEvent::In(const Node& node) const { return node.WorldToLocal(Camera::ScreenToWorld(position)); }

}  // namespace radever
