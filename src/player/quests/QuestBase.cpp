/*
 * Keeps a quest's progress within its targets and converts it to and from the stored record. The
 * target depends on the phase that the service holds, and each count goes back to the service to
 * be saved.
 */
#include "player/quests/QuestBase.h"

#include <fmt/core.h>

#include <algorithm>

#include "board/commands/StartCommands.h"
#include "player/localization/ILocalizationService.h"
#include "player/quests/IDailyQuestService.h"

namespace radever {

QuestBase::QuestBase(IDailyQuestService& service, QuestType questType, std::vector<int> targets)
    : questType(questType), service(service), targets(std::move(targets)) {}

void QuestBase::GoTo() { SendCommand<CmdMainNormalPlay>(); }

std::string QuestBase::GetDescription(int phase) const {
  // The kind's number is part of the key: NormalLevels is 4 and reads quest_4_desc.
  const std::string key = fmt::format("quest_{}_desc", static_cast<int>(questType));
  return GetService<ILocalizationService>().Get(key, GetTarget(phase));
}

void QuestBase::SetData(const QuestData& data) {
  progress = std::clamp(data.progress, 0, targets.back());
  phaseCompleted = data.phaseCompleted;
}

QuestData QuestBase::GetData() const {
  // The face id stays 0 here; a kind that has one must add it in its override.
  return {.id = static_cast<int>(questType), .progress = progress, .phaseCompleted = phaseCompleted};
}

int QuestBase::GetTarget(int phase) const {
  // With three targets, phase 3 still reads index 2. The list must not be empty.
  return targets[std::clamp(phase, 0, static_cast<int>(targets.size()) - 1)];
}

int QuestBase::Phase() const { return service.Phase().Value(); }

void QuestBase::Count(int change, int floor) {
  // At 4 of 5, a change of 3 gives 5, and the surplus is not carried over. The floor must not
  // exceed the target, as clamp requires.
  progress = std::clamp(progress + change, floor, GetTarget(Phase()));
  service.OnQuestsChanged();
}

}  // namespace radever
