#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "events/activities/Activity.h"

namespace radever {

class IReward;
class Random;

/// A simulated rival.
struct Npc {
  std::string name;
  float score = 0;  ///< Always whole.
  int avatar = 0;
  int seed = 0;  ///< Of its score curve.

  void JsonFields(auto& json) { json("name", name)("score", score)("avatar", avatar)("seed", seed); }
};

/// An activity that ranks the player against rivals, whose scores are a function of the time since joining.
class RankActivity : public Activity {
 public:
  virtual int NpcCount() const = 0;
  virtual std::vector<std::shared_ptr<IReward>> GetRwds(int rank) const = 0;
  /// Brings the rivals' scores up to now. Saves nothing.
  virtual void UpdateNpcs() = 0;

  std::string Serialize() const override;
  void Deserialize(std::string_view text) override;
  void OnReset() override;

  /// Ranks are dense: equal scores share one. `lastScore` stands in for the player's; a score nobody has gives 0.
  int ToNewRank(float score, std::optional<int> lastScore = {}) const;
  /// The number of rivals above that score.
  int GetPlayerIndex(float score) const;

  void JsonFields(auto& json) {
    Activity::JsonFields(json);
    json("npcs", npcs)("playerScore", playerScore).WriteOnly("NpcCount", NpcCount());
  }

  std::vector<Npc> npcs;
  int playerScore = 0;

 protected:
  using ScoreFunction = std::function<float(int minutes, int rivalIndex, Random& random)>;

  void OnJoin() override;
  void GenerateNpcs(int count);
  /// Each rival draws from a generator of its own, restarted from its seed, so that its score never falls.
  void UpdateNpcs(DateTime start, const ScoreFunction& scoreOf);
  TimeSpan GetNpcPassedTimeSpan(DateTime now) const { return now - DateTime{participateTime}; }
};

}  // namespace radever
