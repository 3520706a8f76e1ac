#pragma once

#include <string>
#include <vector>

#include "board/levels/INormalLevelService.h"
#include "framework/json/JsonSerializer.h"
#include "framework/reddot/RedDotTreeNode.h"
#include "framework/time/DateTime.h"
#include "player/data/IPropDataService.h"
#include "player/quests/DailyQuestService.h"
#include "player/reddot/IRedDotService.h"
#include "support/GameTest.h"

namespace radever {

/// A player who is past the tutorial and comes back from day to day, beginning on the morning of 2 March 2026.
class ReturningPlayerTest : public GameTest {
 protected:
  /// Hints and shuffles.
  using Props = std::pair<int, int>;

  ReturningPlayerTest() {
    options.clock = MorningOfDay(0);
    Store().SetInt("GuideFirstRun", 1);
    Store().SetInt("HintCount", 0);
    Store().SetInt("ShuffleCount", 0);
  }

  void StoreFinishedLevels(int count) { Store().SetInt("CurrentNormalLevel", count + 1); }
  void StoreTodaysQuests(const std::vector<QuestData>& quests, int phase = 0) {
    Store().SetString("DailyQuests", ToJsonText(quests));
    Store().SetInt("DailyQuestsPhase", phase);
    Store().SetString("DailyQuestsLastLoginDate", std::to_string(FirstDay().Ticks()));
  }

  /// Of the running game, or else of its next start.
  void SetDay(int day) { Device().Clock().SetLocalTime(MorningOfDay(day)); }
  void FinishLevels(int count) { GetService<INormalLevelService>().CurrentLevel().SetValue(count + 1); }

  /// Starts the game and closes whatever greets the player.
  void LaunchToQuietMenu() {
    LaunchToMenu();
    for (int popUps = 0; popUps < 10; ++popUps) {
      Seconds(1);
      if (TopPanel() == "UIMain") return AwaitPanel("UIMain");
      Back();
    }
    throw std::runtime_error(TopPanel() + " keeps covering the menu");
  }

  Props OwnedProps() const {
    auto& props = GetService<IPropDataService>();
    return {props.Hint().Value(), props.Shuffle().Value()};
  }
  bool IsLit(std::string_view dot) const { return GetService<IRedDotService>().GetNode(dot)->HasRedDot(); }

 private:
  static DateTime FirstDay() { return {2026, 3, 2}; }
  static std::string MorningOfDay(int day) { return FirstDay().AddDays(day).Format("yyyy-MM-dd") + "T09:00:00"; }
};

}  // namespace radever
