#pragma once

#include <atomic>
#include <string_view>

#include "platform/Clock.h"

namespace radever::platform {

/// The machine's own time.
class SystemClock final : public Clock {
 public:
  Ticks LocalNow() const override;
  Ticks UtcOffset() const override;
  Ticks UtcOffsetAt(Ticks universal) const override;
  double Monotonic() const override;

 private:
  std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
};

/// A clock that moves only when it is told to.
class ManualClock final : public Clock {
 public:
  explicit ManualClock(std::string_view localTime) { SetLocalTime(localTime); }

  /// Takes a time like 2026-03-02T09:00:00 and throws on anything else. The stopwatch does not notice.
  void SetLocalTime(std::string_view localTime);
  /// The local time in the form that SetLocalTime takes.
  std::string LocalTime() const;
  void SetUtcOffset(Ticks offset) { utcOffset = formerUtcOffset = offset; }
  /// Puts the clocks forward or back now, as summer time does: earlier moments keep their offset.
  void ShiftUtcOffset(Ticks shift);
  /// Lets time pass, for the calendar and the stopwatch alike.
  void Advance(Ticks time) { elapsed = elapsed.load() + time; }

  Ticks LocalNow() const override { return localStart.load() + elapsed.load(); }
  Ticks UtcOffset() const override { return utcOffset; }
  Ticks UtcOffsetAt(Ticks universal) const override {
    return universal < shiftedAt.load() ? formerUtcOffset : utcOffset;
  }
  double Monotonic() const override { return std::chrono::duration<double>(elapsed.load()).count(); }

 private:
  std::atomic<Ticks> localStart{};
  std::atomic<Ticks> elapsed{};
  std::atomic<Ticks> utcOffset{};
  std::atomic<Ticks> formerUtcOffset{};
  std::atomic<Ticks> shiftedAt{};
};

}  // namespace radever::platform
