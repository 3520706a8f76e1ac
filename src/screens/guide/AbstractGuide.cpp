#include "screens/guide/AbstractGuide.h"

#include "engine/scene/Scene.h"
#include "framework/scene/SceneObjectUtils.h"
#include "screens/guide/GuidePage.h"

namespace radever {
namespace {

/// Marks a node that a guide has lifted.
class GuideTag final : public Component {};

}  // namespace

void AbstractGuide::SetPage(IGuidePage& given) { page = dynamic_cast<GuidePage*>(&given); }

void AbstractGuide::SetTilesLayer(std::span<const Ref<Node>> tiles) {
  for (const Ref<Node>& tile : tiles) {
    if (!tile) continue;
    tile->GetOrAdd<GuideTag>();
    SceneObjectUtils::ChangeAllChildrenLayer(*tile, Layer::Guide);
  }
}

void AbstractGuide::ResetTiles() {
  for (GuideTag* tag : Scene::Current().Root().GetAllInChildren<GuideTag>()) {
    SceneObjectUtils::ChangeAllChildrenLayer(tag->GetNode(), Layer::Game);
    tag->RemoveFromNode();
  }
}

}  // namespace radever
