#pragma once
// The connectivity probe: resolves host names one after another on a thread
// of its own, so a slow or broken network never freezes the game. The first
// name that resolves makes the device online. It gives up after `attempts`
// names, or once a failure comes more than `giveUpSeconds` after the start;
// the main thread stops waiting after `overallLimitSeconds` whatever the
// lookup is doing (a lookup the system will not cut short then finishes on
// its own, and its answer is dropped).
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace bf {

class HostResolver;

struct ProbeSettings {
  int attempts = 10;
  double giveUpSeconds = 5.0;
  double overallLimitSeconds = 6.0;
};

struct ProbeResult {
  bool online = false;
  std::vector<std::string> failures;  // why each failed lookup failed, in order
  bool timedOut = false;              // ended by a time limit rather than by an answer or the attempts
};

class HostProbe {
 public:
  // hosts[i % hosts.size()] is attempt i; no hosts means offline at once.
  HostProbe(std::shared_ptr<HostResolver> resolver, std::vector<std::string> hosts, ProbeSettings settings);
  ~HostProbe();
  HostProbe(const HostProbe&) = delete;
  HostProbe& operator=(const HostProbe&) = delete;

  // Main thread: the result once the probe has ended or the overall limit has passed; none before.
  std::optional<ProbeResult> Poll();

 private:
  struct Shared;
  std::shared_ptr<Shared> shared_;
  std::chrono::steady_clock::time_point startedAt_;
  double overallLimitSeconds_;
};

}  // namespace bf
