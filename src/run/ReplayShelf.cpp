/*
 * Keeps recordings as numbered files in one folder. Nothing is cached: the folder is read again on
 * every call, and a file's name alone carries its number and its star. Keep writes under the
 * number after the highest one found, then deletes the oldest unstarred files, while Star renames
 * a file and leaves its number alone.
 */
#include "run/ReplayShelf.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <string>
#include <system_error>

#include "platform/core/Log.h"
#include "platform/device/WholeFile.h"
#include "run/ReplayFile.h"

namespace bf {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kRunPrefix = "replay-";
constexpr std::string_view kStarredPrefix = "starred-";
constexpr std::string_view kSuffix = ".json";

// The number of a kept replay's name, none for any other file.
std::optional<long long> NumberOf(const fs::path& file) {
  // Held in a named string because `rest` is a view into it; a view of the temporary would dangle.
  const std::string name = file.filename().string();
  std::string_view rest = name;
  if (rest.starts_with(kRunPrefix)) {
    rest.remove_prefix(kRunPrefix.size());
  } else if (rest.starts_with(kStarredPrefix)) {
    rest.remove_prefix(kStarredPrefix.size());
  } else {
    return std::nullopt;
  }
  if (!rest.ends_with(kSuffix)) return std::nullopt;
  rest.remove_suffix(kSuffix.size());
  long long number = 0;
  const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), number);
  // The whole rest must be a number: "replay-12a.json" stops early at the "a", and
  // "replay--5.json" reads as -5, so both are refused.
  if (error != std::errc() || end != rest.data() + rest.size() || rest.empty() || number < 0) return std::nullopt;
  return number;
}

// Pads to six digits, so 42 gives "replay-000042.json". A longer number just makes a longer name,
// which NumberOf still reads.
std::string NameOf(std::string_view prefix, long long number) {
  return fmt::format("{}{:06}{}", prefix, number, kSuffix);
}

}  // namespace

bool ReplayShelf::IsStarred(const fs::path& file) {
  return file.filename().string().starts_with(kStarredPrefix) && NumberOf(file).has_value();
}

std::vector<fs::path> ReplayShelf::List() const {
  std::vector<std::pair<long long, fs::path>> found;
  std::error_code error;
  // With the error code, a folder that cannot be opened gives an empty list instead of an
  // exception.
  for (fs::directory_iterator it(folder_, error), end; !error && it != end; it.increment(error)) {
    if (const auto number = NumberOf(it->path()); number && it->is_regular_file(error)) {
      found.emplace_back(*number, it->path());
    }
  }
  // Sorted by the number, not the text, so 1000000 comes after 999999.
  std::sort(found.begin(), found.end());
  std::vector<fs::path> files;
  for (auto& [number, file] : found) files.push_back(std::move(file));
  return files;
}

std::optional<fs::path> ReplayShelf::Keep(const RunRecording& recording) const {
  const std::vector<fs::path> kept = List();
  // List is sorted, so its last file has the highest number, and NumberOf has already accepted
  // that name. Starred files count too, which keeps a new run from taking a starred one's number.
  const long long next = kept.empty() ? 1 : *NumberOf(kept.back()) + 1;
  const fs::path file = folder_ / NameOf(kRunPrefix, next);
  std::string why;
  // Written before anything is dropped, so a failed write costs no older replay.
  if (!WriteWholeFile(file, ReplayText(recording), why)) {
    log::Error("replay: {} cannot be written: {}", file.string(), why);
    return std::nullopt;
  }
  std::vector<fs::path> runs;
  for (const fs::path& old : kept) {
    if (!IsStarred(old)) runs.push_back(old);
  }
  runs.push_back(file);
  std::error_code error;
  // With 21 unstarred runs only index 0 goes; with 20 or fewer, none. Adding on the left avoids an
  // unsigned underflow for short lists. A file that cannot be removed is tried again at the next
  // Keep.
  for (std::size_t i = 0; i + kKeptRuns < runs.size(); ++i) fs::remove(runs[i], error);
  return file;
}

std::optional<fs::path> ReplayShelf::Star(const fs::path& file, bool starred) const {
  const auto number = NumberOf(file);
  if (!number) {
    log::Error("replay: {} is not a kept replay", file.string());
    return std::nullopt;
  }
  const fs::path renamed = file.parent_path() / NameOf(starred ? kStarredPrefix : kRunPrefix, *number);
  // Already in the wanted state: a success with nothing to rename.
  if (renamed == file) return file;
  std::error_code error;
  fs::rename(file, renamed, error);
  if (error) {
    log::Error("replay: {} cannot be renamed: {}", file.string(), error.message());
    return std::nullopt;
  }
  return renamed;
}

}  // namespace bf
