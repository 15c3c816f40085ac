// A link split at its first "://" into the protocol and the rest, the form in which links travel to the store's link
// handler.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace shell::overlays {

struct SimpleURL {
  /// None when the link holds no "://".
  std::optional<std::string> protocol;
  /// Everything after the first "://", or the whole link.
  std::string rest;

  [[nodiscard]] static SimpleURL parseString(std::string_view url);
  /// The link as it came in.
  [[nodiscard]] std::string toString() const;
};

}  // namespace shell::overlays
