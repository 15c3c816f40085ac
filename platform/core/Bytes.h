// Binary data.
#pragma once

#include <string>
#include <string_view>

namespace platform {

/// Held in a string, so that a file or a reply can be read as text without a copy.
using Bytes = std::string;
using BytesView = std::string_view;

}  // namespace platform
