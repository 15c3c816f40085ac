/*
 * Turns an item's word into the text of its list entry: a plain label with capitals, a version
 * with letters blanked out, or one with letters shuffled. The two puzzle forms lower the text,
 * split it at blanks, change each word by itself and join the words again, so the number and order
 * of words stay as they were.
 */
#include "game/play/WordEntry.h"

#include <algorithm>
#include <cctype>
#include <set>
#include <sstream>
#include <utility>
#include <vector>

#include "game/model/Numbers.h"

namespace game {
namespace {

void replaceFirst(std::string& text, std::string_view from, std::string_view to) {
  if (const auto at = text.find(from); at != std::string::npos) text.replace(at, from.size(), to);
}

// The cast to `unsigned char` matters: `std::tolower` is undefined for the negative values a plain
// `char` can hold.
std::string lowered(std::string_view text) {
  std::string result(text);
  for (char& letter : result) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
  return result;
}

std::vector<std::string> words(std::string_view text) {
  std::vector<std::string> result;
  std::string word;
  for (const char letter : text) {
    if (letter == ' ') {
      result.push_back(std::exchange(word, {}));
    } else {
      word += letter;
    }
  }
  result.push_back(word);
  return result;
}

std::string joined(const std::vector<std::string>& parts) {
  std::string result;
  for (std::size_t at = 0; at < parts.size(); ++at) result += (at > 0 ? " " : "") + parts[at];
  return result;
}

/// The letters that stay in place at each end of a word, by the scramble's variant.
std::pair<int, int> keptEnds(int length, int variant) {
  // Words of up to four letters keep no end in place, as little would be left to shuffle.
  if (length <= 4) return {0, 0};
  switch (variant) {
    case 1:
      return {1, 1};
    case 2:
      return {2, 0};
    case 3:
      return {0, 2};
    case 5:
      return {4, 0};
    default:
      return {0, 4};
  }
}

// Draws letters at random out of the middle until it is empty, so each is used exactly once. The
// result can equal the word, which `scrambledWord` checks for.
std::string shuffled(const std::string& word, int variant) {
  const int length = static_cast<int>(word.size());
  const auto [front, back] = keptEnds(length, variant);
  std::string middle = word.substr(front, length - front - back);
  std::string result = word.substr(0, front);
  while (!middle.empty()) {
    const int pick = RandomRange(0, static_cast<int>(middle.size()) - 1);
    result += middle[pick];
    middle.erase(static_cast<std::size_t>(pick), 1);
  }
  return result + word.substr(length - back);
}

/// The scramble's variants for a word: a long word keeps four letters at one end, a shorter one fewer.
std::vector<int> variantsFor(const std::string& word) {
  if (word.size() > 7) return {5, 6};
  return {1, 2, 3};
}

/// Whether some variant this word can be given shuffles two different letters.
bool canScramble(const std::string& word) {
  const int length = static_cast<int>(word.size());
  for (const int variant : variantsFor(word)) {
    const auto [front, back] = keptEnds(length, variant);
    if (length - front - back < 0) continue;
    const std::string middle = word.substr(front, length - front - back);
    if (std::set<char>(middle.begin(), middle.end()).size() > 1) return true;
  }
  return false;
}

std::string scrambledWord(const std::string& word) {
  // Without this test the loop below would never end for a word such as "aaaa". One fitting
  // variant is enough: "aabbb" cannot change under variant 2, which shuffles "bbb", but can under
  // variant 1, which shuffles "abb".
  if (!canScramble(word)) return word;
  const std::vector<int> variants = variantsFor(word);
  for (;;) {
    const int variant = variants[static_cast<std::size_t>(RandomRange(0, static_cast<int>(variants.size()) - 1))];
    std::string result = shuffled(word, variant);
    if (result != word) return result;
  }
}

}  // namespace

std::string singularLabel(std::string_view word) {
  std::string text(word);
  replaceFirst(text, "_QUOTE_", "'");
  if (!text.empty()) text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
  return text;
}

std::string entryLabel(std::string_view word) {
  std::string text = singularLabel(word);
  for (std::size_t at = 1; at < text.size(); ++at) {
    if (text[at - 1] == ' ') text[at] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[at])));
  }
  // The blanks on both sides keep a leading "Of" capital: "box of cards" becomes "Box Of Cards"
  // and then "Box of Cards". Only the first of each is lowered.
  replaceFirst(text, " Of ", " of ");
  replaceFirst(text, " And ", " and ");
  return text;
}

std::string mysteryText(std::string_view text) {
  std::vector<std::string> parts = words(lowered(text));
  for (std::string& word : parts) {
    const int length = static_cast<int>(word.size());
    int hide = length < 7 ? 1 : length < 11 ? 2 : 3;
    for (int at = 0; at < length && hide > 0; ++at) {
      // Picks letters in one pass with a chance of blanks left over letters left. When as many
      // letters remain as blanks, all of them are taken, so the count is exact: a word of 7
      // letters always loses 2, and a single letter becomes "_".
      if (RandomRange(1, length - at) <= hide || length - at == hide) {
        word[at] = '_';
        --hide;
      }
    }
  }
  return joined(parts);
}

std::string anagramText(std::string_view text) {
  std::vector<std::string> parts = words(lowered(text));
  for (std::string& word : parts) word = scrambledWord(word);
  return joined(parts);
}

int leadingCount(const std::string& text) {
  const auto blank = text.find(' ');
  const std::string head = text.substr(0, blank);
  // The empty check is needed because `all_of` holds for no characters and `std::stoi` would then
  // throw. "3 apples" gives 3, while "3rd apple" and "apples" give 0; digits too large for an
  // `int` make `std::stoi` throw.
  if (head.empty() || !std::ranges::all_of(head, [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }))
    return 0;
  return std::stoi(head);
}

}  // namespace game
