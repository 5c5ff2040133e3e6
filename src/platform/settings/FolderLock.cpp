/*
 * Guards a data folder with an exclusive flock on a file inside it. Take opens the file, tries the
 * lock once without waiting, and either hands the descriptor to a FolderLock or closes it and
 * reports why. The lock lasts as long as that descriptor, so destroying the object frees the
 * folder.
 */
#include "platform/settings/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

namespace bf {

namespace {

constexpr const char* kLockFileName = "bonefall.lock";

// The holder's process id as the lock file tells it, for the refusal line.
std::string HolderOf(int fd) {
  char text[32] = {};
  const ssize_t got = ::pread(fd, text, sizeof text - 1, 0);
  std::string pid(text, got > 0 ? static_cast<std::size_t>(got) : 0);
  while (!pid.empty() && (pid.back() == '\n' || pid.back() == ' ')) pid.pop_back();
  if (pid.empty() || pid.find_first_not_of("0123456789") != std::string::npos) return "another process";
  return "process " + pid;
}

}  // namespace

bool IsPassingFileError(int error) {
  switch (error) {
    case ENOSPC:
    case EDQUOT:
    case EMFILE:
    case ENFILE:
    case ENOMEM:
    case EIO:
    case EINTR:
    case EAGAIN:
      return true;
    default:
      return false;
  }
}

FolderLock::Attempt FolderLock::Take(const std::filesystem::path& folder) {
  const std::filesystem::path file = folder / kLockFileName;
  // No O_TRUNC here: a refused copy must still find the holder's id in the file. O_CLOEXEC keeps a
  // program started by the game from inheriting the descriptor, and the lock with it.
  const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) {
    const int error = errno;
    return {nullptr, IsPassingFileError(error) ? Outcome::Unavailable : Outcome::Unusable, std::strerror(error)};
  }
  int locked;
  do {
    locked = ::flock(fd, LOCK_EX | LOCK_NB);
  } while (locked != 0 && errno == EINTR);
  if (locked != 0) {
    const int error = errno;
    Attempt refused{nullptr, Outcome::Unusable, std::strerror(error)};
    // Tested before the passing errors, because on Linux EWOULDBLOCK equals EAGAIN, which
    // IsPassingFileError accepts; the other order would report a held folder as Unavailable.
    if (error == EWOULDBLOCK) {
      refused = {nullptr, Outcome::InUse, HolderOf(fd)};
    } else if (IsPassingFileError(error)) {
      refused.outcome = Outcome::Unavailable;
    }
    ::close(fd);
    return refused;
  }
  // For people and for the refusal line of the next copy; the lock itself is what counts.
  const std::string pid = std::to_string(::getpid()) + "\n";
  // Emptied first, or "99\n" written over "1234\n" would leave "99\n4\n".
  if (::ftruncate(fd, 0) == 0) {
    [[maybe_unused]] const ssize_t written = ::pwrite(fd, pid.data(), pid.size(), 0);
  }
  return {std::unique_ptr<FolderLock>(new FolderLock(fd)), Outcome::Held, {}};
}

FolderLock::~FolderLock() { ::close(fd_); }

}  // namespace bf
