/*
 * Watches for idle time and missed moves early in the game and answers them with a hopping button,
 * a fading text or a hint. `OnUpdate` restarts the `Idle` routine while the screen is touched, and
 * `Idle` runs two countdowns that end in hops and automatic hints. The automatic hints draw on two
 * budgets kept in the preferences, while hints after a miss cost nothing.
 */
#include "board/hud/BabyPeriod.h"

#include "board/commands/AidCommands.h"
#include "board/levels/INormalLevelService.h"
#include "engine/Engine.h"
#include "engine/core/Time.h"
#include "engine/toolkit/CanvasGroup.h"
#include "engine/toolkit/UiTweens.h"
#include "framework/prefs/IPrefService.h"
#include "platform/Log.h"
#include "screens/game/UIGame.h"
#include "screens/game/UIHintLayer.h"
#include "ui/panels/IUIService.h"

namespace radever {

namespace {

// Used only until a budget has been stored. Three of each kind make six automatic hints in all.
constexpr int AutoHintsOfEachKind = 3;

/// The kinds of hint from one to another, both included.
std::vector<HintType> Kinds(HintType first, HintType last) {
  std::vector<HintType> kinds;
  // Walks the enum's numeric values, so the order of `HintType` decides what a range contains. A
  // kind inserted between two others joins each range that spans them.
  for (int kind = static_cast<int>(first); kind <= static_cast<int>(last); ++kind) {
    kinds.push_back(static_cast<HintType>(kind));
  }
  return kinds;
}

}  // namespace

void BabyPeriod::OnCreate() {
  RegisterEvent<GameStartEvent>(this, &BabyPeriod::ResetCountDowns);
  RegisterEvent<InvalidMoveEvent>(this, &BabyPeriod::OnInvalidMove);
  // Also calls the handler at once, so a player who has already finished two levels loses the
  // helper here.
  GetService<INormalLevelService>().FinishedTotalLevel().RegisterAndInvoke(this, &BabyPeriod::OnFinishedTotalLevel);
  cgTxtInvalidMove->SetAlpha(0);

  auto& prefs = GetService<IPrefService>();
  autoClickHintCount = prefs.GetInt(AutoClickHintCountKey, AutoHintsOfEachKind);
  autoDragHintCount = prefs.GetInt(AutoDragHintCountKey, AutoHintsOfEachKind);
}

void BabyPeriod::OnFinishedTotalLevel(int finished) {
  if (finished <= 1) return;
  // The text may be in the middle of its fade, so the tween is stopped and the text hidden before
  // the component goes.
  tween::Kill(cgTxtInvalidMove);
  cgTxtInvalidMove->SetAlpha(0);
  RemoveFromNode();
}

void BabyPeriod::OnUpdate() {
  if (!CurrentInput().pointerHeld) return;
  ResetCountDowns();
  // Runs on each frame of a touch, so idle time is counted from the release. Stopping the routine
  // can cut a hop short, which is why `ResetCountDowns` also puts the button back.
  StopAllRoutines();
  StartRoutine(Idle()).Forget();
}

void BabyPeriod::ResetCountDowns() {
  btnHint->SetLocalPosition(Vec2{});
  countDown = CountDownTime;
  countDownAutoHint = AutoHintCoolDown;
}

Task<> BabyPeriod::Idle() {
  for (;;) {
    co_await NextFrame();
    countDown -= Time::Delta();
    countDownAutoHint -= Time::Delta();

    if (countDown <= 0) {
      if (CanShow()) {
        // The hops take 1 second together, during which neither countdown runs. Automatic hints
        // fall due after 15 counted seconds, by which time three rounds of hops have passed, so
        // the first comes after about 18 real seconds.
        co_await Jump(50, 0.5f);
        co_await Jump(20, 0.3f);
        co_await Jump(10, 0.2f);
      }
      countDown = CountDownTime;
      btnHint->SetLocalPosition(Vec2{});
    }
    if (countDownAutoHint <= 0) {
      if (CanShow()) {
        TryAutoHint();
        co_await Delay(5s);
      }
      countDownAutoHint = AutoHintCoolDown;
    }
  }
}

// A new game winds the countdown up again, which ends the hop.
Task<> BabyPeriod::Jump(float height, float time) {
  for (float t = 0; t < time && countDown <= 0; t += Time::Delta()) {
    // A straight rise and fall: for height 50 and time 0.5 the button is at 25 after 0.125 s, at
    // 50 after 0.25 s and back at 0 at the end.
    btnHint->SetLocalPosition(Vec2{0, height * (1 - std::abs(2 * t / time - 1))});
    co_await NextFrame();
  }
}

bool BabyPeriod::CanShow() const {
  const auto& ui = GetService<IUIService>();
  const auto* hintLayer = ui.GetUI<UIHintLayer>();
  return dynamic_cast<const UIGame*>(ui.CurrentUIPanel()) && !(hintLayer && hintLayer->IsShow());
}

void BabyPeriod::TryAutoHint() {
  using enum HintType;
  // Drag hints get their turn only when the tap budget is spent or no tap hint could be given.
  if (SpendOnHint(autoClickHintCount, AutoClickHintCountKey, Kinds(TapHorizontal, TapMultiple))) {
    Log::Info("自动点击提示剩余次数：{}", autoClickHintCount);
  } else if (SpendOnHint(autoDragHintCount, AutoDragHintCountKey, Kinds(DragHorizontal, DragVertical))) {
    Log::Info("自动拖动提示剩余次数：{}", autoDragHintCount);
  }
}

bool BabyPeriod::SpendOnHint(int& budget, std::string_view key, std::vector<HintType> kinds) {
  // The budget is tested first, so a spent one sends no command. It is charged only for a hint
  // that was given, and stored at once so that a restart does not refill it.
  if (budget <= 0 || !SendCommand<CmdBabyHint>(std::move(kinds))) return false;
  GetService<IPrefService>().SetInt(key, --budget);
  return true;
}

void BabyPeriod::OnInvalidMove() {
  if (!GetNode().IsActiveInScene()) return;
  // A second miss may arrive during the first text's run, so the old tween is stopped and alpha
  // and position start afresh.
  tween::Kill(cgTxtInvalidMove);
  SendCommand<CmdBabyHint>(Kinds(HintType::TapHorizontal, HintType::DragVertical));

  Node& text = cgTxtInvalidMove->GetNode();
  cgTxtInvalidMove->SetAlpha(1);
  text.SetLocalPosition(Vec2{});
  // The text stands for half a second, then drops by 100 while fading over one second. `SetTarget`
  // ties the sequence to the canvas group, by which the `Kill` calls find it.
  Sequence{*this}
      .AppendInterval(0.5f)
      .Append(tween::LocalMoveY(text, -100, 1))
      .Join(tween::Fade(*cgTxtInvalidMove, 0, 1))
      .SetTarget(*cgTxtInvalidMove);
}

}  // namespace radever
