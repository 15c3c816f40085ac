#include "shell/overlays/urlHandlers/SimpleURL.h"

namespace shell::overlays {
namespace {

constexpr std::string_view kSeparator = "://";

}  // namespace

SimpleURL SimpleURL::parseString(std::string_view url) {
  const std::size_t at = url.find(kSeparator);
  if (at == std::string_view::npos) return {std::nullopt, std::string(url)};
  return {std::string(url.substr(0, at)), std::string(url.substr(at + kSeparator.size()))};
}

std::string SimpleURL::toString() const { return protocol ? *protocol + std::string(kSeparator) + rest : rest; }

}  // namespace shell::overlays
