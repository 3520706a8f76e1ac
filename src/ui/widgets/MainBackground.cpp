/*
 * Divides a fixed world scale by the parent's to cancel it out, on enabling and after screen
 * changes until disabled.
 */
#include "ui/widgets/MainBackground.h"

#include "framework/device/IScreenService.h"

namespace radever {

void MainBackground::OnEnable() {
  GetService<IScreenService>().ScreenChangeEvent().Add(this, &MainBackground::Rescale);
  Rescale();
}

void MainBackground::OnDisable() { GetService<IScreenService>().ScreenChangeEvent().RemoveAll(this); }

void MainBackground::Rescale() {
  constexpr float worldScale = 100.f / 192;
  const Node* parent = GetNode().Parent();
  const float parentScale = parent ? parent->WorldScale().x : 1;
  // A scale of 0 cannot be divided out, so the node then keeps its own.
  if (parentScale != 0) GetNode().SetScale(worldScale / parentScale);
}

}  // namespace radever
