/*
 * Looks up a journal page by its one-based key, index 0 giving diary_pages_1, then restores its
 * quotes and line breaks.
 */
#include "game/windows/JournalText.h"

#include "game/runtime/TextTable.h"
#include "platform/core/Text.h"

namespace game {

std::string journalText(const TextTable& texts, int index) {
  return withJournalEscapes(texts.text("diary_pages_" + std::to_string(index + 1)));
}

std::string withJournalEscapes(std::string_view text) {
  return withLineBreaks(platform::replaceAll(text, "_QUOTE2_", "\""));
}

}  // namespace game
