#pragma once
// The desktop's stand-in for the push-messaging service. A desktop install
// has no push channel, so nothing arrives from outside: a listener is handed
// a registration token of this stand-in's own (random, made once per world,
// naming nothing about the device) on the next frame, and a message reaches
// the listeners only when one is posted here (a test, a tool). Like the real
// service, every answer comes on the main thread, in the world's frame.
#include <functional>
#include <string>
#include <vector>

#include "platform/core/World.h"

namespace bf {

struct PushMessage {
  std::string from;
  std::string body;
};

class PushMessaging final : public WorldSystem {
 public:
  using TokenListener = std::function<void(const std::string& token)>;
  using MessageListener = std::function<void(const PushMessage& message)>;

  // The world's service, made on first use.
  static PushMessaging& Of(World& world);

  void Subscribe(TokenListener onToken, MessageListener onMessage);
  // Delivered to every listener on the next frame.
  void Post(PushMessage message);

  void BeginFrame() override;

 private:
  const std::string& Token();

  std::string token_;
  std::vector<TokenListener> tokenListeners_;
  std::vector<MessageListener> messageListeners_;
  std::size_t tokensGiven_ = 0;  // listeners before this index have their token
  std::vector<PushMessage> outbox_;
};

}  // namespace bf
