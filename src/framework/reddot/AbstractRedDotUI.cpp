/*
 * Ties a component's active state to its flag; since the signal reports only changes, OnCreate
 * also applies the present state once.
 */
#include "framework/reddot/AbstractRedDotUI.h"

#include "framework/reddot/RedDotTreeNode.h"

namespace radever {

void AbstractRedDotUI::OnCreate() {
  treeNode = Mgr().GetNode(redDot);
  if (treeNode) treeNode->OnRedDotChanged().Add(this, &Component::SetActive);
  SetActive(treeNode && treeNode->HasRedDot());
}

void AbstractRedDotUI::OnDestroy() {
  if (treeNode) treeNode->OnRedDotChanged().Remove(this, &Component::SetActive);
}

}  // namespace radever
