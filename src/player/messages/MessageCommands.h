#pragma once

#include <algorithm>
#include <string>

#include "framework/locator/Command.h"
#include "player/messages/IPopMsgService.h"

namespace radever {

/// Shows a toast with a text that is already translated.
class CmdPopMsg : public AbstractCommandOnlyArgs<std::string> {
 public:
  void Execute(std::string text) override { GetService<IPopMsgService>().PopMsg(std::move(text)); }
};

struct LittleMsgArgs {
  std::string text;
  Vec3 position{};
};

/// Shows a small text that rises from a point of the world.
class CmdPopLittleMsg : public AbstractCommandOnlyArgs<LittleMsgArgs> {
 public:
  void Execute(LittleMsgArgs args) override {
    GetService<IPopMsgService>().PopLittleMsg(std::move(args.text), args.position);
  }
};

struct PraiseArgs {
  int difficulty = 0;
  int scoreAdd = 0;
};

/// The praise that one pair's score earns: a tier from 0 to 3, or -1 for none. Each difficulty asks a step more.
class CmdGetPraiseIndex : public AbstractCommand<PraiseArgs, int> {
 public:
  int Execute(PraiseArgs args) override {
    constexpr int Step = 200;
    return std::clamp(args.scoreAdd / Step - args.difficulty - 1, -1, 3);
  }
};

}  // namespace radever
