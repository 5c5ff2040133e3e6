#pragma once
// The desktop's stand-in for the install-attribution service: a desktop
// install has no advert it came from, so every install is organic. It checks
// the application key the way the service would (16 hexadecimal digits) and
// answers both callbacks at once, on the caller's (main) thread.
#include <functional>
#include <string>

namespace bf {

struct AttributionConfig {
  bool logging = true;
  bool debugMode = false;
  bool gdprArea = false;
  bool adPersonalization = false;
  bool adUserData = false;
  bool report2G = false;
  bool coppa = false;
  bool kidsApp = false;
  bool delayDeepLink = false;
  int trackingAuthorizationWaitSeconds = 0;
  std::string socialNetworkAppId;
  // code 0 with the attribution as JSON text, or an error code and no data.
  std::function<void(int code, const std::string& data)> onAttribution;
  std::function<void(int code)> onInitCompleted;
};

class AttributionClient {
 public:
  static constexpr int kOk = 0;
  static constexpr int kInvalidKey = 1;
  static constexpr int kNotPreInitialised = 2;

  static bool IsValidAppKey(const std::string& appKey);
  void PreInit(const std::string& appKey);
  void Init(const std::string& appKey, const AttributionConfig& config);
  bool initialised() const { return initialised_; }

 private:
  bool preInitialised_ = false;
  bool initialised_ = false;
};

}  // namespace bf
