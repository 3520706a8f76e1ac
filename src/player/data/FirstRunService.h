#pragma once

#include "player/data/IFirstRunService.h"

namespace radever {

/// Compares this start with the marks that earlier ones left in the preference store.
class FirstRunService : public AbstractService, public IFirstRunService {
 public:
  static constexpr auto FirstRun = "FirstRun";
  static constexpr auto FirstRunToday = "FirstRunToday";

  void Init() override;

  bool IsFirstRun() const override { return isFirstRun; }
  bool IsFirstRunToday() const override { return isFirstRunToday; }

 private:
  bool isFirstRun = false;
  bool isFirstRunToday = false;
};

}  // namespace radever
