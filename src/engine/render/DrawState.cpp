#include "engine/render/DrawState.h"

#include "engine/scene/Node.h"

namespace radever {

SortingLayer SortingLayerNamed(std::string_view name) {
  if (name == "Background") return SortingLayer::Background;
  if (name == "UI") return SortingLayer::UI;
  return name == "Blocker" ? SortingLayer::Blocker : SortingLayer::Default;
}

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
