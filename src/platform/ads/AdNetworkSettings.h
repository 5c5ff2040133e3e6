#pragma once
// How the simulated advert network behaves: the authored values, read from
// assets/Settings/adnetwork.json (nothing in it is secret). Every time is real
// seconds, so a paused or slowed game does not stall adverts.
//
//   {
//     "initialiseSeconds": 0.5, "online": true,
//     "consent": { "region": false, "country": "US", "granted": true, "answerSeconds": 1 },
//     "sources": [ "House Ads" ],
//     "interstitial": { "fillRate": 0.9, "loadSeconds": [1, 3], "showSeconds": 5,
//                       "closeAfterSeconds": 5, "revenue": [0.004, 0.02], "clickRate": 0.03 },
//     "rewarded": {...}, "appOpen": {...}, "banner": {...}
//   }
//
// A range is [min, max] or one number. A missing value keeps its default; a
// value out of range is clamped with a log line.
#include <nlohmann/json.hpp>

#include <string>
#include <string_view>
#include <vector>

#include "platform/ads/AdNotification.h"

namespace bf {

class Resources;

struct AdFormatSettings {
  float fillRate = 1.0f;  // share of loads that bring an advert, 0..1
  float loadSecondsMin = 1.0f;
  float loadSecondsMax = 1.0f;
  float showSeconds = 5.0f;        // how long a full-screen advert runs
  float closeAfterSeconds = 0.0f;  // when the player may close it (at most showSeconds)
  double revenueMin = 0.0;         // US dollars per impression
  double revenueMax = 0.0;
  // Share of impressions that the simulated player taps when no one is
  // there to tap (headless); on screen only real taps count.
  float clickRate = 0.0f;
};

struct AdNetworkSettings {
  static constexpr std::string_view kResourcePath = "Settings/adnetwork";

  float initialiseSeconds = 0.5f;
  bool online = true;
  bool consentRegion = false;
  std::string countryCode = "US";
  bool consentGranted = true;
  float consentAnswerSeconds = 1.0f;
  std::vector<std::string> sources{"House Ads"};
  AdFormatSettings appOpen;
  AdFormatSettings banner;
  AdFormatSettings interstitial;
  AdFormatSettings rewarded;

  AdFormatSettings& For(AdFormat format);
  const AdFormatSettings& For(AdFormat format) const;

  // Reads a settings resource; a missing or unreadable one logs a line and
  // gives the defaults above.
  static AdNetworkSettings Load(const Resources& resources, std::string_view path = kResourcePath);
  static AdNetworkSettings FromJson(const nlohmann::json& document);
};

}  // namespace bf
