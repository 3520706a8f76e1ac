#include "services/experiments/Experiments.h"

#include <algorithm>
#include <cctype>

#include "engine/Engine.h"
#include "engine/core/Random.h"
#include "framework/device/PlatformUtils.h"
#include "framework/json/JsonSerializer.h"
#include "services/experiments/ExperimentExtension.h"

namespace radever {
namespace {

struct Record {
  ExperimentGroup group = ExperimentGroup::None;
  ExperimentTargetUser targetUser = ExperimentTargetUser::None;
  std::string name;

  void JsonFields(auto& json) { json("group", group).WriteOnly("TargetUser", targetUser).WriteOnly("GetName", name); }
};

std::string PlainCountryCode() {
  std::string code;
  for (const unsigned char letter : PlatformUtils::GetCountry()) {
    if (!std::isspace(letter)) code += static_cast<char>(std::tolower(letter));
  }
  return code;
}

}  // namespace

std::string RadeverBaseExperiment::ToString() const {
  return ToJsonText(Record{group, TargetUser(), std::string{GetName()}});
}

void RadeverBaseExperiment::FromString(std::string_view data) {
  try {
    group = FromJsonText<Record>(data).group;
    if (group < ExperimentGroup::None || group > ExperimentGroup::G) group = ExperimentGroup::None;
  } catch (const JsonError&) {
    group = ExperimentGroup::None;
  }
}

void RadeverBaseExperiment::SplitPlayersOf(std::initializer_list<std::string_view> countries) {
  group = ExperimentGroup::None;
  if (std::ranges::count(countries, PlainCountryCode()) == 0 && !CurrentDevice().IsDevelopment()) return;
  group = Random::Shared().Value() < 0.5f ? ExperimentGroup::A : ExperimentGroup::S;
  ExperimentExtension::OnSetGroup(*this);
}

}  // namespace radever
