#pragma once
// The game's log. Every line goes through spdlog; lines other code quotes
// (tests, tools) are written exactly as given, without decoration.
#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <string>

namespace bf::log {

void SetLevel(spdlog::level::level_enum level);

template <class... Args>
void Debug(fmt::format_string<Args...> f, Args&&... args) { spdlog::debug(f, std::forward<Args>(args)...); }
template <class... Args>
void Info(fmt::format_string<Args...> f, Args&&... args) { spdlog::info(f, std::forward<Args>(args)...); }
template <class... Args>
void Warn(fmt::format_string<Args...> f, Args&&... args) { spdlog::warn(f, std::forward<Args>(args)...); }
template <class... Args>
void Error(fmt::format_string<Args...> f, Args&&... args) { spdlog::error(f, std::forward<Args>(args)...); }

}  // namespace bf::log
