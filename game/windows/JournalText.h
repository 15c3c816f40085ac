// The words of Ambrose's journal.
#pragma once

#include <string>
#include <string_view>

namespace game {

class TextTable;

constexpr int kJournalPageCount = 6;

/// Page `index`, from 0, from `texts`, ready to be shown.
[[nodiscard]] std::string journalText(const TextTable& texts, int index);
/// Turns the text table's escapes for quotes and line breaks into the real things.
[[nodiscard]] std::string withJournalEscapes(std::string_view text);

}  // namespace game
