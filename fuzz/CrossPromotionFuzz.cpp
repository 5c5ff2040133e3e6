// A cross-promotion catalogue and a stored position from the same arbitrary
// bytes, read as the manager reads them. A catalogue that reads has only
// well-formed package names and games with creatives; its first position and
// every step from it (by day or by click) name a game and creative it has; a
// stored position that reads writes back to the same position; and a stored
// position that fits the catalogue stays fitting however far it walks.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/core/Log.h"
#include "services/CrossCatalogue.h"
#include "services/CrossInfo.h"

namespace {

constexpr int kSteps = 12;

void ExpectFitsAndMatches(const bf::CrossCatalogue& catalogue, const bf::CrossInfo& info) {
  if (!catalogue.Fits(info)) __builtin_trap();
  const bf::CrossGame& game = catalogue.games()[static_cast<std::size_t>(info.indexCross)];
  if (game.app != info.crossApp) __builtin_trap();
  if (game.contents[static_cast<std::size_t>(info.indexContent)] != info.contentUrl) __builtin_trap();
}

void Walk(const bf::CrossCatalogue& catalogue, bf::CrossInfo info, bool byDay) {
  for (int i = 0; i < kSteps; ++i) {
    if (byDay) {
      catalogue.NextByDay(info);
    } else {
      catalogue.NextByClick(info);
    }
    ExpectFitsAndMatches(catalogue, info);
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  bf::log::SetLevel(spdlog::level::off);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);

  const auto catalogue = bf::CrossCatalogue::Parse(text, "fuzz");
  if (catalogue) {
    for (const bf::CrossGame& game : catalogue->games()) {
      if (!bf::CrossCatalogue::IsPackageName(game.app) || game.contents.empty()) __builtin_trap();
    }
    if (!catalogue->empty()) {
      ExpectFitsAndMatches(*catalogue, catalogue->First());
      Walk(*catalogue, catalogue->First(), true);
      Walk(*catalogue, catalogue->First(), false);
    }
  }

  const auto stored = bf::CrossInfo::FromJson(text);
  if (stored) {
    const auto again = bf::CrossInfo::FromJson(stored->ToJson());
    if (!again || !(*again == *stored)) __builtin_trap();
    if (catalogue && catalogue->Fits(*stored)) {
      const bf::CrossInfo refreshed = catalogue->Refreshed(*stored);
      ExpectFitsAndMatches(*catalogue, refreshed);
      Walk(*catalogue, refreshed, true);
      Walk(*catalogue, refreshed, false);
    }
  }
  return 0;
}
