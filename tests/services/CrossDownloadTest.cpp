/*
 * Checks cross promotion downloads at three levels: the file names of the video cache, the choice
 * of usable responses, and whole downloads through the manager. The first two need no server. The
 * whole downloads use a local https server, and each request returns a routine handle that makes
 * progress only while the world is ticked. A test therefore ticks until the routine has ended and
 * then looks at what the callback left behind, where no call at all means that the download
 * failed.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <thread>

#include "platform/core/ServiceSettings.h"
#include "platform/core/World.h"
#include "platform/device/DataFolder.h"
#include "platform/net/HttpClient.h"
#include "platform/render/Texture.h"
#include "services/CrossDownload.h"
#include "services/CrossPromotionManager.h"
#include "services/CrossVideoCache.h"
#include "support/HttpsTestServer.h"
#include "support/TempDir.h"

namespace bf {
namespace {

namespace fs = std::filesystem;

// Every file under `root`, as paths relative to it.
std::vector<std::string> FilesUnder(const fs::path& root) {
  // Directories themselves are not listed and the order is unspecified. The root must exist,
  // because this iterator throws when it cannot open it.
  std::vector<std::string> out;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    if (entry.is_regular_file()) out.push_back(fs::relative(entry.path(), root).string());
  }
  return out;
}

TEST(CrossVideoCache, HostileAddressesStayInTheVideoFolder) {
  test::TempDir data;
  // The cache sits two folders below the temporary one, so a file that climbed out through
  // "../../x" would still land where the search at the end of the test finds it.
  const CrossVideoCache cache(data.path() / "Bonefall" / CrossVideoCache::kFolder);
  const char* addresses[] = {"../../x", "a/b/..", "", "https://cdn.example/../../settings.db",
                             "https://cdn.example/clip.mp4", "https://cdn.example/", "..\\..\\x",
                             "https://cdn.example/%2e%2e%2fx", "/etc/passwd", "https://cdn.example/a\0b"};
  for (const char* url : addresses) {
    const fs::path file = cache.PathFor(url);
    EXPECT_EQ(file.parent_path(), cache.folder()) << url;
    const std::string name = file.filename().string();
    // The name is 64 hex digits and the four characters of ".mp4" whatever the address, so slashes
    // and dots in an address have no way into the path.
    EXPECT_EQ(name.size(), 64u + 4u) << url;
    EXPECT_TRUE(name.ends_with(".mp4")) << url;
    EXPECT_EQ(name.find_first_not_of("0123456789abcdef"), 64u) << "hex digits, then the extension: " << url;
    EXPECT_TRUE(cache.Store(url, "video bytes")) << url;
    EXPECT_TRUE(cache.Has(url)) << url;
  }
  // If two addresses shared a file, the cache would serve one video in place of the other.
  EXPECT_NE(cache.PathFor("https://cdn.example/a"), cache.PathFor("https://cdn.example/b"));
  // Nothing was written anywhere but the folder, and no temporary file is left.
  for (const std::string& file : FilesUnder(data.path())) {
    EXPECT_TRUE(file.starts_with("Bonefall/CrossVideos/")) << file;
    EXPECT_FALSE(file.ends_with(".part")) << file;
  }
}

TEST(CrossDownload, OnlyUsableAnswersAreTaken) {
  auto answer = [](long status, const char* type, std::string body = "x") {
    HttpResponse r;
    r.status = status;
    // A null type leaves the header out altogether, which is a different case from an empty value.
    if (type != nullptr) r.headers.emplace_back("content-type", type);
    r.body = std::move(body);
    return r;
  };
  HttpResponse failed;
  failed.error = "could not connect";
  struct Case {
    const char* what;
    HttpResponse response;
    CrossMedia media;
    bool usable;
  };
  // The same answer can be usable for one kind of media and refused for another: image/png passes
  // as an image and fails as a video. The type is matched without regard to case or parameters, so
  // "Image/JPEG; q=1" counts as image/jpeg. The last body is one byte over the limit.
  const Case cases[] = {
      {"a png", answer(200, "image/png"), CrossMedia::Image, true},
      {"a jpeg, with parameters and odd case", answer(200, "Image/JPEG; q=1"), CrossMedia::Image, true},
      {"a failed request", failed, CrossMedia::Image, false},
      {"not found", answer(404, "image/png"), CrossMedia::Image, false},
      {"a redirect left over", answer(302, "image/png"), CrossMedia::Image, false},
      {"no content type", answer(200, nullptr), CrossMedia::Image, false},
      {"a page instead of a picture", answer(200, "text/html"), CrossMedia::Image, false},
      {"a picture format we do not decode", answer(200, "image/svg+xml"), CrossMedia::Image, false},
      {"text", answer(200, "text/plain; charset=utf-8"), CrossMedia::Text, true},
      {"json text", answer(200, "application/json"), CrossMedia::Text, true},
      {"a program as text", answer(200, "application/octet-stream"), CrossMedia::Text, false},
      {"a video", answer(200, "video/mp4"), CrossMedia::Video, true},
      {"a picture as video", answer(200, "image/png"), CrossMedia::Video, false},
      {"a picture over the limit", answer(200, "image/png", std::string(LimitsFor(CrossMedia::Image).maxBytes + 1, 'x')),
       CrossMedia::Image, false},
  };
  // RefusalOf returns the reason as text, and an empty reason means that the response may be used.
  for (const Case& c : cases) EXPECT_EQ(RefusalOf(c.response, c.media).empty(), c.usable) << c.what;
  EXPECT_EQ(OptionsFor(CrossMedia::Video, "").maxBodyBytes, LimitsFor(CrossMedia::Video).maxBytes)
      << "the client stops a longer body before it is all read";
}

// Downloads from a local https server trusted through the settings.
class CrossDownloads : public ::testing::Test {
 protected:
  // The client, the settings and the data folder are put into the world before the manager is
  // added, and one frame runs before a test makes its first request. When the server cannot start,
  // the test is skipped and not failed.
  void SetUp() override {
    if (!server.ready()) GTEST_SKIP() << server.whyNot();
    world.AddSystem(std::make_unique<HttpClient>());
    // The server's own certificate file is named in the settings, so that https requests to it can
    // be verified.
    world.SetService(std::make_unique<ServiceSettings>(
        nlohmann::json{{"crossPromotion", {{"caFile", server.caFile()}}}}));
    world.SetService(std::make_unique<DataFolder>(data.path()));
    cross = world.CreateGameObject("Cross Promotion")->AddComponent<CrossPromotionManager>();
    world.Tick(kFrame);
  }
  // Ticks up to 600 frames. The two-millisecond sleep gives the server real time to answer, since
  // the ticks alone would be over too quickly. The condition is asked once more at the end, so
  // that one met in the last frame still counts.
  bool Until(const std::function<bool()>& done) {
    for (int i = 0; i < 600 && !done(); ++i) {
      world.Tick(kFrame);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return done();
  }
  // Frames until the download routine is over; true when it ended in time.
  bool Finished(RoutineHandle download) {
    return Until([&] { return !cross->IsRoutineRunning(download); });
  }

  static constexpr float kFrame = 1.0f / 60.0f;
  // Members are destroyed in reverse order, so the world goes before the folder and the server
  // that its downloads use.
  test::HttpsTestServer server;
  test::TempDir data;
  World world;
  CrossPromotionManager* cross = nullptr;
};

TEST_F(CrossDownloads, APictureArrivesDecoded) {
  std::optional<Sprite> got;
  // The callback writes to a local variable by reference, so the routine has to be over before the
  // test reads it.
  ASSERT_TRUE(Finished(cross->GetImage(server.Url("/png/300/200"), [&](const Sprite& s) { got = s; })));
  ASSERT_TRUE(got);
  const Texture* texture = got->texture(world);
  ASSERT_NE(texture, nullptr);
  EXPECT_EQ(texture->width, 300);
  EXPECT_EQ(texture->height, 200);
}

TEST_F(CrossDownloads, RefusedOrBrokenPicturesCallNothing) {
  // The cases fail at different stages. The fourth has an accepted content type and can fail only
  // when its bytes are decoded.
  const std::string urls[] = {
      "",                                              // no address
      "http://localhost/icon.png",                     // not https
      server.Url("/typed/text/html/<html>"),           // a page
      server.Url("/typed/image/png/not a picture"),    // claims to be a picture
      server.Url("/status/404"),                       // not there
      test::HttpsTestServer::ClosedUrl(),              // nobody answers
  };
  for (const std::string& url : urls) {
    bool called = false;
    // The routine must end after a failure too. The caller gets no error callback, so the end of
    // the routine is the one sign that nothing will come.
    ASSERT_TRUE(Finished(cross->GetImage(url, [&](const Sprite&) { called = true; }))) << url;
    EXPECT_FALSE(called) << url;
  }
}

TEST_F(CrossDownloads, TextArrivesAsItIs) {
  std::optional<std::string> got;
  ASSERT_TRUE(Finished(cross->GetText(server.Url("/typed/text/plain/hello there"), [&](const std::string& t) { got = t; })));
  EXPECT_EQ(got, "hello there");
}

TEST_F(CrossDownloads, AVideoIsDownloadedOnceThenServedFromTheCache) {
  const std::string url = server.Url("/typed/video/mp4/frames");
  std::optional<fs::path> first;
  ASSERT_TRUE(Finished(cross->GetVideo(url, [&](const fs::path& p) { first = p; })));
  ASSERT_TRUE(first);
  EXPECT_EQ(first->parent_path(), data.path() / "Bonefall" / "CrossVideos");
  std::ifstream in(*first);
  // Stream buffer iterators keep whitespace, so the body is compared byte for byte. The extra
  // parentheses stop the line from being read as a function declaration.
  std::string body((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(body, "frames");

  // The cached file answers without a request.
  std::optional<fs::path> second;
  const RoutineHandle again = cross->GetVideo(url, [&](const fs::path& p) { second = p; });
  // Looked at before another frame runs, so a request started by the second call would still be
  // counted.
  EXPECT_EQ(world.GetSystem<HttpClient>()->InFlight(), 0u);
  ASSERT_TRUE(Finished(again));
  EXPECT_EQ(second, first);
}

TEST_F(CrossDownloads, AVideoOfTheWrongTypeIsNotKept) {
  bool called = false;
  ASSERT_TRUE(Finished(cross->GetVideo(server.Url("/typed/text/html/<html>"), [&](const fs::path&) { called = true; })));
  EXPECT_FALSE(called);
  // Passes when the folder was never made and when it was made but left empty. The existence test
  // comes first because is_empty throws on a missing path.
  EXPECT_FALSE(fs::exists(data.path() / "Bonefall" / "CrossVideos") &&
               !fs::is_empty(data.path() / "Bonefall" / "CrossVideos"));
}

}  // namespace
}  // namespace bf
