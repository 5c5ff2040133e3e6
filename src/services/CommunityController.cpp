/*
 * Opens the pages named in the "links" settings through the world's LinkOpener. This game's own
 * page is built once in Start and kept, while the maker's pages are looked up again at each
 * request. A page without an address is not opened.
 */
#include "services/CommunityController.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Log.h"
#include "platform/core/OnlyCopy.h"
#include "platform/core/ServiceSettings.h"
#include "platform/core/World.h"
#include "platform/device/LinkOpener.h"
#include "services/StorePage.h"

namespace bf {

namespace {

const bool kRegistered = ComponentRegistrar<CommunityController>("CommunityController").Register();

}  // namespace

void CommunityController::Awake() {
  OfferOnlyCopy(*this, SecondCopy::DestroyComponent);
}

void CommunityController::OnDestroy() { world().WithdrawService<CommunityController>(this); }

void CommunityController::Start() {
  url = AppDetailsPage(ServiceSettings::Of(world()).Section("links").value("applicationId", std::string()));
}

// The bf:: prefix is needed: inside the class the plain name finds this member, which hides the
// free function.
std::string CommunityController::AppDetailsPage(const std::string& packageName) const {
  return bf::AppDetailsPage(world(), packageName);
}

// Before Start has run, url is still empty, so a call that early only logs the warning.
void CommunityController::RateGame() {
  if (url.empty()) {
    log::Warn("Unable to open URL, invalid OS");
    return;
  }
  LinkOpener::Of(world()).Open(url);
}

void CommunityController::OpenSetting(const char* key) {
  const std::string page = ServiceSettings::Of(world()).Section("links").value(key, std::string());
  if (page.empty()) {
    log::Warn("links: no \"{}\" in the links settings", key);
    return;
  }
  LinkOpener::Of(world()).Open(page);
}

void CommunityController::MoreGame() { OpenSetting("makerStorePage"); }

void CommunityController::OpenYoutube() { OpenSetting("makerVideoChannel"); }

// urls is replaced even by an empty result, so an unusable package name never reopens the previous
// game's page.
void CommunityController::InstallGame(const std::string& packageName) {
  urls = AppDetailsPage(packageName);
  if (!urls.empty()) LinkOpener::Of(world()).Open(urls);
}

}  // namespace bf
