#pragma once
// Opens the game's store page, the maker's store developer page, the
// maker's video channel and the store page of a promoted game, in the
// desktop's browser (LinkOpener: https only, one untouched argument). The
// addresses are settings, the "links" section of assets/Settings/services.json:
//   { "storeHost": "https://...",        the store; pages are <host>/store/apps/details?id=<package>
//     "applicationId": "...",            this game's package name
//     "makerStorePage": "https://...",   the maker's developer page
//     "makerVideoChannel": "https://..." }
// and never written to the log. One per world, offered as a world service.
#include <string>

#include "platform/core/Component.h"

namespace bf {

class CommunityController : public Component {
 public:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void RateGame();
  void MoreGame();
  void OpenYoutube();
  // The store page of `packageName` (the game promoted as video), kept in `urls`.
  void InstallGame(const std::string& packageName);

  // The store's page of a package; empty without a store host or a package.
  std::string AppDetailsPage(const std::string& packageName) const;

  std::string url;   // this game's store page, built on the first frame
  std::string urls;  // the last promoted game's page

 private:
  void OpenSetting(const char* key);
};

}  // namespace bf
