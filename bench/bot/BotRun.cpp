// The player bot's whole run with the screen drawn as a player sees it, one frame at a time: what each frame costs the
// game's own thread, the driver apart, how many draw calls each screen takes, and how the memory grows over the
// levels. It prints one "name value" line a figure; bench/table reads them.

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <map>

#include "MeteredGpu.h"
#include "engine/core/Failures.h"
#include "engine/render/Fonts.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"
#include "events/tour/ITreasureTourService.h"
#include "soak/Soak.h"
#include "support/GameTest.h"
#include "support/PlayerBot.h"
#include "ui/panels/AbstractUIPanel.h"
#include "ui/panels/IUIService.h"
#include "ui/shell/UILoading.h"

namespace radever {
namespace {

using enum PlayerBot::Course;

constexpr int DaysInWeek = 7;
constexpr double SlowFrameMilliseconds = 16;

/// A day's share of an amount that is spread evenly over some days.
int Share(int amount, int day, int days) { return amount * (day + 1) / days - amount * day / days; }

/// Of this process, in MiB, from a line of /proc/self/status such as "VmRSS:".
double MemoryMiB(std::string_view field) {
  std::ifstream status{"/proc/self/status"};
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with(field)) return std::stod(line.substr(field.size())) / 1024;
  }
  throw std::runtime_error(fmt::format("/proc/self/status has no {}", field));
}

/// The glyph atlas grows as new letters are drawn, up to a bound, with a copy on the GPU.
int GlyphRows() { return Fonts::Current().Atlas().CurrentTexture()->Height(); }

/// How long the frames took, counted to the microsecond in a table of fixed size, so that what the bench keeps of a
/// long run does not grow with it.
class FrameTimes {
 public:
  void Add(double milliseconds) {
    const auto bin = static_cast<std::size_t>(milliseconds * BinsPerMillisecond);
    ++counts[std::min(bin, counts.size() - 1)];
    ++frames;
    longest = std::max(longest, milliseconds);
  }

  std::size_t Frames() const { return frames; }

  /// The time that this share of the frames take at most; 1 gives the longest.
  double Percentile(double share) const {
    if (frames == 0) return 0;
    if (share >= 1) return longest;
    const auto rank = static_cast<std::size_t>(share * static_cast<double>(frames - 1));
    std::size_t seen = 0;
    for (std::size_t bin = 0; bin + 1 < counts.size(); ++bin) {
      seen += counts[bin];
      if (seen > rank) return (static_cast<double>(bin) + 0.5) / BinsPerMillisecond;
    }
    return longest;
  }

 private:
  static constexpr double BinsPerMillisecond = 1000;
  static constexpr std::size_t LongestCounted = 100;  // ms; the last bin holds everything above

  std::vector<std::uint32_t> counts =
      std::vector<std::uint32_t>(static_cast<std::size_t>(LongestCounted * BinsPerMillisecond) + 1);
  std::size_t frames = 0;
  double longest = 0;
};

class BotRun : public GameTest, private Driver::FrameWatch {
 protected:
  // The game's last frames, as it closes, are still watched: they must find this whole.
  ~BotRun() override {
    if (IsAttached()) Stop();
  }

  /// Starts the game, or starts it again that many days later, with every frame watched.
  void LaunchWatched(int daysLater = 0) {
    if (daysLater > 0) {
      const DateTime morning = DateTime::Today().AddDays(daysLater).AddHours(9);
      Stop();
      options.clock = morning.Format("yyyy-MM-ddTHH:mm:ss");
    }
    // Before any frame is timed: measuring the meter takes a few milliseconds.
    MeteredGpu::OutsideEachCall();
    Device().WrapGpu([this](std::unique_ptr<platform::Gpu> driver) {
      auto metered = std::make_unique<MeteredGpu>(std::move(driver));
      gpu = metered.get();
      return metered;
    });
    gpu = nullptr;
    Launch();
    // The harness would keep every call to the system for the whole run.
    Device().Java().RecordCalls(false);
    Drive().Watch(this);
  }

  /// Wins levels one at a time, and after each lets go of what the harness keeps of it (the log, the buzzes), so
  /// that the memory read between them is the game's.
  void Win(PlayerBot::Course course, int levels) {
    for (int won = 0; won < levels; ++won) {
      bot.Win(course, 1);
      // Once something has failed, its log is kept for the report.
      if (Failures::Count() == 0) log.Clear();
      Device().Window().rumbles.clear();
    }
  }

  void Print() const {
    const auto busiest = std::ranges::max_element(drawCalls, {}, &decltype(drawCalls)::value_type::second);
    fmt::print("frames {}\n", frameTimes.Frames());
    fmt::print("frame_median_ms {:.3f}\n", frameTimes.Percentile(0.5));
    fmt::print("frame_p99_ms {:.3f}\n", frameTimes.Percentile(0.99));
    fmt::print("frame_max_ms {:.3f}\n", frameTimes.Percentile(1));
    fmt::print("meter_ns_a_call {}\n", MeteredGpu::OutsideEachCall());
    fmt::print("slow_frames {}\n", slowFrames.size());
    for (const auto& [where, milliseconds] : slowFrames) fmt::print("slow_frame {:.1f} {}\n", milliseconds, where);
    if (busiest != drawCalls.end()) fmt::print("draw_calls_most {} {}\n", busiest->second, busiest->first);
    for (const auto& [screen, calls] : drawCalls) fmt::print("draw_calls {} {}\n", calls, screen);
  }

  PlayerBot bot{*this};

 private:
  bool Covered() const {
    if (Scene::Current().Root().Find("Splash")) return true;
    const UILoading* cover = GetService<IUIService>().GetUI<UILoading>();
    return cover && cover->IsShow();
  }

  /// The panel on top, and what is shown beside the stack.
  std::string Screen() const {
    const auto& ui = GetService<IUIService>();
    std::string screen = TopPanel();
    const auto stack = ui.StackedPanels();
    for (const AbstractUIPanel* panel : ui.LoadedPanels()) {
      if (panel->IsShow() && std::ranges::find(stack, panel) == stack.end()) screen += " + " + panel->ClassName();
    }
    return screen;
  }

  void BeginFrame() override {
    coveredAtStart = Covered();
    if (gpu) gpu->ResetCounts();
    start = MeteredGpu::ThreadNanoseconds();
  }

  void EndFrame(bool drew) override {
    const std::int64_t spent =
        MeteredGpu::ThreadNanoseconds() - start - (gpu ? gpu->DriverNanoseconds() + gpu->MeterNanoseconds() : 0);
    const double milliseconds = static_cast<double>(spent) / 1e6;
    const bool covered = coveredAtStart || Covered();
    frameTimes.Add(milliseconds);
    if (!covered && milliseconds > SlowFrameMilliseconds) slowFrames.emplace_back(Screen(), milliseconds);
    if (drew && gpu) {
      int& most = drawCalls[Screen()];
      most = std::max(most, gpu->DrawCalls());
    }
  }

  MeteredGpu* gpu = nullptr;
  std::int64_t start = 0;
  bool coveredAtStart = false;
  FrameTimes frameTimes;
  std::vector<std::pair<std::string, double>> slowFrames;
  std::map<std::string, int> drawCalls;
};

TEST_F(BotRun, EveryCourse) {
  constexpr int FirstLevels = 10;
  constexpr int LevelsBetweenReadings = 10;
  const int normal = SoakSetting("RADEVER_BENCH_NORMAL", 200, 200);
  const int hard = SoakSetting("RADEVER_BENCH_HARD", 20, 20);
  const int daily = SoakSetting("RADEVER_BENCH_DAILY", 30, 30);
  const int days = SoakSetting("RADEVER_BENCH_DAYS", 30, 30);
  const int tour =
      SoakSetting("RADEVER_BENCH_TOUR", ITreasureTourService::WeekNodeCount, ITreasureTourService::WeekNodeCount);
  ASSERT_GT(normal, std::max(FirstLevels, ITreasureTourService::UnlockedLevel)) << "The tour opens after level 20";

  // The Normal levels in one sitting, so that what the memory does is the game's alone.
  LaunchWatched();
  bot.FinishTutorial();
  Win(Normal, FirstLevels);
  fmt::print("rss_level_{}_mib {:.1f}\n", FirstLevels, MemoryMiB("VmRSS:"));
  fmt::print("anon_file_level_{}_mib {:.1f} {:.1f}\n", FirstLevels, MemoryMiB("RssAnon:"), MemoryMiB("RssFile:"));
  fmt::print("glyph_rows_level_{} {}\n", FirstLevels, GlyphRows());
  // And at every tenth level after, so that a trend can be told from the noise of one reading.
  fmt::print("rss_at_level {} {:.1f}\n", FirstLevels, MemoryMiB("VmRSS:"));
  for (int won = FirstLevels; won < normal;) {
    const int levels = std::min(LevelsBetweenReadings, normal - won);
    Win(Normal, levels);
    won += levels;
    fmt::print("rss_at_level {} {:.1f}\n", won, MemoryMiB("VmRSS:"));
  }
  fmt::print("rss_level_{}_mib {:.1f}\n", normal, MemoryMiB("VmRSS:"));
  fmt::print("anon_file_level_{}_mib {:.1f} {:.1f}\n", normal, MemoryMiB("RssAnon:"), MemoryMiB("RssFile:"));
  fmt::print("glyph_rows_level_{} {}\n", normal, GlyphRows());
  fmt::print("peak_rss_mib {:.1f}\n", MemoryMiB("VmHWM:"));

  for (int day = 0; day < days; ++day) {
    bot.GoToMenu();
    LaunchWatched(1);
    Win(Hard, Share(hard, day, days));
    Win(Daily, Share(daily, day, days));
    ASSERT_EQ(Failures::Count(), 0) << "On day " << day;
  }
  const int tourDays = std::min(tour, DaysInWeek);
  for (int day = 0; day < tourDays; ++day) {
    bot.GoToMenu();
    LaunchWatched(1);
    Win(Tour, Share(tour, day, tourDays));
    ASSERT_EQ(Failures::Count(), 0) << "On tour day " << day;
  }
  bot.GoToMenu();
  Print();
}

}  // namespace
}  // namespace radever
