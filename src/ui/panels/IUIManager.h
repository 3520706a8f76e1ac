#pragma once

#include <string>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/task/Task.h"
#include "ui/panels/LockInputScope.h"
#include "ui/panels/PanelRequest.h"

namespace radever {

class Camera;
class Canvas;
class CanvasGroup;
class IPanelLoader;
class Node;
class UIManagerHost;
struct UISettings;

/// Owns every screen and pop-up, and finds them by class:
///
///     co_await ui.ShowUIAsync<UILose>([mode](UILose& panel) { panel.Init(mode); });
///     co_await ui.WaitUntilUIHideEnd<UILose>();
///
/// An operation ends when its animations have, and is cancelled when a panel that it is animating is destroyed. A
/// closed panel stays loaded for its next show. A class's template is found under "UI/" and its name.
class IUIManager : public virtual Tracked {
 public:
  /// Builds the root of the interface and installs this as the one manager. Null is the default loader.
  virtual void Initiate(IPanelLoader* loader = nullptr) = 0;

  virtual UIManagerHost& Host() const = 0;
  virtual Canvas& UICanvas() const = 0;
  virtual Node& CanvasRectTransform() const = 0;
  virtual Camera& UICamera() const = 0;
  virtual const UISettings& Settings() const = 0;

  /// Raised at the start and at the end of each panel's show and hide sequence.
  Signal<AbstractUIPanel&> OnShow, OnShowEnd, OnHide, OnHideEnd;

  // Finding panels

  /// The top of the show stack, or null.
  virtual AbstractUIPanel* CurrentUIPanel() const = 0;
  /// Bottom first.
  virtual std::vector<AbstractUIPanel*> StackedPanels() const = 0;
  virtual std::vector<AbstractUIPanel*> LoadedPanels() const = 0;
  /// The loaded panel of exactly that class, or null.
  template <class T>
  T* GetUI() const {
    return static_cast<T*>(Find(TypeName<T>()));
  }

  // Showing

  /// Shows T on top of the stack, above the panel that is on top now.
  template <class T>
  Task<> ShowUIAsync(OnInit<T> onInit = {}, ShowOptions options = {}) {
    return Show(std::move(onInit), options);
  }
  /// Shows T off the stack at an order of its own: it is never the current panel and never gets the back key.
  template <class T>
  Task<> ShowUIUnmanagableAsync(OnInit<T> onInit = {}, OverlayOptions options = {}) {
    return ShowOverlay(std::move(onInit), options);
  }
  /// Replaces the top panel by T, which then takes its order.
  template <class T>
  Task<> ShowThenClosePrevAsync(OnInit<T> onInit = {}, ShowOptions options = {}) {
    return ShowThenClose(std::move(onInit), options);
  }
  /// Shows T, then hides the panel below it, which stays on the stack.
  template <class T>
  Task<> ShowThenHidePrevAsync(OnInit<T> onInit = {}, ShowOptions options = {}) {
    return ShowThenHide(std::move(onInit), options);
  }

  template <class T>
  Task<> HideThenShowUIAsync(OnInit<T> onInit = {}, ShowOptions options = {}) {
    return ShowAfter(HideCurrentAsync(), std::move(onInit), options);
  }
  template <class T>
  Task<> CloseThenShowUIAsync(OnInit<T> onInit = {}, ShowOptions options = {}) {
    return ShowAfter(CloseCurrentAsync(options.destroy), std::move(onInit), options);
  }
  template <class T>
  Task<> BackThenShowAsync(OnInit<T> onInit, ShowOptions options = {}) {
    return ShowAfter(BackAsync(options.destroy), std::move(onInit), options);
  }
  /// Loads T and leaves it inactive.
  template <class T>
  Task<> PreloadUIAsync(PreloadOptions options = {}) {
    return Preload(TypeName<T>(), options);
  }

  // Closing

  /// Closes the top panel, and shows the one below again if that was hidden.
  virtual Task<> BackAsync(bool destroy = false) = 0;
  virtual Task<> CloseCurrentAsync(bool destroy = false) = 0;
  /// The panel stays on the stack.
  virtual Task<> HideCurrentAsync() = 0;
  /// Closes every stacked panel that is a T or derives from it, lowest first.
  template <class T>
  Task<> CloseAsync(bool destroy = false) {
    return CloseWhere(IsPanelOf<T>, destroy);
  }
  /// Closes panels from the top, all at once, until a T is on top.
  template <class T>
  Task<> CloseUntilAsync(bool destroy = false) {
    return CloseDownTo(IsPanelOf<T>, destroy);
  }
  /// Lasts until the loaded T is hidden or destroyed; fails when none is loaded.
  template <class T>
  Task<> WaitUntilUIHideEnd(CancellationToken token = {}) {
    return WaitUntilHidden(TypeName<T>(), std::move(token));
  }
  /// These two destroy without a hide sequence. A clear spares the panels that ask for it.
  virtual void ClearAll() = 0;
  virtual void SafeDestroy(AbstractUIPanel* panel) = 0;

  // The same without waiting; a failure is logged.

  template <class T>
  void ShowUI(OnInit<T> onInit = {}, ShowOptions options = {}) {
    ShowUIAsync(std::move(onInit), options).Forget();
  }
  template <class T>
  void ShowUIUnmanagable(OnInit<T> onInit = {}, OverlayOptions options = {}) {
    ShowUIUnmanagableAsync(std::move(onInit), options).Forget();
  }
  template <class T>
  void ShowThenClosePrev(OnInit<T> onInit = {}, ShowOptions options = {}) {
    ShowThenClosePrevAsync(std::move(onInit), options).Forget();
  }
  template <class T>
  void ShowThenHidePrev(OnInit<T> onInit = {}, ShowOptions options = {}) {
    ShowThenHidePrevAsync(std::move(onInit), options).Forget();
  }
  template <class T>
  void HideThenShowUI(OnInit<T> onInit = {}, ShowOptions options = {}) {
    HideThenShowUIAsync(std::move(onInit), options).Forget();
  }
  template <class T>
  void CloseThenShowUI(OnInit<T> onInit = {}, ShowOptions options = {}) {
    CloseThenShowUIAsync(std::move(onInit), options).Forget();
  }
  template <class T>
  void BackThenShow(OnInit<T> onInit = {}, ShowOptions options = {}) {
    BackThenShowAsync(std::move(onInit), options).Forget();
  }
  template <class T>
  void PreloadUI(PreloadOptions options = {}) {
    PreloadUIAsync<T>(options).Forget();
  }
  void Back(bool destroy = false) { BackAsync(destroy).Forget(); }
  void CloseCurrent(bool destroy = false) { CloseCurrentAsync(destroy).Forget(); }
  void HideCurrent() { HideCurrentAsync().Forget(); }
  template <class T>
  void Close(bool destroy = false) {
    CloseAsync<T>(destroy).Forget();
  }
  template <class T>
  void CloseUntil(bool destroy = false) {
    CloseUntilAsync<T>(destroy).Forget();
  }

  // The input lock: a counter that never goes below zero. Above zero no touch or back key gets through.

  /// Around a wait, take a scope instead: it also unlocks on a failure or a cancellation.
  virtual void SetLockInput(bool on) = 0;
  virtual bool IsLockInput() const = 0;
  LockInputScope GetLockInputScope() { return LockInputScope{*this}; }
  /// Returns at once; the input stays locked until the task has ended.
  virtual void LockInputWhile(Task<> task) = 0;

  // Layers and cameras

  /// A named canvas over the whole screen for what is not a panel. Every request activates it and applies its order.
  virtual Canvas& GetCustomLayerCanvas(const std::string& name, int sortingOrder,
                                       SortingLayer layer = SortingLayer::UI) = 0;
  virtual void SetCustomLayerSortOrder(const std::string& name, int sortOrder) = 0;
  /// The camera registered last draws the interface in place of the built-in one.
  virtual void RegisterAdditionalCam(Camera& camera) = 0;
  virtual void UnregisterAdditionalCam(Camera& camera) = 0;

 private:
  virtual AbstractUIPanel* Find(std::string_view className) const = 0;
  virtual Task<> Show(PanelRequest request, ShowOptions options) = 0;
  virtual Task<> ShowOverlay(PanelRequest request, OverlayOptions options) = 0;
  virtual Task<> ShowThenClose(PanelRequest request, ShowOptions options) = 0;
  virtual Task<> ShowThenHide(PanelRequest request, ShowOptions options) = 0;
  virtual Task<> ShowAfter(Task<> first, PanelRequest request, ShowOptions options) = 0;
  virtual Task<> Preload(std::string_view className, PreloadOptions options) = 0;
  virtual Task<> CloseWhere(PanelFilter matches, bool destroy) = 0;
  virtual Task<> CloseDownTo(PanelFilter matches, bool destroy) = 0;
  virtual Task<> WaitUntilHidden(std::string_view className, CancellationToken token) = 0;
};

}  // namespace radever
