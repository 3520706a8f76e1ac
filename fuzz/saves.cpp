// A stored game in progress, as the store hands it back on starting: any text under any of the four keys. Whatever
// it holds, reading it must not crash, a record that the game would resume must play on and undo back to its deal,
// and writing it back must give the same record again.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "Expect.h"
#include "Machine.h"
#include "board/model/MoveRules.h"
#include "board/saves/GameSave.h"
#include "framework/json/JsonSerializer.h"
#include "platform/Log.h"

namespace radever {
namespace {

using Serializer = JsonSerializer<>;

/// Every pair that the board offers, each tried on a copy and taken back again.
void PlayOn(const Position& resumed) {
  const rules::ValidMoves valid = rules::FindValidMoves(resumed.board);
  for (const Move& move : valid.moves) {
    Position tried = resumed;
    tried.PlayPair(move);
    tried.Undo();
    Expect(tried == resumed, "a pair and its undo changed the board");
  }
}

void UndoToTheDeal(Position position) {
  while (!position.undoStack.empty()) {
    position.Undo();
    Expect(position.IsPlayable(), "an undo left a board that cannot be played");
  }
}

template <class Save>
void Resume(const Json& stored) {
  std::shared_ptr<Save> save;
  try {
    save = Serializer::Read<std::shared_ptr<Save>>(stored);
  } catch (const std::exception&) {
    return;  // The store's reader logs it and keeps the default, no save.
  }
  if (!save || !save->IsPlayable()) return;

  const Position position = save->ToPosition();
  PlayOn(position);
  UndoToTheDeal(position);

  const std::string written = Serializer::Write(save).Dump();
  const auto reread = Serializer::Read<std::shared_ptr<Save>>(Json::Parse(written));
  Expect(reread && reread->IsPlayable(), "a save that was written back cannot be resumed");
  Expect(Serializer::Write(reread).Dump() == written, "a save changed on being written and read again");
}

}  // namespace
}  // namespace radever

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace radever;
  const Log::Capture quiet;
  Machine::Device();  // Dates are read and written in its time zone.
  Json stored;
  try {
    stored = Json::Parse({reinterpret_cast<const char*>(data), size});
  } catch (const JsonError&) {
    return 0;
  }
  // What the store keeps of a value is its text; a value that reads must read the same from its own text.
  Expect(Json::Parse(stored.Dump()).Dump() == stored.Dump(), "JSON changed on being written and read again");

  Resume<NormalGameSave>(stored);
  Resume<HardGameSave>(stored);
  Resume<DailyChallengeGameSave>(stored);
  Resume<TreasureTourGameSave>(stored);
  return 0;
}
