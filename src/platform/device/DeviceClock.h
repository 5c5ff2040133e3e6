#pragma once
// The device's clocks: its local date and time with the offset from UTC, and
// a real-time counter that keeps running while the game is in the background.
// The world holds one as a service, so a test or the --clock option can start
// the game at any date and time zone; without one the machine's clocks serve.
#include <chrono>
#include <memory>

#include "platform/core/DateTime.h"

namespace bf {

class World;
struct TimeState;

class DeviceClock {
 public:
  virtual ~DeviceClock() = default;
  // The date and time the device shows.
  virtual DateTime LocalNow() const = 0;
  // The device's current offset from UTC in minutes, east positive (+07:00 is 420).
  virtual int UtcOffsetMinutes() const = 0;
  // Seconds since start-up; unaffected by the time scale, runs in the background too.
  virtual double RealtimeSinceStartup() const = 0;

  // The clock of `world`: the one given with Use, else the machine's.
  static DeviceClock& Of(World& world);
  static DeviceClock& Use(World& world, std::unique_ptr<DeviceClock> clock);
};

// The machine's wall clock and zone, and a monotonic counter from creation.
class SystemDeviceClock final : public DeviceClock {
 public:
  DateTime LocalNow() const override;
  int UtcOffsetMinutes() const override;
  double RealtimeSinceStartup() const override;

 private:
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

// A device clock set to a chosen local time and zone, that runs with the
// world's real time, so headless runs replay exactly.
class PresetDeviceClock final : public DeviceClock {
 public:
  PresetDeviceClock(DateTime localStart, int utcOffsetMinutes, const TimeState& worldTime);

  DateTime LocalNow() const override;
  int UtcOffsetMinutes() const override { return utcOffsetMinutes_; }
  double RealtimeSinceStartup() const override;

  // Time that passes while the world does not step (the game in the background).
  void PassTime(double seconds) { passedSeconds_ += seconds; }
  // The player sets the device's date and time, or travels to another zone;
  // the real-time counter goes on as before.
  void SetLocal(DateTime local);
  void SetUtcOffsetMinutes(int minutes) { utcOffsetMinutes_ = minutes; }

 private:
  DateTime localAtZero_;  // what LocalNow reads when the counter is at 0
  int utcOffsetMinutes_;
  const TimeState& worldTime_;
  double passedSeconds_ = 0.0;
};

}  // namespace bf
