// Loads what an advert list, an advert or a page names: an "http" or "https" address from its server, or else a file
// shipped with the app under data/. A name that would lead out of the app's data is refused.
#pragma once

#include <functional>
#include <string>

#include "platform/core/Scope.h"
#include "platform/net/Http.h"

namespace shell::overlays {

/// Exactly one of the two callbacks runs, on a later frame, unless `owner` is gone by then. A server's reply of more
/// than `mostBytes` fails.
void loadAppFile(platform::Scope& owner, const std::string& address, std::function<void(std::string bytes)> loaded,
                 std::function<void(const std::string& error)> failed,
                 std::size_t mostBytes = platform::HttpRequest{}.mostBytes);

/// Whether the address is fetched from a server.
[[nodiscard]] bool isWebAddress(const std::string& address);

}  // namespace shell::overlays
