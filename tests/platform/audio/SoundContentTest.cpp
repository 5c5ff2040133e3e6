#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "platform/audio/AudioClip.h"
#include "platform/core/Resources.h"

namespace bf {
namespace {

// Every sound shipped under assets/Sounds decodes through the clip loader at
// its real level (Vorbis music included), so a name in scene data never
// turns out to be silence.
TEST(SoundContent, EveryShippedClipDecodesAndIsAudible) {
  Resources resources;
  const auto folder = resources.root() / "Sounds";
  ASSERT_TRUE(std::filesystem::is_directory(folder)) << folder;
  int clips = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    const auto extension = entry.path().extension();
    if (extension != ".wav" && extension != ".ogg") continue;
    auto relative = std::filesystem::relative(entry.path(), resources.root()).replace_extension();
    SCOPED_TRACE(relative.string());
    AudioClip clip = AudioClip::Load(resources, relative.generic_string());
    ASSERT_FALSE(clip.empty());
    EXPECT_EQ(clip.channels(), 1);
    EXPECT_GT(clip.length(), 0.01f);
    int peak = 0;
    // The length comes from the header; the decoded samples must agree with it.
    EXPECT_EQ(static_cast<std::int64_t>(clip.data()->Samples().size()), clip.samples() * clip.channels());
    for (std::int16_t s : clip.data()->Samples()) peak = std::max(peak, std::abs(static_cast<int>(s)));
    EXPECT_GT(peak, 3000);  // about -20 dB: levelled content peaks far higher
    ++clips;
  }
  EXPECT_GT(clips, 0);
}

}  // namespace
}  // namespace bf
