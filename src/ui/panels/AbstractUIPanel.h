#pragma once

#include <string>

#include "framework/GameComponent.h"
#include "ui/panels/IUIManager.h"

namespace radever {

/// A screen or pop-up, on the root of its template beside a canvas and a canvas group. Its show and hide sequences
/// lock the input while they run and release it however they end; destroying the panel cancels them.
class AbstractUIPanel : public GameComponent {
 public:
  /// Without its namespace, such as "UIMain".
  const std::string& ClassName() const;
  int OrderInLayer() const { return orderInLayer; }
  bool IsShow() const { return GetNode().IsActive(); }
  bool CanInteract() const;

  virtual bool DontDestroyOnClear() const { return false; }
  /// What the back key does while this is the top panel.
  virtual void OnESCClick() = 0;
  virtual void SetOrderInLayer(int order);
  virtual void SetSortingLayer(SortingLayer layer);

  Task<> OnShowAsync();
  Task<> OnHideAsync();

 protected:
  /// An override calls this first.
  void OnCreate() override;
  virtual Task<> OnAnimationIn() = 0;
  virtual Task<> OnAnimationOut() = 0;

  static IUIManager& UI();
  CanvasGroup& GetCanvasGroup() const;
  Node& CanvasRect() const { return GetNode(); }

 private:
  void SetInteractable(bool on) const;
  void Announce(const Signal<AbstractUIPanel&>& notice);

  int orderInLayer = 0;
  mutable std::string className;
};

}  // namespace radever
