// The app's log. It works with or without a runtime, on the main thread only.
#pragma once

#include <string>
#include <string_view>

#include "platform/core/Signal.h"

namespace platform {

enum class LogLevel { Trace, Info, Error };

/// A line for developers. It reaches stderr only when the environment variable HOLLOWMERE2_TRACE is set.
void trace(std::string_view line);
/// These go to stderr.
void logInfo(std::string_view line);
void logError(std::string_view line);

/// Raised for every line, whether it is printed or not.
[[nodiscard]] Signal<LogLevel, const std::string&>& logged();

}  // namespace platform
