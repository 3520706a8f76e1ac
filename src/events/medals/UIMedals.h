#pragma once

#include <vector>

#include "engine/tween/Tween.h"
#include "ui/panels/AbstractUIPanel.h"
#include "ui/widgets/BindablePropertyButton.h"

namespace radever {

class DailyChallengeMedalPage;
class Text;
class TreasureTourMedalPage;

/// A tab of the medal screen.
class MedalPageBtn final : public BindablePropertyButton<int> {
 public:
  Text* txtName = nullptr;
  Color colorSelected, colorUnselected;

 private:
  void InitUI(bool selected) override;
  void UpdateUI(bool selected) override;
};

/// The highlight that slides under the selected tab.
class MedalPageSelector final : public Component {
 public:
  void UpdateUI(int id);

  /// By page.
  std::vector<Node*> btns;

 private:
  Tween slide;
};

/// The medals that the player has earned: a page for the tour's weeks and one for the Daily Challenge's months.
class UIMedals final : public AbstractUIPanel {
 public:
  static constexpr int TreasureTourPage = 0;
  static constexpr int DailyChallengePage = 1;

  /// Shows the screen over the current one.
  static void Open(int page);

  void Init(int page) { pageIndex.SetValue(page); }
  void OnESCClick() override { UI().Back(); }

  Button* btnBack = nullptr;
  MedalPageBtn* btnTreasureTour = nullptr;
  MedalPageBtn* btnDailyChallenge = nullptr;
  TreasureTourMedalPage* pageTreasureTour = nullptr;
  DailyChallengeMedalPage* pageDailyChallenge = nullptr;
  MedalPageSelector* selector = nullptr;

 private:
  void OnCreate() override;
  void OnEnable() override { pageIndex.Register(this, &UIMedals::OnPageIndexChanged); }
  void OnDisable() override { pageIndex.UnRegister(this, &UIMedals::OnPageIndexChanged); }
  Task<> OnAnimationIn() override { co_return; }
  Task<> OnAnimationOut() override;

  void OnPageIndexChanged(int index);

  BindableProperty<int> pageIndex{TreasureTourPage};
};

}  // namespace radever
