#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>

#include "platform/core/Utf8.h"
#include "platform/net/HttpClient.h"
#include "platform/net/HttpDate.h"
#include "support/HttpsTestServer.h"
#include "support/LogCapture.h"
#include "time/ClockKeys.h"
#include "time/ClockWorld.h"
#include "time/DateFormat.h"
#include "time/MyTime.h"
#include "time/OnlineDate.h"

namespace bf {
namespace {

using test::ClockWorld;

std::string ImfDate(const DateTime& utc) { return FormatDate(utc, "ddd, dd MMM yyyy HH:mm:ss 'GMT'"); }

HttpResponse WithDate(const std::string& date) {
  HttpResponse response;
  response.status = 200;
  response.headers = {{"content-type", "text/plain"}, {"date", date}};
  return response;
}

TEST(OnlineDate, OnlyAPlausibleHttpDateCounts) {
  const DateTime built = BuildDate();
  HttpResponse failed;
  failed.error = "Could not resolve host";
  HttpResponse noDate;
  noDate.status = 200;
  struct Case {
    const char* name;
    HttpResponse response;
    bool accepted;
  };
  const Case cases[] = {
      {"request failed", failed, false},
      {"no date header", noDate, false},
      {"not a date", WithDate("tomorrow"), false},
      {"not strict", WithDate(FormatDate(built, "dd MMM yyyy HH:mm:ss") + " GMT"), false},
      {"before the build", WithDate("Sun, 06 Nov 1994 08:49:37 GMT"), false},
      {"a day before the build", WithDate(ImfDate(built.AddDays(-1))), false},
      {"far ahead", WithDate(ImfDate(DateTime::Civil(built.Year() + 51, 1, 1))), false},
      {"the build day", WithDate(ImfDate(built)), true},
      {"a year on", WithDate(ImfDate(built.AddDays(365) + TimeSpan::FromSeconds(3723))), true},
  };
  for (const Case& c : cases) {
    std::string why;
    const auto date = ReadOnlineDate(c.response, why);
    EXPECT_EQ(date.has_value(), c.accepted) << c.name;
    EXPECT_EQ(why.empty(), c.accepted) << c.name << ": " << why;
  }
  std::string why;
  EXPECT_EQ(ReadOnlineDate(WithDate(ImfDate(built + TimeSpan::FromSeconds(3723))), why),
            built + TimeSpan::FromSeconds(3723));
}

// A refused header comes from a server we do not control and is quoted in
// the clock's log line: short, no control character to break the line or
// steer a terminal, and never cut inside a letter.
TEST(OnlineDate, ARefusedHeaderIsQuotedShortAndPrintable) {
  struct Case {
    std::string header;
    std::string quoted;  // what the reason shows of it
  };
  const std::string letters = std::string(63, 'a') + "\xD0\x96" + "tail";  // a two-byte letter across the cut
  const Case cases[] = {
      {"Sun No\x1dv  6 08:37 1994", "Sun No?v  6 08:37 1994"},
      {"\x1b]0;owned\x07Thu, 24 Dec 2026 10:00:00 GMT", "?]0;owned?Thu, 24 Dec 2026 10:00:00 GMT"},
      {"Thu, 24 Dec 2026 10:00:00 GMT\r\nX-Extra: 1", "Thu, 24 Dec 2026 10:00:00 GMT??X-Extra: 1"},
      {letters, std::string(63, 'a') + "... (69 bytes)"},
      {std::string(10000, 'x'), std::string(64, 'x') + "... (10000 bytes)"},
  };
  for (const Case& c : cases) {
    std::string why;
    EXPECT_FALSE(ReadOnlineDate(WithDate(c.header), why));
    EXPECT_NE(why.find('"' + c.quoted + '"'), std::string::npos) << why;
    EXPECT_TRUE(IsValidUtf8(why)) << why;
    EXPECT_TRUE(std::none_of(why.begin(), why.end(), [](char ch) {
      return static_cast<unsigned char>(ch) < 0x20 || ch == 0x7F;
    })) << why;
  }
}

class OnlineTime : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(server_.ready()) << server_.whyNot(); }

  nlohmann::json Settings(std::vector<std::string> paths) const {
    nlohmann::json urls = nlohmann::json::array();
    for (const std::string& path : paths) urls.push_back(server_.Url(path));
    return {{"urls", urls}, {"caFile", server_.caFile()}, {"requestTimeoutSeconds", 5}, {"retryCapSeconds", 60}};
  }

  // What the server's date header says for `path`, read by the test itself.
  DateTime ServerDate(const std::string& path) {
    HttpClient client;
    HttpOptions options;
    options.caFile = server_.caFile();
    auto request = client.Get(server_.Url(path), options);
    for (int i = 0; i < 5000 && !request->done(); ++i) {
      client.Poll();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    const std::string* header = request->response().Header("date");
    EXPECT_NE(header, nullptr) << request->response().error;
    return header ? ParseHttpDate(*header, 2026).value_or(DateTime()) : DateTime();
  }

  test::HttpsTestServer server_;
};

TEST_F(OnlineTime, AnchorsTheClockInTheZoneOfTheFirstLaunch) {
  // The device is at +09:00 now and shows a wrong date; the first launch was at +07:00.
  ClockWorld w(DateTime::Civil(2031, 5, 5, 5, 5, 5), 9 * 60, Settings({"/no-date", "/ahead/86400"}));
  w.store->SetString(keys::kTimeZone, "+07:00");
  w.bridge.deviceTest = true;
  test::LogCapture log(test::LogCapture::From::Info);
  MyTime& clock = w.Launch(true);
  ASSERT_TRUE(w.RunUntil([&] { return clock.isDoneStart(); }, 20.0));
  EXPECT_TRUE(clock.isCheckedTimeOnline());
  EXPECT_EQ(log.Count("Start Check Time!!"), 1);
  EXPECT_EQ(log.Count("Done get time online with index: 1"), 1);

  const DateTime expected = ServerDate("/ahead/86400") + TimeSpan::FromHours(7);
  const double ahead = (clock.GetCurrentTime() - expected).TotalSeconds();
  EXPECT_GE(ahead, 0.0);
  EXPECT_LT(ahead, 30.0);
  // The day was decided on the online time.
  EXPECT_EQ(w.store->GetString(keys::kFirstLoginDay).substr(0, 10), MyTime::GetStrTime(expected).substr(0, 10));
}

TEST_F(OnlineTime, WithoutAnAnswerTheDayRunsOnTheDeviceAndTheTimeComesLater) {
  // No date on the first two requests: the quick first round fails, the first retry too.
  ClockWorld w(DateTime::Civil(2031, 5, 5, 5, 5, 5), 7 * 60, Settings({"/flaky/start/2"}));
  test::LogCapture log(test::LogCapture::From::Info);
  MyTime& clock = w.Launch(true);
  ASSERT_TRUE(w.RunUntil([&] { return clock.isDoneStart(); }, 20.0));
  EXPECT_FALSE(clock.isCheckedTimeOnline());
  EXPECT_EQ(w.store->GetString(keys::kFirstLoginDay), "05/05/2031 05:05:05");
  EXPECT_EQ(log.Count("no online time yet"), 1);

  ASSERT_TRUE(w.RunUntil([&] { return clock.isCheckedTimeOnline(); }, 30.0));
  // 3.28 s, then twice that after a full round without an answer.
  const double waited = w.world.time().unscaledTime;
  EXPECT_GT(waited, 3.28 + 6.56);
  EXPECT_LT(waited, 3.28 + 6.56 + 5.0);
  const double off = (clock.GetCurrentTime() - (ServerDate("/ahead/0") + TimeSpan::FromHours(7))).TotalSeconds();
  EXPECT_GE(off, 0.0);
  EXPECT_LT(off, 60.0);
}

TEST_F(OnlineTime, ResumeReadsTheTimeAgainAndSettles) {
  ClockWorld w(DateTime::Civil(2031, 5, 5, 5, 5, 5), 7 * 60, Settings({"/ahead/0"}));
  MyTime& clock = w.Launch(true);
  ASSERT_TRUE(w.RunUntil([&] { return clock.isCheckedTimeOnline(); }, 20.0));
  const DateTime online = ServerDate("/ahead/0") + TimeSpan::FromHours(7);
  // In the background the device clock is moved by a day; the online time puts the clock right.
  w.world.SetPaused(true);
  w.device->PassTime(10.0);
  w.device->SetLocal(w.device->LocalNow() + TimeSpan::FromDays(1));
  w.world.SetPaused(false);
  EXPECT_TRUE(clock.isPauseApp());
  ASSERT_TRUE(w.RunUntil([&] { return !clock.isPauseApp(); }, 20.0));
  EXPECT_GE(clock.timePauseApp(), 11.5);
  const double off = (clock.GetCurrentTime() - online).TotalSeconds();
  EXPECT_GE(off, 0.0);
  EXPECT_LT(off, 60.0);
}

TEST_F(OnlineTime, GetTimeOnlineRetriesUntilAnAddressAnswers) {
  ClockWorld w(DateTime::Civil(2031, 5, 5), 7 * 60, Settings({"/no-date", "/date/garbage", "/ahead/0"}));
  MyTime& clock = w.Launch(false);  // the clock itself stays on the device time
  w.world.AddSystem(std::make_unique<HttpClient>());
  std::vector<DateTime> got;
  clock.GetTimeOnline(0.5f, [&](DateTime time) { got.push_back(time); });
  ASSERT_TRUE(w.RunUntil([&] { return !got.empty(); }, 20.0));
  EXPECT_GE(w.world.time().unscaledTime, 1.0);  // two waits of half a second
  EXPECT_EQ(got.front(), ServerDate("/ahead/0") + TimeSpan::FromHours(7));
  EXPECT_FALSE(clock.isCheckedTimeOnline());
}

}  // namespace
}  // namespace bf
