/*
 * Starts helper programs with posix_spawnp and looks up names on PATH. Start builds the argument
 * array, limits the open files the child receives, and leaves a detached thread to wait for its
 * end, so the caller is not held up.
 */
#include "platform/device/ProgramLauncher.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <thread>

extern char** environ;

namespace bf::ProgramLauncher {

bool Start(const std::vector<std::string>& argv, std::string& why) {
  if (argv.empty()) {
    why = "no program given";
    return false;
  }
  // The pointers refer to the strings in argv, which outlive the spawn call. The reserve leaves
  // room for the closing null pointer that posix_spawnp needs to find the end.
  std::vector<char*> args;
  args.reserve(argv.size() + 1);
  for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
  args.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // Everything past stderr stays with the game: a browser that outlives the
  // game must not keep the save folder's lock.
  posix_spawn_file_actions_addclosefrom_np(&actions, 3);
  pid_t pid = 0;
  // The error number is the return value, not errno, so strerror takes it directly.
  const int failed = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (failed != 0) {
    why = std::strerror(failed);
    return false;
  }
  // An ended child stays a zombie until it is waited for. The pid is captured by value because
  // this function returns first.
  std::thread([pid] {
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
  }).detach();
  return true;
}

bool OnPath(std::string_view name) {
  const char* path = std::getenv("PATH");
  if (path == nullptr || name.empty()) return false;
  std::string_view rest(path);
  while (!rest.empty()) {
    const std::size_t colon = rest.find(':');
    const std::string_view dir = rest.substr(0, colon);
    // An empty PATH entry means the current directory, so ":/usr/bin" looks in "." first.
    const std::string candidate = (std::filesystem::path(dir.empty() ? "." : dir) / std::string(name)).string();
    std::error_code error;
    // access with X_OK also succeeds for directories that can be entered, hence the second test
    // for a regular file.
    if (::access(candidate.c_str(), X_OK) == 0 && std::filesystem::is_regular_file(candidate, error)) return true;
    if (colon == std::string_view::npos) break;
    rest.remove_prefix(colon + 1);
  }
  return false;
}

}  // namespace bf::ProgramLauncher
