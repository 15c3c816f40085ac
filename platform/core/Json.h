// JSON text to and from plain values.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Value.h"

namespace platform {

/// Throws an Error that names `source` when the text is malformed or nested unreasonably deep.
[[nodiscard]] Value parseJson(std::string_view text, const std::string& source);
[[nodiscard]] std::optional<Value> tryParseJson(std::string_view text);

/// On one line, with members in alphabetical order. Callbacks and numbers that aren't finite are written as null.
[[nodiscard]] std::string toJson(const Value& value);

/// A JSON number as the integer it stands for, when it is whole and no further from zero than 2^53, so that every
/// integer up to it has a number of its own. None for any other, the infinities and NaN among them.
[[nodiscard]] std::optional<std::int64_t> exactInteger(double number);

}  // namespace platform
