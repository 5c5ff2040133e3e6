#pragma once
// The seasonal event as the screens and the run ask about it. The live
// features offer it as a service of their world; a world without one is out
// of season.
namespace bf {

class SeasonalEvent {
 public:
  virtual ~SeasonalEvent() = default;
  // The event runs and its reward can still be had.
  virtual bool CanRewardNoel() const = 0;
  // Opens the event's panel (seasonal items are bought there, not with coins).
  virtual void ShowNoelPanel() = 0;
};

}  // namespace bf
