#pragma once

#include "engine/task/Task.h"
#include "services/analytics/IAnalyticsManager.h"

namespace radever {

/// Wraps the device's analytics client. If the client never becomes ready, nothing is ever sent.
class AnalyticsManager : public virtual IAnalyticsManager, public virtual Tracked {
 public:
  bool InitDone() const final { return initDone; }
  void SetDebug(bool on) final { debugOn = on; }
  void SetUserProperty(std::string name, std::string value) final;
  void LogEvent(std::function<std::string()> name, std::vector<AnalyticsParameter> parameters) final;

 protected:
  Task<> CheckDependencies();

 private:
  void WhenReady(std::function<void()> call);
  void LogDebug(const std::string& name, const std::vector<AnalyticsParameter>& parameters) const;

  std::vector<std::function<void()>> actionBeforeInit;
  bool debugOn = false;
  bool initDone = false;
};

}  // namespace radever
