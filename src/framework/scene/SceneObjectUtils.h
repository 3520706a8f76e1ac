#pragma once

#include "engine/scene/Node.h"

namespace radever::SceneObjectUtils {

/// Moves the node and everything below it to the layer.
inline void ChangeAllChildrenLayer(Node& node, Layer layer) {
  node.SetLayer(layer);
  for (Node& child : node.Children()) ChangeAllChildrenLayer(child, layer);
}

}  // namespace radever::SceneObjectUtils
