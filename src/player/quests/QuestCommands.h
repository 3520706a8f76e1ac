#pragma once

#include "engine/task/Task.h"
#include "framework/locator/Command.h"

namespace radever {

/// Announces, at a sorting order, the quests that have just met their target. It lasts until they have been shown and
/// a finished phase has been paid.
class CmdTryShowDailyQuestWinPop final : public AbstractCommand<int, Task<>> {
 public:
  Task<> Execute(int orderInLayer) override;
};

/// Removes the announcement, if there is one.
class CmdCloseDailyQuestWinPop final : public AbstractCommand<> {
 public:
  void Execute() override;
};

}  // namespace radever
