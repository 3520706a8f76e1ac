#pragma once

#include <optional>
#include <vector>

#include "platform/Reviews.h"
#include "ui/panels/PopUIPanel.h"

namespace radever {

class EmotionAnime;
class Image;
class Text;

/// Asks for a rating. Five stars lead to the store's review flow, or else to its page; fewer offer a feedback mail.
class UIReview final : public PopUIPanel {
 public:
  static constexpr int MaxStars = 5;

  /// Whether the player has given five stars, after which the prompt never comes again.
  static bool Reviewed();
  static void SetReviewed(bool reviewed);

  std::vector<Image*> starImgs;
  std::vector<Button*> starBtns;
  Image* divideImage = nullptr;
  Button *cancelBtn = nullptr, *feedBackBtn = nullptr;
  Text* txtCancel = nullptr;
  CanvasGroup* starsCanvasGroup = nullptr;
  EmotionAnime* emotionAnime = nullptr;

 private:
  void OnCreate() override;
  Task<> OnAnimationIn() override;
  Task<> OnAnimationOut() override;

  /// The action of the star button `i`, counted from 0.
  Handler<> CreateStarBtnListener(int i);
  Task<> PlayStarAnim();
  void LetChoose(bool allowed);
  void UpdateUI(int stars);
  void OfferFeedback(bool offered);
  void OnFeedbackClick();
  Task<> RequestReview();
  Task<> LaunchReviewCo();

  std::optional<platform::Reviews::Info> playReviewInfo;
};

}  // namespace radever
