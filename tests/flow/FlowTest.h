#pragma once

#include <fstream>
#include <nlohmann/json.hpp>

#include "play/BoardScreenTest.h"
#include "player/data/IPropDataService.h"
#include "support/TouchPlayer.h"

namespace radever {

/// The game screen with a player at it, and a look at what the flows leave behind.
class FlowTest : public BoardScreenTest {
 protected:
  /// The game screen of a new run, whose game the command starts.
  template <class Command>
  void Begin(Command::Argument argument) {
    if (!IsAttached()) Start();
    UI().ClearAll();
    UI().ShowUI<UIGame>([=, this](UIGame&) { SendCommand<Command>(argument); });
    AwaitPanel("UIGame");
  }

  INormalLevelService& Levels() const { return GetService<INormalLevelService>(); }

  int Props() const {
    auto& props = GetService<IPropDataService>();
    return props.Hint().Value() + props.Shuffle().Value();
  }

  /// This run's analytics events of one mode, each with its place or its outcome: "normal_level_end won".
  std::vector<std::string> LevelEvents(std::string_view prefix) const {
    std::vector<std::string> events;
    std::ifstream file(options.dataDir / "analytics.jsonl");
    for (std::string line; std::getline(file, line);) {
      const auto entry = nlohmann::json::parse(line);
      std::string event = entry.value("event", "");
      if (!event.starts_with(prefix) || event.ends_with("_half")) continue;
      const auto& params = entry.at("params");
      if (params.contains("where")) event += " " + params["where"].get<std::string>();
      if (params.contains("success")) event += params["success"] == "True" ? " won" : " failed";
      events.push_back(event);
    }
    return events;
  }

  TouchPlayer player{*this};
};

}  // namespace radever
