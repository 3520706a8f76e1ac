/*
 * Runs the show and hide sequences of a panel and sets its place in the sorting order. Each
 * sequence locks the input, announces its start, makes the panel deaf, awaits the animation that a
 * subclass supplies, and then announces its end. The panel may be destroyed during that wait, so
 * the failure paths check a Ref before they touch it.
 */
#include "ui/panels/AbstractUIPanel.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/toolkit/Canvas.h"
#include "engine/toolkit/CanvasGroup.h"
#include "ui/panels/UIManager.h"

namespace radever {
namespace {

std::string SimpleNameOf(const std::type_info& type) {
  // The demangler allocates its result with malloc, hence the free; on failure it answers null and
  // the raw name is used.
  const std::unique_ptr<char, decltype(&std::free)> full{abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                         &std::free};
  const std::string name = full ? full.get() : type.name();
  // The search for a colon stops at the first angle bracket, so those in template arguments do not
  // count: "radever::UILose" gives "UILose". With no colon, npos + 1 wraps to 0 and the whole name
  // stays.
  return name.substr(name.rfind(':', name.find('<')) + 1);
}

}  // namespace

const std::string& AbstractUIPanel::ClassName() const {
  // Worked out once, at the first call. During construction typeid would still name the base
  // class, and that would be kept.
  if (className.empty()) className = SimpleNameOf(typeid(*this));
  return className;
}

IUIManager& AbstractUIPanel::UI() { return *Ref<IUIManager>{UIManager::I()}; }

CanvasGroup& AbstractUIPanel::GetCanvasGroup() const { return GetNode().Require<CanvasGroup>(); }

bool AbstractUIPanel::CanInteract() const { return IsShow() && GetCanvasGroup().Interactable(); }

// The qualified call runs this class's version even where a subclass overrides it.
void AbstractUIPanel::OnCreate() { AbstractUIPanel::SetSortingLayer(SortingLayer::UI); }

void AbstractUIPanel::SetOrderInLayer(int order) {
  orderInLayer = order;
  auto& canvas = GetNode().Require<Canvas>();
  canvas.SetOverrideSorting(true);
  canvas.SetSortingOrder(order);
}

void AbstractUIPanel::SetSortingLayer(SortingLayer layer) {
  auto& canvas = GetNode().Require<Canvas>();
  canvas.SetOverrideSorting(true);
  canvas.SetSortingLayer(layer);
}

void AbstractUIPanel::SetInteractable(bool on) const {
  // Raycasts stay blocked even while the panel is deaf, so presses do not fall through to what is
  // below.
  GetCanvasGroup().SetBlocksRaycasts(true);
  GetCanvasGroup().SetInteractable(on);
}

// A listener that fails must not stop a sequence half way, with the panel on the screen and deaf.
void AbstractUIPanel::Announce(const Signal<AbstractUIPanel&>& notice) {
  Failures::Guard(ClassName(), [&] { notice(*this); });
}

Task<> AbstractUIPanel::OnShowAsync() {
  const auto lock = UI().GetLockInputScope();
  const Ref<AbstractUIPanel> alive = this;
  // Active before the notice, so listeners already find IsShow true.
  SetActive(true);
  Announce(UI().OnShow);
  SetInteractable(false);
  try {
    co_await OnAnimationIn();
  } catch (...) {
    // Also when only something that the animation awaited was cancelled: the player must be able to leave it.
    if (alive) SetInteractable(true);
    throw;
  }
  SetInteractable(true);
  Announce(UI().OnShowEnd);
}

Task<> AbstractUIPanel::OnHideAsync() {
  const auto lock = UI().GetLockInputScope();
  const Ref<AbstractUIPanel> alive = this;
  Announce(UI().OnHide);
  SetInteractable(false);
  try {
    co_await OnAnimationOut();
  } catch (...) {
    // Left active it would swallow every touch.
    if (alive) SetActive(false);
    throw;
  }
  // Inactive before the last notice, so its listeners find IsShow false.
  SetActive(false);
  Announce(UI().OnHideEnd);
}

}  // namespace radever
