/*
 * Declares the occasions that the game can report, so that callers hand over game values instead
 * of event names and parameter keys. The virtual base lets an implementation take its sender from
 * a separate class, and it leaves Send open to callers whose event has no operation here.
 */
#pragma once

#include <array>

#include "board/model/GameMode.h"
#include "framework/locator/IService.h"
#include "framework/time/DateTime.h"
#include "services/ads/AdPlacements.h"
#include "services/analytics/IAnalyticsManager.h"

namespace radever {

/// The value of "ad_format".
enum class AdType { inter, reward, open };

// AnalyticsParameter finds this overload by the argument's namespace. The names must stay in the
// enumerators' order: reward has the value 1 and so picks the second name. An enumerator added
// without a name makes `at` throw.
inline std::string_view ToString(AdType type) {
  static constexpr std::array names{"inter", "reward", "open"};
  return names.at(static_cast<size_t>(type));
}

/// One operation for each occasion of the game; only the service knows the events' and parameters' names.
/// "Special" levels are those of the weekly tour.
class IAnalyticsService : public virtual IAnalyticsManager, public virtual IService {
 public:
  virtual void OnPropUse(PropName propName, GameMode gameMode) = 0;
  virtual void OnInterAdShow(PanelWhere where) = 0;
  virtual void OnRewardAdShow(RewardAdWhere where) = 0;
  // Carries no place, unlike the other two ad formats.
  virtual void OnOpenAdShow() = 0;

  virtual void OnGuideStart() = 0;
  virtual void OnGuideStep(int step) = 0;
  virtual void OnGuideError(int step, int errorType) = 0;

  virtual void OnNormalLevelStart(int level) = 0;
  virtual void OnNormalLevelEnd(int level, bool win, float time, int step, int tileLeft) = 0;
  virtual void OnNormalLevelRestart(int level, PanelWhere where) = 0;
  virtual void OnNormalLevelError(int level) = 0;
  virtual void OnNormalLevelHalfGame(int level) = 0;
  virtual void OnNormalLevelDead(int level) = 0;

  virtual void OnHardLevelStart(int level) = 0;
  virtual void OnHardLevelEnd(int level, bool win, float time, int step, int tileLeft) = 0;
  virtual void OnHardLevelRestart(int level, PanelWhere where) = 0;
  virtual void OnHardLevelError(int level) = 0;
  virtual void OnHardLevelHalfGame(int level) = 0;
  virtual void OnHardLevelDead(int level) = 0;

  // A date identifies a daily level, where the other kinds go by number.
  virtual void OnDailyLevelStart(DateTime date) = 0;
  virtual void OnDailyLevelEnd(DateTime date, bool win) = 0;
  virtual void OnDailyLevelRestart(DateTime date, PanelWhere where) = 0;
  virtual void OnDailyLevelDead(DateTime date) = 0;

  // Sent as a bare number like Normal and Hard levels, so only the event's name tells the kinds
  // apart.
  virtual void OnSpecialLevelStart(int level) = 0;
  virtual void OnSpecialLevelEnd(int level, bool win) = 0;
  virtual void OnSpecialLevelRestart(int level, PanelWhere where) = 0;
  virtual void OnSpecialLevelDead(int level) = 0;
};

}  // namespace radever
