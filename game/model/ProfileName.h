// What a profile's name may hold, apart from the profile, so that the window that types one need not see the whole
// record.
#pragma once

#include <cstddef>
#include <string_view>

namespace game {

/// What a profile's name may hold, as the profile window lets it be typed: at most this many characters,
constexpr std::size_t kNameLength = 12;
/// each of them one of these, written as the window's text input takes a set of characters,
constexpr std::string_view kNameCharacters = "a-zA-Z ";
/// which are these.
[[nodiscard]] constexpr bool isNameCharacter(char c) {
  return c == ' ' || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

}  // namespace game
