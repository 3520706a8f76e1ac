#pragma once

#include <span>

#include "framework/guide/IGuideManager.h"
#include "framework/locator/ICanGetLocator.h"

namespace radever {

class GuidePage;
class ILocalizationService;
class IUIService;
class Node;

/// The base of the game's guides, which all speak through a `GuidePage`.
class AbstractGuide : public IGuide, public virtual ICanGetLocator {
 public:
  void SetPage(IGuidePage& given) final;

  /// Lifts tiles onto the guide's layer, and puts all those back.
  static void SetTilesLayer(std::span<const Ref<Node>> tiles);
  static void ResetTiles();

 protected:
  Ref<GuidePage> page;
  IUIService& ui = GetService<IUIService>();
  ILocalizationService& localizationService = GetService<ILocalizationService>();
};

}  // namespace radever
