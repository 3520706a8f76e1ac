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
  const std::unique_ptr<char, decltype(&std::free)> full{abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                         &std::free};
  const std::string name = full ? full.get() : type.name();
  return name.substr(name.rfind(':', name.find('<')) + 1);
}

}  // namespace

const std::string& AbstractUIPanel::ClassName() const {
  if (className.empty()) className = SimpleNameOf(typeid(*this));
  return className;
}

IUIManager& AbstractUIPanel::UI() { return *Ref<IUIManager>{UIManager::I()}; }

CanvasGroup& AbstractUIPanel::GetCanvasGroup() const { return GetNode().Require<CanvasGroup>(); }

bool AbstractUIPanel::CanInteract() const { return IsShow() && GetCanvasGroup().Interactable(); }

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
  GetCanvasGroup().SetBlocksRaycasts(true);
  GetCanvasGroup().SetInteractable(on);
}

Task<> AbstractUIPanel::OnShowAsync() {
  const auto lock = UI().GetLockInputScope();
  SetActive(true);
  UI().OnShow(*this);
  SetInteractable(false);
  try {
    co_await OnAnimationIn();
  } catch (const std::exception&) {
    // The player must still be able to leave it.
    SetInteractable(true);
    throw;
  }
  SetInteractable(true);
  UI().OnShowEnd(*this);
}

Task<> AbstractUIPanel::OnHideAsync() {
  const auto lock = UI().GetLockInputScope();
  UI().OnHide(*this);
  SetInteractable(false);
  try {
    co_await OnAnimationOut();
  } catch (const std::exception&) {
    // Left active it would swallow every touch.
    SetActive(false);
    throw;
  }
  SetActive(false);
  UI().OnHideEnd(*this);
}

}  // namespace radever
