// How the words of a find list are written: capitalised labels, the mystery mode's blanked letters and the anagram
// mode's scrambled words.
#pragma once

#include <string>
#include <string_view>

namespace game {

/// "ship_QUOTE_s wheel" is "Ship's Wheel", "ink and quill" "Ink and Quill".
[[nodiscard]] std::string entryLabel(std::string_view word);
/// Only the first letter upper-cased, and the apostrophe put in.
[[nodiscard]] std::string singularLabel(std::string_view word);
/// Lower case, with one letter of each word blanked by "_" below 7 letters, two below 11, else three.
[[nodiscard]] std::string mysteryText(std::string_view text);
/// Lower case, each word's letters shuffled but for a few at one end. A word that no shuffle can change stays as it is.
[[nodiscard]] std::string anagramText(std::string_view text);
/// The number a multiple group's entry starts with, as in "3 candles"; 0 when it starts with none.
[[nodiscard]] int leadingCount(const std::string& text);

}  // namespace game
