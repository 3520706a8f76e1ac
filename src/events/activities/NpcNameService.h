#pragma once

#include <string>
#include <vector>

#include "framework/SubtractiveRandom.h"
#include "framework/locator/IService.h"

namespace radever {

class INpcNameService : public virtual IService {
 public:
  virtual std::string GetRandomName() = 0;
};

/// Names the rivals: most from a list of nicknames, the rest as if they had never chosen one.
class NpcNameService final : public AbstractService, public INpcNameService {
 public:
  void Init() override;
  std::string GetRandomName() override;

 private:
  static constexpr std::string_view CountryNamePath = "Assets/Radever/TextAssets/Names/robot_name.txt";

  std::vector<std::string> names;
  SubtractiveRandom random{SubtractiveRandom::FreshSeed()};
};

}  // namespace radever
