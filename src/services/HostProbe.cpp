/*
 * Runs the lookups on a detached thread and passes one finished result to the main thread through
 * a locked, shared block. The constructor starts the work and Poll collects it without waiting for
 * a lookup.
 */
#include "services/HostProbe.h"

#include <mutex>
#include <thread>

#include "platform/net/HostResolver.h"

namespace bf {

namespace {
using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}
}  // namespace

// Written by the probe's thread, read by the main thread, always under the lock.
struct HostProbe::Shared {
  std::mutex lock;
  bool finished = false;
  ProbeResult result;
};

HostProbe::HostProbe(std::shared_ptr<HostResolver> resolver, std::vector<std::string> hosts, ProbeSettings settings)
    : shared_(std::make_shared<Shared>()), startedAt_(Clock::now()), overallLimitSeconds_(settings.overallLimitSeconds) {
  // Finished with the default result: offline, no failures, not timed out.
  if (hosts.empty() || resolver == nullptr) {
    shared_->finished = true;
    return;
  }
  // The thread owns what it uses, so it may outlive this probe and the world.
  std::thread([shared = shared_, resolver = std::move(resolver), hosts = std::move(hosts), settings,
               start = startedAt_] {
    ProbeResult result;
    for (int i = 0; i < settings.attempts; ++i) {
      // The index wraps, so with three hosts the fourth attempt asks the first one again.
      const std::optional<std::string> failure = resolver->Resolve(hosts[static_cast<std::size_t>(i) % hosts.size()]);
      if (!failure) {
        result.online = true;
        break;
      }
      result.failures.push_back(*failure);
      // Checked only after a failure, so a slow lookup that succeeds still counts as online.
      if (SecondsSince(start) > settings.giveUpSeconds) {
        result.timedOut = true;
        break;
      }
    }
    // Locked only to publish; holding it during a lookup would block Poll.
    const std::lock_guard<std::mutex> guard(shared->lock);
    shared->result = std::move(result);
    shared->finished = true;
  }).detach();
}

HostProbe::~HostProbe() = default;

std::optional<ProbeResult> HostProbe::Poll() {
  const std::lock_guard<std::mutex> guard(shared_->lock);
  // Tested before the time limit, so a late answer still wins if it is there. The result is copied
  // and can be polled again.
  if (shared_->finished) return shared_->result;
  if (SecondsSince(startedAt_) < overallLimitSeconds_) return std::nullopt;
  ProbeResult abandoned;
  abandoned.timedOut = true;
  return abandoned;
}

}  // namespace bf
