/*
 * Checks the formatting of time spans, calendar arithmetic, the stored forms of a time and the
 * timers. The device clock starts from a fixed moment, so results for the current time can be
 * compared with constants, and tests move that clock or its UTC offset by hand. Timers advance
 * with engine frames, so frame lengths decide which times their listeners see.
 */
#include "framework/time/DateTime.h"
#include "framework/time/DefaultTimer.h"
#include "framework/time/TimeUtils.h"
#include "framework/time/TimerSystem.h"
#include "support/EngineTest.h"

namespace radever {
namespace {

using TimeTest = EngineTest;
using Limits = std::numeric_limits<std::int64_t>;

TEST_F(TimeTest, CountdownsDropFractionsAndChangeFormAtEachUnit) {
  using namespace TimeUtils;
  // Fractions are cut off towards zero, so 59.9 seconds print as 59 and minus half a second as
  // zero. In the two-part form a negative span carries the sign in both parts. SecondsToTime has
  // no hours: 6000 seconds are 100 minutes.
  const std::pair<std::string, std::string> cases[] = {
      {TimeSpan2Standard(-500ms), "00:00"},
      {TimeSpan2Standard(59min + 59900ms), "59:59"},
      {TimeSpan2Standard(24h - 1s), "23:59:59"},
      {TimeSpan2Standard(24h), "1d 00h"},
      {TimeSpan2StandardIgnoreDay(24h), "00:00"},
      {TimeSpan2StandardIgnoreDay(26h + 3min + 4s), "02:03:04"},
      {TimeSpan2Double(3h + 7min), "03h 07m"},
      {TimeSpan2Double(-65s), "-01:-05"},
      {TimeSpan2Triple(29h + 7min), "1d 05h 7m"},
      {TimeSpan2Triple(3h + 7min + 9s), "03h 07m 09s"},
      {TimeSpan2Single(53h), "2d"},
      {TimeSpan2Single(45min + 10s), "45m"},
      {SecondsToTime(75.9f), "01:15"},
      {SecondsToTime(6000), "100:00"},
      {Minutes2Hour(90), "1.5h"},
      {Minutes2Hour(100), "1.666667h"},
  };
  for (const auto& [written, expected] : cases) EXPECT_EQ(written, expected);
}

TEST_F(TimeTest, TheCalendarKnowsLeapYearsAndWeekdays) {
  // Ticks are 100 nanoseconds counted from the start of year 1: 719,162 days of 864,000,000,000
  // ticks.
  EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), 621'355'968'000'000'000);
  EXPECT_EQ(DateTime::Now().Format("yyyy-M-d HH:mm"), "2026-3-2 09:00");
  EXPECT_EQ(DateTime::Today().DayOfWeek(), DayOfWeek::Monday);
  EXPECT_EQ(DateTime(2024, 12, 31).DayOfYear(), 366);
  // A century year is a leap year only if 400 divides it.
  EXPECT_EQ(DateTime::DaysInMonth(2100, 2), 28);
  // The target month has no 31st, so the day is cut to its last one, the 29th in a leap year.
  EXPECT_EQ(DateTime(2024, 3, 31, 8).AddMonths(-1), DateTime(2024, 2, 29, 8));
  EXPECT_EQ(DateTime(2024, 1, 15).AddMonths(-1).AddDays(17.5), DateTime(2024, 1, 1, 12));
}

TEST_F(TimeTest, ExtremeValuesStopAtTheEndsOfTheCalendar) {
  EXPECT_EQ(DateTime{Limits::max()}.Format("yyyy-MM-dd"), "9999-12-31");
  // The lowest 64-bit value has no positive counterpart, so the subtraction cannot simply negate
  // the span.
  EXPECT_EQ(DateTime::Now() - TimeSpan{Limits::min()}, DateTime::MaxValue());
  EXPECT_EQ(DateTime::Now().AddDays(-1e300), DateTime::MinValue());
  EXPECT_EQ(DateTime::Now().AddMonths(std::numeric_limits<int>::max()), DateTime::MaxValue());
  EXPECT_EQ(DateTime::FromBinary(Limits::max()), DateTime::MaxValue());
  // Each part is brought into its own range: year 1, month 12, day 31.
  EXPECT_EQ(DateTime(-5, 40, 99), DateTime(1, 12, 31));
}

TEST_F(TimeTest, StoredTimesKeepTheirKind) {
  device.Clock().SetUtcOffset(-3h - 30min);
  const DateTime today = DateTime::Today();
  // A local time is packed as its UTC ticks with the top bit set. At an offset of -3:30, local
  // midnight is 3:30 in UTC, hence the addition.
  EXPECT_EQ(today.ToBinary(), Limits::min() + (today + 3h + 30min).Ticks());

  const std::pair<DateTimeKind, std::string> forms[] = {{DateTimeKind::Local, "2026-03-02T00:00:00-03:30"},
                                                        {DateTimeKind::Utc, "2026-03-02T00:00:00Z"},
                                                        {DateTimeKind::Unspecified, "2026-03-02T00:00:00"}};
  for (const auto& [kind, text] : forms) {
    EXPECT_EQ(DateTime::FromIso8601(text).value().ToIso8601(), text);
    EXPECT_EQ(DateTime::FromBinary(DateTime{today.Ticks(), kind}.ToBinary()).ToIso8601(), text);
  }
  // Refused are empty text, a day the month lacks, hour 24, an offset without two-digit hours and
  // minutes, and a trailing space.
  for (const char* text : {"", "2026-02-30", "2026-03-02T24:00:00", "2026-03-02T00:00:00+8", "2026-03-02 "}) {
    EXPECT_FALSE(DateTime::FromIso8601(text)) << text;
  }
}

TEST_F(TimeTest, AStoredDayStaysThatDayWhenTheClocksChange) {
  // Converted plainly, midnight stored before the shift would read as 01:00, or as 23:00 of the
  // day before. Both forms must still give midnight of the same day. The second shift also undoes
  // the first.
  for (const auto shift : {1h, -1h}) {
    const DateTime today = DateTime::Today();
    const std::int64_t packed = today.ToBinary();
    const std::string text = today.ToIso8601();
    device.Clock().ShiftUtcOffset(shift);
    EXPECT_EQ(DateTime::FromBinary(packed), today);
    EXPECT_EQ(DateTime::FromIso8601(text), today);
    device.Clock().Advance(72h);
  }
}

TEST_F(TimeTest, ATimerTicksOnMultiplesOfItsIntervalAndThenFinishes) {
  const auto timer = std::make_shared<DefaultTimer>(1.0f, 0.3f);
  std::vector<float> times;
  timer->AddListenerAndInvoke([&](ITimer&, float time) { times.push_back(time); },
                              {TimerEvent::Tick, TimerEvent::Finish});
  TimerSystem::RegisterTimer(timer, "round");
  timer->Start(true);
  for (int frame = 0; frame < 6; ++frame) engine.Frame(0.25, Engine::Drawing::Never);

  // The first 0 is the immediate call. Frames end at 0.25, 0.5, 0.75 and 1; the last three pass
  // 0.3, 0.6 and 0.9 and tick with the time reached, not the multiple. The second 1 is the finish,
  // and later frames add nothing.
  EXPECT_THAT(times, testing::ElementsAre(0, 0.5f, 0.75f, 1, 1));
  timer->Pause();
  EXPECT_EQ(timer->State(), TimerState::Finished);
}

TEST_F(TimeTest, ATakenNameKeepsItsTimerWhichMayUnregisterItself) {
  // No timer is registered first in this test, so asking for the name has to supply one.
  DefaultTimer& timer = *TimerSystem::GetTimer<DefaultTimer>("round");
  TimerSystem::RegisterTimer(std::make_shared<DefaultTimer>(), "round");
  EXPECT_TRUE(log.Contains("round already exists"));
  // Unregistering may drop the last owner while the timer is ticking, so the reference is not used
  // once frames run.
  timer.AddListener([] { TimerSystem::UnregisterTimer("round"); }, TimerEvent::Tick);
  timer.Start(true);

  const Ref<Node> node = Scene::CreateNode("Brief");
  TimerSystem::I().DelayDestroy(*node, 0.75f);
  Seconds(0.5);
  // A timer in its initial state shows that the started one is gone and the name was filled anew.
  // The delayed destruction below shows that the system keeps running afterwards.
  EXPECT_EQ(TimerSystem::GetTimer<DefaultTimer>("round")->State(), TimerState::InitialState);
  EXPECT_TRUE(node);
  Seconds(0.5);
  EXPECT_FALSE(node);
}

}  // namespace
}  // namespace radever
