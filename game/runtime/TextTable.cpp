/*
 * Holds the texts by key as lists, from which `text` gives the first and `list` gives them all.
 */
#include "game/runtime/TextTable.h"

#include "platform/core/Text.h"
#include "platform/core/Xml.h"

namespace game {

TextTable::TextTable(const platform::Xml& document) { load(document); }

void TextTable::load(const platform::Xml& document) {
  entries_.clear();
  // Two entries named `tip` form one list of two, in document order.
  for (const platform::Xml& entry : document.children()) entries_[entry.name()].push_back(entry.text());
}

std::string TextTable::text(std::string_view key) const {
  const auto found = entries_.find(key);
  // `front` has a text to return, since a key is only made together with its first one.
  return found == entries_.end() ? std::string() : found->second.front();
}

std::vector<std::string> TextTable::list(std::string_view key) const {
  const auto found = entries_.find(key);
  return found == entries_.end() ? std::vector<std::string>() : found->second;
}

std::string withLineBreaks(std::string_view text) { return platform::replaceAll(text, "\\n", "\n"); }

}  // namespace game
