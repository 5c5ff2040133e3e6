/*
 * Parses the text of a language file into a list of entries and answers lookups by scanning that
 * list. The constructor cuts the text into lines and fields as views and copies just the accepted
 * parts, so the source text need not outlive the table. Entries are not checked for repeated ids;
 * the first one in the file wins.
 */
#include "localization/GameTexts.h"

#include <algorithm>
#include <cctype>

#include "platform/core/Log.h"

namespace bf {
namespace {

std::string ExpandLineBreaks(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A backslash at the very end has no partner to test and is copied as it is.
    if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
      out += '\n';
      ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

// Ids are ASCII; other bytes (UTF-8 sequences) compare as they are.
bool EqualIgnoringCase(std::string_view a, std::string_view b) {
  // The form of std::equal with both ends returns false for different lengths, so an id does not
  // match its own prefix.
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
  });
}

}  // namespace

GameTexts::GameTexts(std::string_view fileText) {
  std::size_t lineStart = 0;
  // The last line sets lineStart to size + 1, which ends the loop; empty input makes one pass over
  // an empty line.
  while (lineStart <= fileText.size()) {
    std::size_t lineEnd = fileText.find('\n', lineStart);
    if (lineEnd == std::string_view::npos) lineEnd = fileText.size();
    std::string_view line = fileText.substr(lineStart, lineEnd - lineStart);
    lineStart = lineEnd + 1;

    std::size_t firstBar = line.find('|');
    if (firstBar == std::string_view::npos) continue;
    std::string_view id = line.substr(0, firstBar);
    std::string_view rest = line.substr(firstBar + 1);
    // Without a second bar, find gives npos and substr takes the whole rest: "play|Play now|x" and
    // "play|Play now" both yield "Play now".
    std::string_view text = rest.substr(0, rest.find('|'));
    if (id.empty() || text.empty()) continue;
    values_.push_back(GameText{{}, std::string(id), ExpandLineBreaks(text)});
  }
}

const GameText* GameTexts::Find(std::string_view name) const {
  for (const GameText& entry : values_) {
    if (EqualIgnoringCase(entry.name, name)) return &entry;
  }
  return nullptr;
}

std::string GameTexts::getText(std::string_view name) const {
  if (name.empty()) return {};
  if (const GameText* entry = Find(name)) return entry->text;
  log::Error("Error text at nameID={}", name);
  return {};
}

std::string GameTexts::getFont(std::string_view name) const {
  if (name.empty()) return {};
  if (const GameText* entry = Find(name)) return entry->font;
  log::Error("Error FONT at nameID={}", name);
  return {};
}

}  // namespace bf
