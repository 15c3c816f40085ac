// Hands links to the system, which opens them in a browser, a mail program or a store.
#pragma once

#include <string>

#include "platform/core/Signal.h"

namespace platform {

/// Gives false, and logs why, for what is no link to the outside (no scheme, a local file, a script) and when the
/// system has no means of opening one. A headless run opens nothing and only raises `linkOpened`.
bool openLink(const std::string& url);

[[nodiscard]] Signal<const std::string&>& linkOpened();

}  // namespace platform
