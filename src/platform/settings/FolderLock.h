#pragma once
// One game per data folder. Two copies on one save each read the balance, add
// to it and write it back, so one copy's coins vanish; the first copy holds an
// exclusive lock on "bonefall.lock" in the folder for as long as it plays and
// any other copy is turned away. The kernel drops the lock when the process
// ends, however it ends, so a killed game never leaves the folder locked.
#include <filesystem>
#include <memory>
#include <string>

namespace bf {

class FolderLock {
 public:
  enum class Outcome {
    Held,         // this object holds the folder
    InUse,        // another process holds it
    Unavailable,  // a passing condition (no file handles left, disk full): try again next launch
    Unusable,     // the folder cannot hold a save at all (not a folder, no permission, read-only)
  };
  struct Attempt {
    std::unique_ptr<FolderLock> lock;  // set when Held
    Outcome outcome = Outcome::Unusable;
    std::string reason;  // for a refusal: "process 1234", "Permission denied"...
  };
  // Takes the lock without waiting. The folder must exist.
  static Attempt Take(const std::filesystem::path& folder);

  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

 private:
  explicit FolderLock(int fd) : fd_(fd) {}
  int fd_;
};

// True for errors that pass by themselves (disk full, out of handles or memory,
// an I/O hiccup), as opposed to a folder that can never hold a save.
bool IsPassingFileError(int error);

}  // namespace bf
