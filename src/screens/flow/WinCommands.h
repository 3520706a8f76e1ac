#pragma once

#include <map>
#include <set>
#include <string>

#include "board/model/GameMode.h"
#include "engine/task/Task.h"
#include "framework/locator/Command.h"

namespace radever {

class IAnalyticsService;
class INormalLevelService;
class IPrefService;
class IUIService;

/// Ends the running level as won: records it once the last pair has left the screen, and opens the mode's result
/// screen, which pays the chests. A tour level whose goal is still open goes on with a new board instead.
class CmdWin final : public AbstractCommand<Task<>> {
 public:
  void Init() override;
  Task<> Execute() override;

 private:
  Task<> WinNumberedLevel(GameMode mode);
  Task<> WinDailyLevel();
  Task<> WinTourBoard(GameMode mode);
  void SendMilestoneEvents(int finishedTotalLevel) const;

  /// Attribution tokens by the count of finished levels.
  std::map<int, std::string> milestoneTokens;

  ServiceRef<IAnalyticsService> analytics{this};
  ServiceRef<INormalLevelService> levels{this};
  ServiceRef<IUIService> ui{this};
};

/// Whether to ask for a review now. A yes is remembered at once, so no count of finished levels asks twice.
class CmdCanShowReview final : public AbstractCommand<bool> {
 public:
  bool Execute() override;

 private:
  static std::set<int> InitReviewedLevels(const IPrefService& prefs);
};

/// One of the win screen's praise lines, whatever the score's rating.
class CmdGetNormalWinScoreDesc final : public AbstractCommand<float, std::string> {
 public:
  std::string Execute(float scorePercentage) override;
};

}  // namespace radever
