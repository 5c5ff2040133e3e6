#include "platform/remote/PushMessaging.h"

#include <fmt/format.h>

#include <random>

namespace bf {

namespace {
constexpr int kTokenWords = 8;
}

PushMessaging& PushMessaging::Of(World& world) {
  if (auto* push = world.GetSystem<PushMessaging>()) return *push;
  return *world.AddSystem(std::make_unique<PushMessaging>());
}

void PushMessaging::Subscribe(TokenListener onToken, MessageListener onMessage) {
  tokenListeners_.push_back(std::move(onToken));
  messageListeners_.push_back(std::move(onMessage));
}

void PushMessaging::Post(PushMessage message) { outbox_.push_back(std::move(message)); }

// Drawn from the system's entropy, never from the world's generator, so the game's draws do not shift.
const std::string& PushMessaging::Token() {
  if (token_.empty()) {
    std::random_device entropy;
    for (int i = 0; i < kTokenWords; ++i) token_ += fmt::format("{:08x}", entropy());
  }
  return token_;
}

void PushMessaging::BeginFrame() {
  // Listeners may subscribe from inside a callback: copy what is due first.
  const std::size_t subscribed = tokenListeners_.size();
  for (; tokensGiven_ < subscribed; ++tokensGiven_) {
    const TokenListener listener = tokenListeners_[tokensGiven_];
    if (listener) listener(Token());
  }
  if (outbox_.empty()) return;
  const std::vector<PushMessage> due = std::move(outbox_);
  outbox_.clear();
  const std::vector<MessageListener> listeners = messageListeners_;
  for (const PushMessage& message : due) {
    for (const MessageListener& listener : listeners) {
      if (listener) listener(message);
    }
  }
}

}  // namespace bf
