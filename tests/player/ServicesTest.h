#pragma once

#include "app/Entity.h"
#include "engine/toolkit/Canvas.h"
#include "support/EngineTest.h"
#include "ui/panels/IUIService.h"

namespace radever {

/// All the game's services under an empty screen: no splash and no menu get in the way.
class ServicesTest : public EngineTest, public ICanGetLocator {
 protected:
  ServicesTest() { Entity::Initialize(); }

  IUIService& UI() const { return GetService<IUIService>(); }

  template <class T>
  T& Show(const Draft& layout) const {
    return Instantiate<T>(layout, &UI().GetCustomLayerCanvas("Stage", 0).GetNode());
  }

  template <class T>
  static std::vector<T*> AllInScene() {
    return Scene::Current().Root().GetAllInChildren<T>();
  }
};

}  // namespace radever
