/*
 * Turns JSON text into a Value: nestedTooDeep() screens it, nlohmann parses it, and convert()
 * copies the tree, with parse errors rethrown as Error.
 */
#include "platform/core/Json.h"

#include <nlohmann/json.hpp>

#include "platform/core/Error.h"

namespace platform {
namespace {

using Json = nlohmann::json;

constexpr int kDeepestNesting = 64;

Value convert(const Json& json) {
  if (json.is_boolean()) return json.get<bool>();
  // Whole numbers become doubles too, so beyond 2^53 they may be rounded.
  if (json.is_number()) return json.get<double>();
  if (json.is_string()) return json.get<std::string>();
  if (json.is_array()) {
    Value::List list;
    list.reserve(json.size());
    for (const Json& element : json) list.push_back(convert(element));
    return list;
  }
  if (json.is_object()) {
    Value::Map map;
    for (const auto& [key, member] : json.items()) map.emplace(key, convert(member));
    return map;
  }
  // Null becomes a default Value.
  return {};
}

/// Looks only at brackets, so that a hostile text is refused before anything is built from it.
bool nestedTooDeep(std::string_view text) {
  int depth = 0;
  bool inText = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char letter = text[i];
    if (letter == '"') {
      inText = !inText;
    } else if (inText) {
      // Skips the escaped character, so that \" doesn't end the text.
      if (letter == '\\') ++i;
    } else if (letter == '[' || letter == '{') {
      // 64 levels pass and the 65th is refused, which also bounds the recursion in convert().
      if (++depth > kDeepestNesting) return true;
    } else if (letter == ']' || letter == '}') {
      // May fall below zero on stray closing brackets, which the parser then refuses.
      --depth;
    }
  }
  return false;
}

}  // namespace

Value parseJson(std::string_view text, const std::string& source) {
  if (nestedTooDeep(text)) throw Error(source, "the JSON is nested too deeply");
  try {
    return convert(Json::parse(text));
  } catch (const Json::parse_error& error) {
    throw Error(source, "malformed JSON at byte " + std::to_string(error.byte));
  } catch (const Json::out_of_range&) {
    throw Error(source, "a number in the JSON is too large");
  }
}

std::optional<Value> tryParseJson(std::string_view text) {
  try {
    // The source can be empty, as the message is thrown away.
    return parseJson(text, {});
  } catch (const Error&) {
    return std::nullopt;
  }
}

}  // namespace platform
