/*
 * Works out a node's drawing state by applying the enabled components of each ancestor, root
 * first, and then its own.
 */
#include "engine/render/DrawState.h"

#include "engine/scene/Node.h"

namespace radever {

DrawState DrawState::Of(const Node& node) {
  DrawState state = node.Parent() ? Of(*node.Parent()) : DrawState{};
  state.Enter(node);
  return state;
}

void DrawState::Enter(const Node& node) {
  for (const auto& component : node.Components()) {
    if (component->Enabled()) component->Influence(*this);
  }
}

}  // namespace radever
