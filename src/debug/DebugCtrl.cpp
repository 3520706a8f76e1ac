/*
 * Builds the tester's console and turns its buttons into commands and service calls. `OnShow` lays
 * out the widgets at each opening; the fields write into members, which the buttons read when they
 * are pressed. Levels and board sizes are checked before they are used, and a refused one is only
 * logged. Auto play and the seed sweep take their tokens from one source, which `BeginTool`
 * renews.
 */
#include "debug/DebugCtrl.h"

#include "board/IGameService.h"
#include "board/commands/AidCommands.h"
#include "board/commands/DealCommands.h"
#include "board/commands/PlayCommands.h"
#include "board/commands/StartCommands.h"
#include "board/levels/INormalLevelService.h"
#include "engine/core/Time.h"
#include "events/activities/IActivityService.h"
#include "events/collect/CollectChallengeActivity.h"
#include "events/collect/ICollectChallengeService.h"
#include "events/tour/ITreasureTourService.h"
#include "framework/ParseInt.h"
#include "platform/Log.h"
#include "player/data/IPropDataService.h"
#include "screens/flow/LeaveCommands.h"
#include "screens/flow/WinCommands.h"
#include "screens/guide/IGuideService.h"
#include "services/attribution/IAttributionStatusService.h"

namespace radever {
namespace {

constexpr int Narrow = 100;
constexpr int Wide = 160;

bool AcceptLevel(int level) {
  // Both ends are allowed, so the levels run from 1 up to and including this one.
  constexpr int highest = INormalLevelService::HighestStoredLevel;
  if (level < 1) Log::Error("There is no level {}; levels count from 1", level);
  if (level > highest) Log::Error("There is no level {}; levels go up to {}", level, highest);
  return level >= 1 && level <= highest;
}

bool AcceptSize(int columns, int rows) {
  // The check reports a bad size by throwing. Turning that into a result lets the buttons log a
  // mistyped number and stop there.
  try {
    BoardGrid::CheckSize(columns, rows);
    return true;
  } catch (const std::invalid_argument& error) {
    Log::Error(error.what());
    return false;
  }
}

// Moves the stored counter only; no level is started.
void SetLevel(BindableProperty<int>& counter, int level) {
  if (AcceptLevel(level)) counter.SetValue(level);
}

}  // namespace

void DebugCtrl::OnShow() {
  AddButton("自动玩", Wide, [this] { AutoPlay(); });
  ShowLevelTools();
  ShowBoardTools();
  ShowCheats();
}

void DebugCtrl::ShowLevelTools() {
  UsingHorizontalLayoutGroup([this] {
    AddNumber("normalLevel", Narrow, normalLevel);
    AddButton("设置普通", Wide, [this] { SetLevel(GetService<INormalLevelService>().CurrentLevel(), normalLevel); });
    AddButton("开始普通", Wide, [this] { StartLevel<CmdStartNormalLevel>(normalLevel); });
  });
  UsingHorizontalLayoutGroup([this] {
    AddNumber("hardLevel", Narrow, hardLevel);
    AddButton("设置困难", Wide, [this] { SetLevel(GetService<INormalLevelService>().CurrentHardLevel(), hardLevel); });
    AddButton("开始困难", Wide, [this] { StartLevel<CmdStartHardLevel>(hardLevel); });
  });
  UsingHorizontalLayoutGroup([this] {
    AddNumber("宝藏关卡", Wide, treasureTourLevel);
    AddButton("设置关卡", Wide,
              [this] { SetLevel(GetService<ITreasureTourService>().CurrentLevel(), treasureTourLevel); });
  });
}

void DebugCtrl::ShowBoardTools() {
  UsingHorizontalLayoutGroup([this] {
    AddNumber("列", Narrow, column);
    AddNumber("行", Narrow, row);
    // The text is kept as typed and is parsed only when a board is dealt or a sweep begins.
    CreateInputField("位置列表", [this](const std::string& text) { posListStr = text; }, {.width = Narrow}, "");
    AddNumber("种子", Narrow, seed);
    AddButton("开始关卡", Wide, [this] { DealBoard(); });
  });
  UsingHorizontalLayoutGroup([this] {
    AddNumber("最大尝试次数", Wide, maxAttempts);
    AddButton("生成", Narrow, [this] { SweepSeeds(); });
    // The source stays cancelled after this, until `BeginTool` puts a new one in its place for the
    // next run.
    AddButton("取消", Narrow, [this] { cts.Cancel(); });
  });
}

void DebugCtrl::ShowCheats() {
  AddButton("道具 +10", Narrow, [this] { AddProps(); });
  // Works as a switch: at a scale of 10 the press goes back to 1, and at 1 it goes to 10.
  AddButton("加速", Narrow, [] { Time::SetScale(Time::Scale() > 5 ? 1 : 10); });
  AddButton("胜利", Narrow, [this] { EndGame<CmdWin>(); });
  AddButton("失败", Narrow, [this] { EndGame<CmdLose>(); });
  AddButton("目标=4", Narrow, [this] { GetService<ICollectChallengeService>().SetInGameCollectChallengeItemCount(4); });
  UsingHorizontalLayoutGroup([this] {
    AddNumber("活动进度", Wide, ccCount);
    AddButton("活动进度=x", Wide, [this] { SetActivityProgress(); });
  });
  // The exclusive or with true flips the flag at each press.
  AddButton("开启/关闭积分墙", 250, [this] { GetService<IAttributionStatusService>().OfferWallDebug ^= true; });
}

void DebugCtrl::AddButton(std::string label, int width, Handler<> action) {
  CreateButton(std::move(label), [action = std::move(action)](VButton&) { action(); }, {.width = width});
}

void DebugCtrl::AddNumber(std::string label, int width, int& value) {
  // The field keeps a reference to the number, not a copy, so the number must outlive the field.
  // The members passed here do.
  const auto read = [&value](const std::string& text) { value = ParseInt(text).value_or(value); };
  CreateInputField(std::move(label), read, {.width = width}, std::to_string(value));
}

template <class Command>
void DebugCtrl::StartLevel(int level) {
  // A refused level returns before the guide is stopped, so a typing mistake does not disturb a
  // game in progress.
  if (!AcceptLevel(level)) return;
  GetService<IGuideService>().StopGuide();
  SendCommand<Command>({.level = level});
}

template <class Command>
void DebugCtrl::EndGame() {
  // The win and the lose set the status before anything else, so a game whose end has begun is no longer playing.
  if (GetService<IGameService>().GameStatus() != GameStatus::Playing) {
    return Log::Warning("The game is already won or lost; start a level to win or lose it");
  }
  SendCommand<Command>().Forget();
}

// Asking for the token already cancels the previous tool, so a second press replaces a running
// auto play instead of adding another.
void DebugCtrl::AutoPlay() { SendCommand<CmdAutoPlay>({.token = BeginTool(), .isAsync = true}).Forget(); }

// The order matters: the old board is cleared, the data is generated, and the views are built from
// it. The start event goes last because its listeners read the finished board, as `GamePanelLines`
// does to place its lines.
void DebugCtrl::DealBoard() {
  if (!AcceptSize(column, row)) return;
  SendCommand<CmdClearBoard>();
  SendCommand<CmdGenerateBoardData>({column, row, SendCommand<CmdGetPosList>(posListStr), seed});
  SendCommand<CmdBuildBoard>(BuildOptions{});
  SendEvent(GameStartEvent{.mode = GetService<IGameService>().GameMode()});
}

void DebugCtrl::SweepSeeds() {
  if (!AcceptSize(column, row)) return;
  // The cells are parsed once here and serve the whole sweep, so later typing does not reach a
  // sweep that is under way.
  const std::vector<Vec2i> cells = SendCommand<CmdGetPosList>(posListStr);
  SendCommand<CmdGenerateLevels>({column, row, cells, seed, maxAttempts, BeginTool()}).Forget();
}

CancellationToken DebugCtrl::BeginTool() {
  // A cancelled source cannot serve a new run, since its tokens would be cancelled from the start.
  // The fresh one is in place before the old is cancelled, so whatever the cancelling sets off
  // already finds the new source.
  std::exchange(cts, {}).Cancel();
  return cts.Token();
}

void DebugCtrl::AddProps() {
  auto& props = GetService<IPropDataService>();
  // The list holds pointers because the properties themselves must change, not copies of them.
  for (auto* count : {&props.Hint(), &props.Shuffle()}) count->SetValue(count->Value() + 10);
}

void DebugCtrl::SetActivityProgress() {
  CollectChallengeActivity* activity = GetService<ICollectChallengeService>().TryGetCurrentCollectChallengeActivity();
  // Without a current activity there is nothing to set, and the press does nothing.
  if (!activity) return;
  activity->playerScore = ccCount;
  GetService<IActivityService>().SaveActivity(*activity);
}

}  // namespace radever
