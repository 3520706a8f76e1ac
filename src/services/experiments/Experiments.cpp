/*
 * Stores an experiment's group as JSON and draws it by country. Reading restores only the group,
 * because the target and the tag come from the class itself. A draw announces the group through
 * analytics, while loading a record does not.
 */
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

/// Lower case, without the blanks around it.
std::string PlainCountryCode() {
  const std::string country = PlatformUtils::GetCountry();
  const auto blank = [](unsigned char letter) { return std::isspace(letter) != 0; };
  const auto first = std::ranges::find_if_not(country, blank);
  // The base of the reverse iterator is one past the last letter, so " JP " gives "jp".
  const auto last = std::ranges::find_if_not(country.rbegin(), country.rend(), blank).base();
  std::string code;
  // Compared with < because in an all-blank text first is the end and last the beginning; the
  // result is then empty.
  for (auto letter = first; letter < last; ++letter)
    code += static_cast<char>(std::tolower(static_cast<unsigned char>(*letter)));
  return code;
}

}  // namespace

std::string RadeverBaseExperiment::ToString() const {
  return ToJsonText(Record{group, TargetUser(), std::string{GetName()}});
}

void RadeverBaseExperiment::FromString(std::string_view data) {
  try {
    group = FromJsonText<Record>(data).group;
    // A stored number may lie outside the enum, and the name lookup in ToString(group) would throw
    // on it.
    if (group < ExperimentGroup::None || group > ExperimentGroup::G) group = ExperimentGroup::None;
  } catch (const JsonError&) {
    group = ExperimentGroup::None;
  }
}

void RadeverBaseExperiment::SplitPlayersOf(std::initializer_list<std::string_view> countries) {
  group = ExperimentGroup::None;
  // Development devices take part whatever their country. Players left out keep None and send no
  // event.
  if (std::ranges::count(countries, PlainCountryCode()) == 0 && !CurrentDevice().IsDevelopment()) return;
  // 0.3 gives A; exactly 0.5 gives S.
  group = Random::Shared().Value() < 0.5f ? ExperimentGroup::A : ExperimentGroup::S;
  ExperimentExtension::OnSetGroup(*this);
}

}  // namespace radever
