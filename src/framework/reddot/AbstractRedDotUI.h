#pragma once

#include <string>

#include "framework/GameComponent.h"
#include "framework/reddot/IRedDotManager.h"

namespace radever {

/// Keeps its own node active exactly while a flag of the tree is set. A dot whose flag does not exist stays hidden.
class AbstractRedDotUI : public GameComponent {
 public:
  /// The name of the flag; set it before the component enters the scene.
  std::string redDot;

 protected:
  virtual IRedDotManager& Mgr() = 0;

  void OnCreate() override;
  void OnDestroy() override;

 private:
  Ref<RedDotTreeNode> treeNode;
};

}  // namespace radever
