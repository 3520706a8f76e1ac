#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Draft.h"
#include "player/rewards/IReward.h"
#include "services/ads/AdPlacements.h"
#include "ui/panels/AbstractUIPanel.h"

namespace radever {

class Button;
class LocalizedText;
class Text;

/// Shows what the player has just received, and may offer to double it for an ad. Whoever opens it has granted the
/// rewards already; it grants them again, once, only for a doubling.
class UIRwd final : public AbstractUIPanel {
 public:
  using Describe = std::function<std::string(float multiplier, const Rewards& rewards)>;

  /// Call it from the show's `onInit`. `describe` may be empty; `animate` stamps tour medals in.
  void Init(Describe describe, bool canDouble, bool animate, Rewards rewards);
  /// Shows rewards that are only to be looked at, such as what a chest holds: no congratulations, nothing to collect.
  static void Exhibit(std::string caption, Rewards rewards);
  void SetDoubleAdWhere(RewardAdWhere where) { doubleAdWhere = where; }
  /// Only the button closes it, so that no reward goes by unseen.
  void OnESCClick() override {}

  Canvas* blockerCanvas = nullptr;
  CanvasGroup* cgBlocker = nullptr;
  CanvasGroup* cgPanel = nullptr;
  Button* btnDouble = nullptr;
  Button* btnBack = nullptr;
  Template rwdItemTemplate, dailyChallengeMedalTemplate, rwdTreasureTourMedalTemplate;
  Node* layoutGroup = nullptr;
  Node* rwdItemParent = nullptr;
  Text* txtDesc = nullptr;
  Node* goLightBanner = nullptr;
  Node* goCongratulations = nullptr;
  LocalizedText* txtBack = nullptr;

 private:
  void OnCreate() override;
  Task<> OnAnimationIn() override;
  Task<> OnAnimationOut() override;

  void SetReceived(bool received);
  void Fill(Describe describe, bool canDouble, bool animate, Rewards rewards);
  void ShowDescription(float multiplier);
  void AddView(const Reward& reward);
  Node& MakePlainView(const Reward& reward);
  void Clear();

  void OnDoubleClick();
  Task<> OnDoubleAdDone();
  void OnBackClick() { UI().Back(); }

  Rewards rwds;
  Describe descFunc;
  bool animated = false;
  bool doubled = false;
  std::vector<Ref<Node>> rwdItemCaches;
  RewardAdWhere doubleAdWhere = RewardAdWhere::double_level_chest;
};

}  // namespace radever
