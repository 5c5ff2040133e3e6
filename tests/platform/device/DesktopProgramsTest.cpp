/*
 * Checks how links and notifications are handed to desktop programs, by putting fake programs on
 * PATH that record their arguments. A test creates the fake, points PATH at its folder, makes the
 * call and then waits for the record. PATH and the session bus address are set through scoped
 * objects, because they belong to the whole process and would otherwise leak into later tests.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "platform/device/DesktopNotifier.h"
#include "platform/device/LinkOpener.h"
#include "platform/device/WholeFile.h"
#include "support/ScopedEnv.h"
#include "support/TempDir.h"

namespace bf {
namespace {

// A stand-in for a desktop program on PATH: it writes each argument it was
// given, NUL-terminated, to <folder>/<name>.args.
class FakeProgram {
 public:
  // The script writes to a .part file and renames it when done, so a reader that finds the .args
  // file finds it complete.
  FakeProgram(const test::TempDir& folder, const std::string& name) : args_(folder / (name + ".args")) {
    const auto script = folder / name;
    std::string why;
    EXPECT_TRUE(WriteWholeFile(script,
                               "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\0' \"$a\"; done > \"" +
                                   args_.string() + ".part\"\nmv \"" + args_.string() + ".part\" \"" +
                                   args_.string() + "\"\n",
                               why))
        << why;
    ::chmod(script.c_str(), 0755);
  }

  // The arguments of its run, waiting a moment for it to finish; none when it did not run.
  std::optional<std::vector<std::string>> Arguments() const {
    // The program runs on its own, so its file may appear late: up to 500 tries, 10 ms apart, give
    // it about five seconds.
    for (int i = 0; i < 500; ++i) {
      if (const auto text = ReadWholeFile(args_)) {
        std::vector<std::string> out;
        std::string::size_type start = 0;
        // Each NUL ends one argument, so "a\0\0" gives "a" and an empty string. An empty argument
        // is kept, and text after the last NUL is not.
        for (std::string::size_type end; (end = text->find('\0', start)) != std::string::npos; start = end + 1) {
          out.push_back(text->substr(start, end - start));
        }
        return out;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return std::nullopt;
  }

 private:
  std::filesystem::path args_;
};

TEST(DesktopPrograms, LinkReachesXdgOpenAsOneUntouchedArgument) {
  test::TempDir bin;
  FakeProgram opener(bin, "xdg-open");
  // The fake's folder comes first, so it wins over an installed program of that name. The system
  // folders stay because the script needs mv.
  test::ScopedEnv path("PATH", bin.path().string() + ":/usr/bin:/bin");
  // A shell would split this at the space and act on the quotes, the semicolon and the
  // substitutions. It arrives whole only if no shell reads it.
  const std::string url = "https://store.test/a b\"c'd;e&f|g$(touch x)`id`";
  XdgLinkOpener xdg;
  ASSERT_TRUE(xdg.Open(url));
  const auto args = opener.Arguments();
  ASSERT_TRUE(args.has_value());
  EXPECT_EQ(*args, std::vector<std::string>{url});
  EXPECT_FALSE(std::filesystem::exists(bin / "x"));
}

TEST(DesktopPrograms, MissingOpenerFailsWithoutCrashing) {
  test::TempDir empty;
  // PATH holds nothing but an empty folder, so an opener installed on the machine is not found
  // either.
  test::ScopedEnv path("PATH", empty.path().string());
  XdgLinkOpener xdg;
  EXPECT_FALSE(xdg.Open("https://store.test/"));
}

TEST(DesktopPrograms, NotificationGoesToNotifySendWhenASessionBusIsThere) {
  test::TempDir bin;
  FakeProgram sender(bin, "notify-send");
  test::ScopedEnv path("PATH", bin.path().string() + ":/usr/bin:/bin");
  NotifySendNotifier notifier;
  {
    // nullopt removes the variable for this block, and without a bus address Show reports failure.
    test::ScopedEnv noBus("DBUS_SESSION_BUS_ADDRESS", std::nullopt);
    EXPECT_FALSE(notifier.Show("New day <3", "body", "icon_1"));
  }
  test::ScopedEnv bus("DBUS_SESSION_BUS_ADDRESS", "unix:path=/run/user/1000/bus");
  // The title starts with a dash, so it must come after "--" or it would be read as an option.
  ASSERT_TRUE(notifier.Show("-New day <3", "Hey! Don't miss; your \"reward\"", "icon_1"));
  const auto args = sender.Arguments();
  ASSERT_TRUE(args.has_value());
  const std::vector<std::string> expected = {"--app-name=Bonefall", "--icon=icon_1", "--", "-New day <3",
                                             "Hey! Don't miss; your \"reward\""};
  EXPECT_EQ(*args, expected);
}

}  // namespace
}  // namespace bf
