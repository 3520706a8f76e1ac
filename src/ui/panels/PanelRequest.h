#pragma once

#include <concepts>
#include <functional>
#include <string_view>

#include "engine/render/DrawState.h"
#include "framework/TypeName.h"

namespace radever {

class AbstractUIPanel;

/// Hands a panel its data, after it has been activated and sorted and before its show sequence. While it is left
/// empty, the panel's class need only be declared.
template <class T>
struct OnInit {
  OnInit() = default;
  template <std::invocable<T&> Function>
  explicit(false) OnInit(Function function)
      : call([function = std::move(function)](AbstractUIPanel& panel) mutable { function(static_cast<T&>(panel)); }) {}

  std::function<void(AbstractUIPanel&)> call;
};

struct ShowOptions {
  bool destroy = false;  ///< Whether a panel that the operation closes is destroyed, not kept for its next show.
  SortingLayer layer = SortingLayer::UI;
  int orderInLayerDelta = 5;
  bool asyncLoadNew = true;  ///< Whether loading the panel may take a frame.
};

struct OverlayOptions {
  SortingLayer layer = SortingLayer::UI;
  int sortingOrder = 900;
  bool asyncLoadNew = true;
};

struct PreloadOptions {
  SortingLayer layer = SortingLayer::UI;
  bool asyncLoadNew = true;
};

/// A panel asked for by class, with the class erased.
struct PanelRequest {
  template <class T>
  explicit(false) PanelRequest(OnInit<T> init) : className(TypeName<T>()), onInit(std::move(init.call)) {}

  std::string_view className;
  std::function<void(AbstractUIPanel&)> onInit;
};

using PanelFilter = bool (*)(const AbstractUIPanel&);

template <class T>
bool IsPanelOf(const AbstractUIPanel& panel) {
  return dynamic_cast<const T*>(&panel) != nullptr;
}

}  // namespace radever
