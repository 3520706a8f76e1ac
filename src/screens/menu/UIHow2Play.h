#pragma once

#include "ui/panels/PopUIPanel.h"

namespace radever {

class Animator;
class PaginatedScrollView;

/// Shows the rules page by page, always from the first. On the last one a close button takes the place of "next".
class UIHow2Play final : public PopUIPanel {
 public:
  /// Of the right one of the two buttons under the pages; the left one mirrors it.
  static constexpr Vec2 ButtonPlace{79, -146.74f};

  PaginatedScrollView* scrollView = nullptr;
  /// Two moving pictures on the first page, and one on the second.
  Animator* animator0 = nullptr;
  Animator* animator1 = nullptr;
  Animator* animator2 = nullptr;

 private:
  void OnCreate() override;
  Task<> OnAnimationIn() override;
  void OnIndexChanged(int index);
};

}  // namespace radever
