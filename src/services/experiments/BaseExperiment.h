#pragma once

#include <array>
#include <string>
#include <string_view>

namespace radever {

/// `None` is outside the experiment and `S` its control group.
enum class ExperimentGroup { None, S, A, B, C, D, E, F, G };

inline std::string_view ToString(ExperimentGroup group) {
  static constexpr std::array names{"None", "S", "A", "B", "C", "D", "E", "F", "G"};
  return names.at(static_cast<size_t>(group));
}

/// Who draws a group: a new player at the very first start, or an old one at the first start of each version.
enum class ExperimentTargetUser { None, NewUser, OldUser };

/// An A/B experiment and this player's group in it.
class BaseExperiment {
 public:
  virtual ~BaseExperiment() = default;

  /// The stored record.
  virtual std::string ToString() const = 0;
  virtual ExperimentTargetUser TargetUser() const = 0;
  /// A record that cannot be read leaves the player outside the experiment.
  virtual void FromString(std::string_view data) = 0;
  /// Draws the group.
  virtual void SetGroup() = 0;

  ExperimentGroup group = ExperimentGroup::None;
};

}  // namespace radever
