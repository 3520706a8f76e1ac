#pragma once

#include <functional>
#include <string_view>

#include "ui/panels/FadeUIPanel.h"

namespace radever {

class Animator;

/// The fan that covers the screen while it changes. It lives for one transition, which `UIExtension::Loading` runs.
class UILoading final : public FadeUIPanel {
 public:
  /// The animator's flag that folds the fan away.
  static constexpr std::string_view Hide = "Hide";
  static constexpr float OpenTime = 0.8f;
  static constexpr float FoldTime = 0.5f;

  bool DontDestroyOnClear() const override { return true; }
  void OnESCClick() override {}

  void SetTask(std::function<Task<>()> work, bool bannerAfterwards);
  /// The animator's cues.
  void FanIn() const;
  void FanOut() const;

  Animator* animator = nullptr;

 private:
  Task<> OnAnimationIn() override;
  Task<> OnAnimationOut() override;
  Task<> RunTask();
  void SetBanner(bool show) const;

  std::function<Task<>()> task;
  bool showBanner = false;
};

}  // namespace radever
