#pragma once

#include <optional>
#include <string>
#include <vector>

#include "board/BoardEvents.h"
#include "engine/task/Task.h"
#include "framework/locator/Command.h"

// The player's aids. None of them charges a prop: that is up to the buttons.
namespace radever {

/// The hint that shows a move of the running game, ready to be sent; none when the move makes no pair.
std::optional<HintEvent> MakeHintEvent(const ICanGetLocator& sender, const Move& move);

/// Shows the first valid move, and answers whether there was one.
class CmdHint : public AbstractCommand<bool> {
 public:
  bool Execute() override;
};

/// Shows the first valid move of one of the given kinds, and answers whether there was one. It counts as no prop.
class CmdBabyHint : public AbstractCommand<std::vector<HintType>, bool> {
 public:
  bool Execute(std::vector<HintType> allowed) override;
};

struct MoveWithPartners {
  Move move;
  std::vector<TileData> partners;
};

class CmdGetHintType : public AbstractCommand<MoveWithPartners, HintType> {
 public:
  HintType Execute(MoveWithPartners valid) override;
};

struct HintWording {
  HintType type = HintType::TapHorizontal;
  std::string tapColor;  ///< An opening colour tag.
  std::string dragColor;
};

/// The words of a hint in the player's language.
class CmdGetHintDesc : public AbstractCommand<HintWording, std::string> {
 public:
  std::string Execute(HintWording wording) override;
};

/// Rearranges the tiles, for good, and brings a lost game back to play.
class CmdShuffle : public AbstractCommand<> {
 public:
  void Execute() override;
};

/// Takes back the last pair with its move and its points.
class CmdUndo : public AbstractCommand<> {
 public:
  void Execute() override;
};

struct AutoPlayOptions {
  CancellationToken token;
  bool isAsync = false;   ///< A move a frame, rather than all at once.
  bool onlyData = false;  ///< On the model alone: nothing is shown, scored, won or lost.
};

/// Plays random valid moves, with the input locked, until the game is over or the token fires.
class CmdAutoPlay : public AbstractCommand<AutoPlayOptions, Task<>> {
 public:
  Task<> Execute(AutoPlayOptions options) override;

 private:
  void PlayRandomMove(bool onlyData);
};

}  // namespace radever
