/*
 * Hangs a sink of its own on spdlog's default logger while the object lives and keeps the bare
 * text of each message. The constructor may make the logger more talkative, so it first saves the
 * old levels; the destructor takes the sink out and puts them back.
 */
#include "support/LogCapture.h"

#include <spdlog/sinks/base_sink.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <mutex>

namespace bf::test {

struct LogCapture::Sink : spdlog::sinks::base_sink<std::mutex> {
  std::vector<std::string> Snapshot() {
    // The base sink holds this mutex while it calls sink_it_, so a copy taken here never meets a
    // half-added line.
    std::lock_guard<std::mutex> lock(mutex_);
    return lines;
  }

 protected:
  void sink_it_(const spdlog::details::log_msg& msg) override {
    lines.emplace_back(msg.payload.data(), msg.payload.size());
  }
  void flush_() override {}

 private:
  std::vector<std::string> lines;
};

LogCapture::LogCapture(From from) : sink_(std::make_shared<Sink>()) {
  auto& logger = *spdlog::default_logger();
  const spdlog::level::level_enum before = logger.level();
  savedLevel_ = static_cast<int>(before);
  for (const auto& sink : logger.sinks()) {
    savedSinkLevels_.push_back(static_cast<int>(sink->level()));
    // The sinks already there go on showing only what they showed before.
    sink->set_level(std::max(sink->level(), before));
  }
  // Lower levels let more through: a logger at warn goes down to info, one at debug stays there.
  if (from == From::Info) logger.set_level(std::min(before, spdlog::level::info));
  logger.sinks().push_back(sink_);
}

LogCapture::~LogCapture() {
  auto& logger = *spdlog::default_logger();
  auto& sinks = logger.sinks();
  // Our sink goes first, so the remaining ones line up by index with the saved levels.
  sinks.erase(std::remove(sinks.begin(), sinks.end(), sink_), sinks.end());
  for (std::size_t i = 0; i < sinks.size() && i < savedSinkLevels_.size(); ++i) {
    sinks[i]->set_level(static_cast<spdlog::level::level_enum>(savedSinkLevels_[i]));
  }
  logger.set_level(static_cast<spdlog::level::level_enum>(savedLevel_));
}

std::vector<std::string> LogCapture::Lines() const { return sink_->Snapshot(); }

int LogCapture::Count(const std::string& part) const {
  int count = 0;
  for (const std::string& line : Lines()) count += line.find(part) != std::string::npos ? 1 : 0;
  return count;
}

}  // namespace bf::test
